#pragma once
#include "Code/Tutorial/TutorialIntroduction.h"
#include "Code/Tutorial/TutorialRoutineCardKindIntroduction.h"

namespace Velmora::Game::Tutorial {

// The game's introductions as a table, one row each: the class the collection names, the saved identifier
// and the authored defaults; a card-kind introduction's row also says which card it introduces and how the
// hand points at it. Which introductions keep which out of a level is TutorialRoutineConflicts'.
struct TutorialIntroductions {
    using Row = TutorialIntroduction::Row;
    using CardKindRow = TutorialRoutineCardKindIntroduction::Row;

    static const Row BOARD;
    static const Row RACK;
    static const Row SIDESCROLLING;
    static const Row CONTINUE;
    static const Row UNDO;
    static const Row COLOR_CARD_MATCH;
    static const Row LOCK_KEY;
    static const Row STREAK;
    static const Row STREAK_BROKEN;
    static const Row STREAK_DOUBLE_PAYOUT;
    static const Row STREAK_SAVE;
    static const Row WILDCARD;
    static const Row WILDCARD_WITHDRAW;

    static const CardKindRow TWO_HITPOINTS;
    static const CardKindRow FACE_UP;
    static const CardKindRow MEGA_CARD;
    static const CardKindRow RANK_SHIFT_CARD;
    static const CardKindRow SUIT_CARD;
    static const CardKindRow EXTRA_CARD;
    static const CardKindRow COLOR_CARD;
    static const CardKindRow WILD_CARD_ON_BOARD;
};

// The card-kind introductions that are their row alone, by the class names the collection knows them by.
using TutorialRoutineTwoHitpointIntroduction = TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::TWO_HITPOINTS>;
using TutorialRoutineFaceUpCardIntroduction = TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::FACE_UP>;
using TutorialRoutineMegaCardIntroduction = TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::MEGA_CARD>;
using TutorialRoutineRankShiftRankCardIntroduction =
    TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::RANK_SHIFT_CARD>;
using TutorialRoutineSuitCardIntroduction = TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::SUIT_CARD>;
using TutorialRoutineExtraCardIntroduction = TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::EXTRA_CARD>;
using TutorialRoutineColorCardIntroduction = TutorialRoutineCardKindIntroductionOf<TutorialIntroductions::COLOR_CARD>;

} // namespace Velmora::Game::Tutorial
