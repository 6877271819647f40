#pragma once
#include <string_view>
#include <vector>

namespace Velmora::Game::Tutorial {

// Which introductions keep which out of a level, as groups of introductions named by their identifiers.
// The relation is one way: an introduction R is not chosen for a level once an introduction C has been
// chosen before it and some group lists C among its Chosen and R among its KeptOut (C and R different).
// The collection's order decides which of two one-way conflicting introductions runs.
class TutorialRoutineConflicts {
public:
    struct Group {
        std::vector<std::string_view> Chosen;  // once one of these is chosen for a level,
        std::vector<std::string_view> KeptOut; // none of these (but itself) is
    };

    explicit TutorialRoutineConflicts(std::vector<Group> groups) : m_Groups(std::move(groups)) {}

    // Every introduction of the group keeps every other out.
    static Group Among(std::vector<std::string_view> introductions) { return {introductions, introductions}; }
    // The groups of the game's introductions.
    static const TutorialRoutineConflicts& Introductions();

    // Whether `other` is kept out of a level for which `chosen` has been chosen.
    bool KeepsOut(std::string_view chosen, std::string_view other) const;
    const std::vector<Group>& Groups() const { return m_Groups; }

private:
    std::vector<Group> m_Groups;
};

} // namespace Velmora::Game::Tutorial
