/*
 * Offers typed access to the player's progress: level indices, feature gates and milestones. The
 * templates search the registry lists by class, so callers name a type and need no key or index.
 * Asking about a gate or a tag's status only reads memory, while setting a tag's status also
 * saves. The wait instruction lets a routine pause until other code marks a milestone as reached.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Code/Data/DataSource.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Data {

// The player's progress: the next main level, the next bonus level once every main level is won, the
// one-time milestones (tags) and the feature gates that unlock at a main level number.
class ProgressionData : public DataSource, public ILoadable, public ISaveable, public IDeletable {
public:
    static constexpr const char* SAVE_ID_LEVEL_INDEX = "VLData_LvlIndex";
    static constexpr const char* SAVE_ID_BONUS_LEVEL_INDEX = "VLData_BonusLvlIndex";
    static constexpr const char* SAVE_WAS_BONUS_POPUP_SHOWED = "VLData_BonusPopupShowed";

    // The raw main index, even in bonus mode, where LevelIndex() gives the bonus index instead.
    int MainLevelIndex() const { return m_LevelIndex; }
    void SetMainLevelIndex(int value);
    int BonusLevelIndex() const { return m_BonusLevelIndex; }
    void SetBonusLevelIndex(int value);
    int LevelIndex() const;
    void SetLevelIndex(int value);
    static int LevelNumber();
    static int MainLevelNumber();
    bool WasBonusPopupShowed() const { return m_wasBonusPopupShowed; }
    void SetWasBonusPopupShowed(bool value);

    static const std::vector<Progression::FunctionalityCondition*>& FetchFunctionalityConditions();
    static const std::vector<Progression::ProgressionTag*>& FetchProgressionTags();

    template <class T>
    static T& FetchFunctionalityCondition() {
        // Matches the exact class only; a gate derived from T is not found. A type missing from
        // the registry ends in the exception below.
        for (auto* c : FetchFunctionalityConditions())
            if (typeid(*c) == typeid(T)) return static_cast<T&>(*c);
        throw std::runtime_error("no condition of type " + TypeExtensions::ToPrettyType<T>() +
                                 " found within Conditions() collection");
    }
    template <class T>
    static bool FetchFunctionalityConditionStatus() {
        // Worked out anew on each call, so a gate can open or close as the level index changes.
        return FetchFunctionalityCondition<T>().Satisfied(DataSource::OfType<ProgressionData>());
    }
    template <class T>
    static T& FetchProgressionTag() {
        // Unlike the gate search, this also accepts a class derived from T, and the first match in
        // registry order wins.
        for (auto* t : FetchProgressionTags())
            if (auto* c = dynamic_cast<T*>(t)) return *c;
        throw std::runtime_error("no ProgressionTag instance of type " + TypeExtensions::ToPrettyType<T>() +
                                 " found within ProgressionTag collection");
    }
    template <class T>
    static Progression::ProgressionTagStatus FetchProgressionTagStatus() {
        return FetchProgressionTag<T>().Status;
    }
    template <class T>
    static void SetProgressionTagStatus(Progression::ProgressionTagStatus status) {
        FetchProgressionTag<T>().Status = status;
        // Saved at once, together with the indices and the other tags.
        DataSourceHandler::Save<ProgressionData>();
    }

    // Keeps a routine suspended until the tag of T is Reached; the tag is fetched when it is made.
    template <class T>
    class AwaitProgressionTagReachedInstruction : public Engine::IWaitCondition {
    public:
        // An unregistered T throws here, when the wait is created, not later inside the routine.
        AwaitProgressionTagReachedInstruction() : m_Tag(&FetchProgressionTag<T>()) {}
        bool KeepWaiting() override { return m_Tag->Status != Progression::ProgressionTagStatus::Reached; }

    private:
        // Not owned; the registry keeps its tags for the life of the process, so the pointer
        // outlasts the wait.
        Progression::ProgressionTag* m_Tag;
    };
    template <class T>
    static AwaitProgressionTagReachedInstruction<T> WaitForProgressionTagReached() {
        return AwaitProgressionTagReachedInstruction<T>();
    }

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;
    // Every registered tag back to Unreached and its key deleted; indices untouched, nothing saved.
    void DeleteAll() override;

private:
    int m_LevelIndex = 0;
    int m_BonusLevelIndex = 0;
    // Once set, it tells Load() that bonus mode had begun, so a longer main level list can lead
    // the player back.
    bool m_wasBonusPopupShowed = false;
};

} // namespace Velmora::Data
