#include "Code/Tutorial/TutorialRoutineConflicts.h"

#include <algorithm>

namespace Velmora::Game::Tutorial {

namespace {
bool Lists(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

const TutorialRoutineConflicts& TutorialRoutineConflicts::Introductions() {
    static const TutorialRoutineConflicts table({
        // One card kind a level: a level that deals several is introduced to the first in the collection's
        // order, and the wild card on the pile waits for a level without one. The colour and suit cards
        // leave the two-hitpoint card in, as the face-up one does not.
        {{"TwoHitpoints Introduction", "FaceUp Introduction", "MegaCard Introduction", "RankShift RankCard Introduction",
          "SuitCard Introduction", "ExtraCard Introduction", "ColorCard Introduction"},
         {"FaceUp Introduction", "MegaCard Introduction", "RankShift RankCard Introduction", "SuitCard Introduction",
          "ExtraCard Introduction", "ColorCard Introduction", "WildCard Introduction"}},
        {{"FaceUp Introduction"}, {"TwoHitpoints Introduction"}},
        // The wild card on the board waits for a level without these kinds (the colour and suit cards leave
        // it in).
        {{"TwoHitpoints Introduction", "FaceUp Introduction", "MegaCard Introduction", "RankShift RankCard Introduction",
          "ExtraCard Introduction"},
         {"WildCard on Board Introduction"}},
        // The side-scrolling level teaches its mode alone.
        {{"Side Scrolling Introduction"},
         {"Streak Introduction", "ExtraCard Introduction", "WildCard Introduction", "SuitCard Introduction",
          "RankShift RankCard Introduction", "MegaCard Introduction", "FaceUp Introduction"}},
        // Both answer a draw from the rack.
        Among({"Undo Introduction", "Streak Broken Introduction"}),
        // The streak save hands out the wild card that the pile's introduction would explain.
        Among({"Streak Save Introduction", "WildCard Introduction"}),
    });
    return table;
}

bool TutorialRoutineConflicts::KeepsOut(std::string_view chosen, std::string_view other) const {
    if (chosen == other) return false;
    for (const Group& group : m_Groups)
        if (Lists(group.Chosen, chosen) && Lists(group.KeptOut, other)) return true;
    return false;
}

} // namespace Velmora::Game::Tutorial
