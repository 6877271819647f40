#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Tutorial/TutorialRoutine.h"

namespace Velmora::Game::Tutorial {

// Every introduction of the game, in the order they are considered for a level (the order decides which
// of two one-way conflicting introductions runs). Packaged as the configuration asset
// "Tutorial/Tutorial Routines": {"type": "TutorialRoutineCollection", "m_Routines": [entry, ...]}, each entry
// an object whose "type" names an introduction class of the fixed table below, with its authored values.
// An entry that names no known class or cannot be read becomes an empty slot (it is logged when the slot is
// walked, and nothing is made for it); a disabled entry of a class this build does not have yet is kept as
// a disabled slot, passed over silently like any disabled introduction.
class TutorialRoutineCollection {
public:
    static constexpr const char* ASSET_PATH = "Tutorial/Tutorial Routines";
    static constexpr const char* TYPE = "TutorialRoutineCollection";
    static constexpr const char* NULL_ROUTINE_MESSAGE = "<color=yellow>null routine reference, please investigate</color>";

    struct Slot {
        std::shared_ptr<TutorialRoutine> Routine; // none: an empty slot (or a disabled one, below)
        bool Disabled = false;                    // a disabled entry whose class is not built
        std::string Type;                         // the class the entry names (for messages)
    };

    // The classes an entry may name, and how each is made.
    using Factory = std::function<std::shared_ptr<TutorialRoutine>()>;
    static const std::vector<std::pair<std::string, Factory>>& KnownRoutines();

    // The packaged collection; none when the asset is missing or cannot be read at all (logged).
    static std::shared_ptr<TutorialRoutineCollection> Load();
    static std::shared_ptr<TutorialRoutineCollection> FromJson(const nlohmann::json& object, std::string_view file);
    // Replaces the packaged asset (tests).
    using Loader = std::function<std::shared_ptr<TutorialRoutineCollection>()>;
    static void SetLoaderForTests(Loader loader);

    // The typed enumeration: every enabled routine in slot order; an empty slot is logged and passed over,
    // a disabled routine passed over silently.
    std::vector<std::shared_ptr<TutorialRoutine>> Routines() const;
    // The slots as they stand (empty and disabled ones included).
    const std::vector<Slot>& Slots() const { return m_Routines; }
    void Add(std::shared_ptr<TutorialRoutine> routine) { m_Routines.push_back({std::move(routine), false, {}}); }
    void AddEmptySlot() { m_Routines.push_back({}); }

private:
    std::vector<Slot> m_Routines;
};

} // namespace Velmora::Game::Tutorial
