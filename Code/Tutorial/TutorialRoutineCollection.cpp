/*
 * Builds the tutorial collection from its JSON asset and hands out the routines that may run.
 * FromJson turns each list entry into one slot, using the KnownRoutines table to map the authored
 * type name to a class, and Routines later filters those slots. A bad entry costs only its own
 * slot, so the other introductions still load. Load reads the asset unless a replacement loader
 * has been set.
 */
#include "Code/Tutorial/TutorialRoutineCollection.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Config/ConfigException.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialRoutineBoardIntroduction.h"
#include "Code/Tutorial/TutorialRoutineColorCardMatchColorCard.h"
#include "Code/Tutorial/TutorialRoutineLockKeyCardIntroduction.h"
#include "Code/Tutorial/TutorialRoutineStreakIntroduction.h"
#include "Code/Tutorial/TutorialRoutineStreakBrokenIntroduction.h"
#include "Code/Tutorial/TutorialRoutineStreakDoublePayoutIntroduction.h"
#include "Code/Tutorial/TutorialRoutineStreakSaveIntroduction.h"
#include "Code/Tutorial/TutorialRoutineWildcardIntroduction.h"
#include "Code/Tutorial/TutorialRoutineWildcardWithdrawIntroduction.h"
#include "Code/Tutorial/TutorialRoutineContinueIntroduction.h"
#include "Code/Tutorial/TutorialRoutineUndoIntroduction.h"
#include "Code/Tutorial/TutorialRoutineWildCardOnBoardIntroduction.h"
#include "Code/Tutorial/TutorialRoutineRackIntroduction.h"
#include "Code/Tutorial/TutorialRoutineSidescrollingGameModeIntroduction.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

using Config::ConfigJson;

namespace {
// Function-local, so the loader exists from first use whatever the order of static initialisation;
// it starts empty, which means the asset is read.
TutorialRoutineCollection::Loader& LoaderSlot() {
    static TutorialRoutineCollection::Loader loader;
    return loader;
}
template <class T>
std::pair<std::string, TutorialRoutineCollection::Factory> Known(const char* name) {
    // Each call makes a new object, so two entries of the same type get separate routines with
    // their own authored fields. T needs a default constructor.
    return {name, [] { return std::make_shared<T>(); }};
}
} // namespace

// The strings are matched exactly against the asset's type names, so renaming one here orphans the
// entries that use it. Row order has no effect: introductions follow the order of the asset's
// list. A new routine class needs a row here before an entry can create it.
const std::vector<std::pair<std::string, TutorialRoutineCollection::Factory>>& TutorialRoutineCollection::KnownRoutines() {
    static const std::vector<std::pair<std::string, Factory>> table = {
        Known<TutorialRoutineBoardIntroduction>("TutorialRoutineBoardIntroduction"),
        Known<TutorialRoutineRackIntroduction>("TutorialRoutineRackIntroduction"),
        Known<TutorialRoutineSidescrollingGameModeIntroduction>("TutorialRoutineSidescrollingGameModeIntroduction"),
        Known<TutorialRoutineContinueIntroduction>("TutorialRoutineContinueIntroduction"),
        Known<TutorialRoutineUndoIntroduction>("TutorialRoutineUndoIntroduction"),
        Known<TutorialRoutineColorCardIntroduction>("TutorialRoutineColorCardIntroduction"),
        Known<TutorialRoutineExtraCardIntroduction>("TutorialRoutineExtraCardIntroduction"),
        Known<TutorialRoutineMegaCardIntroduction>("TutorialRoutineMegaCardIntroduction"),
        Known<TutorialRoutineRankShiftRankCardIntroduction>("TutorialRoutineRankShiftRankCardIntroduction"),
        Known<TutorialRoutineSuitCardIntroduction>("TutorialRoutineSuitCardIntroduction"),
        Known<TutorialRoutineFaceUpCardIntroduction>("TutorialRoutineFaceUpCardIntroduction"),
        Known<TutorialRoutineTwoHitpointIntroduction>("TutorialRoutineTwoHitpointIntroduction"),
        Known<TutorialRoutineWildCardOnBoardIntroduction>("TutorialRoutineWildCardOnBoardIntroduction"),
        Known<TutorialRoutineColorCardMatchColorCard>("TutorialRoutineColorCardMatchColorCard"),
        Known<TutorialRoutineLockKeyCardIntroduction>("TutorialRoutineLockKeyCardIntroduction"),
        Known<TutorialRoutineStreakIntroduction>("TutorialRoutineStreakIntroduction"),
        Known<TutorialRoutineStreakBrokenIntroduction>("TutorialRoutineStreakBrokenIntroduction"),
        Known<TutorialRoutineStreakDoublePayoutIntroduction>("TutorialRoutineStreakDoublePayoutIntroduction"),
        Known<TutorialRoutineStreakSaveIntroduction>("TutorialRoutineStreakSaveIntroduction"),
        Known<TutorialRoutineWildcardIntroduction>("TutorialRoutineWildcardIntroduction"),
        Known<TutorialRoutineWildcardWithdrawIntroduction>("TutorialRoutineWildcardWithdrawIntroduction"),
    };
    return table;
}

std::shared_ptr<TutorialRoutineCollection> TutorialRoutineCollection::FromJson(const nlohmann::json& object,
                                                                               std::string_view file) {
    auto collection = std::make_shared<TutorialRoutineCollection>();
    const nlohmann::json* list = Config::ConfigAsset::Array(object, "m_Routines", file, "");
    // A missing list gives an empty collection, not null, so the chooser finds no introductions
    // but does not report a missing collection.
    if (!list) return collection;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // Carries the entry's index, so a warning points at the exact element of the list.
        const std::string where = ConfigJson::Path("", "m_Routines", i);
        Slot slot;
        if (entry.is_null()) {
            // A null entry still takes a slot, which keeps slot positions equal to list positions;
            // Routines logs it when it gets there.
            collection->m_Routines.push_back(slot);
            continue;
        }
        try {
            ConfigJson::RequireObject(entry, file, where);
            slot.Type = ConfigJson::Text(entry, "type", file, where);
            // An absent member counts as enabled. The value only decides how an unknown type is
            // treated below; for a routine that was built, Routines asks its own Enabled.
            const bool enabled =
                !ConfigJson::Find(entry, "m_RoutineEnabled") || ConfigJson::Bool(entry, "m_RoutineEnabled", file, where);
            Factory factory;
            for (const auto& [name, make] : KnownRoutines())
                if (name == slot.Type) factory = make;
            if (!factory) {
                // A disabled entry of an unknown type is marked instead of warned about, and
                // Routines then passes over it silently.
                if (!enabled) slot.Disabled = true;
                else
                    Engine::Log::Warning("[TutorialRoutineCollection] " + std::string(file) + ": " + where + " names '" +
                                         slot.Type + "', which is no tutorial routine; the slot stays empty");
            } else {
                // The routine moves into the slot only after its fields are read, so an entry that
                // throws halfway never leaves a partly configured routine behind.
                auto routine = factory();
                routine->ReadAuthoredFields(entry, file, where);
                slot.Routine = std::move(routine);
            }
        } catch (const Config::ConfigException& e) {
            // Only configuration errors are absorbed here; any other exception leaves FromJson and
            // the whole load.
            Engine::Log::Warning(std::string("[TutorialRoutineCollection] ") + e.what() + "; the slot stays empty");
            slot.Routine.reset();
            slot.Disabled = false;
        }
        collection->m_Routines.push_back(std::move(slot));
    }
    return collection;
}

std::shared_ptr<TutorialRoutineCollection> TutorialRoutineCollection::Load() {
    // A set loader replaces the asset entirely, and whatever it returns, null included, goes to
    // the caller.
    if (auto& loader = LoaderSlot()) return loader();
    return Config::ConfigAsset::LoadOrNone<TutorialRoutineCollection>(ASSET_PATH, TYPE, "[TutorialRoutineCollection] ",
                                                                     &FromJson);
}

void TutorialRoutineCollection::SetLoaderForTests(Loader loader) { LoaderSlot() = std::move(loader); }

// Returns shared pointers to the collection's own routines in slot order, not copies, so state set
// on one is seen by everyone holding it. For a null entry, an enabled board introduction and a
// disabled unknown type, the three slots yield one routine and one log line, for the null.
std::vector<std::shared_ptr<TutorialRoutine>> TutorialRoutineCollection::Routines() const {
    std::vector<std::shared_ptr<TutorialRoutine>> out;
    for (const Slot& slot : m_Routines) {
        if (slot.Disabled) continue;
        if (!slot.Routine) {
            Engine::Log::Info(NULL_ROUTINE_MESSAGE);
            continue;
        }
        if (!slot.Routine->Enabled()) continue;
        out.push_back(slot.Routine);
    }
    return out;
}

} // namespace Velmora::Game::Tutorial
