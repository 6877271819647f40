/*
 * Defines the constant rows that give introductions their identifier, trigger name and default
 * presentation. Plain rows are written out or built by the streak helper, while card-kind rows
 * wrap a shared set of defaults and add the card to introduce. A field left out of a row falls
 * back to the initialiser in its struct. An introduction copies the presentation values when it is
 * constructed, and its entry in the collection can then replace them one by one. The rows are
 * constinit, so they are complete before any dynamic initialiser runs.
 */
#include "Code/Tutorial/TutorialIntroductions.h"

namespace Velmora::Game::Tutorial {

using Position = TutorialRoutine::DialoguePosition;
using PointType = UI::TutorialPointerView::PointType;

namespace {
// What the introductions of the streak meter leave to their authored entries.
constexpr TutorialIntroduction::Row StreakMeterDefaults(const char* type, const char* identifier) {
    // DialogueText is left out, so STREAK and STREAK_BROKEN keep Row's "Placeholder text" until an
    // entry supplies its own.
    return {.Type = type, .Identifier = identifier, .Position = Position::MidRight, .PointerOffset = {0.35f, -0.35f, 0},
            .DismissalDelay = 1};
}
// What the card-kind introductions leave to their authored entries.
constexpr TutorialIntroduction::Row CardKindDefaults(const char* type, const char* identifier) {
    // Sets all six fields, so a card-kind row takes nothing from Row's own initialisers. Each use
    // below supplies only the type name and the identifier.
    return {.Type = type,
            .Identifier = identifier,
            .Position = Position::BotMiddle,
            .DialogueText = "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Aliquam nec consectetur nisl",
            .PointerOffset = {0.35f, -0.35f, 0},
            .DismissalDelay = 1};
}
} // namespace

// The identifier is the stem of the saved keys that TutorialRoutine::Completed reads, so rewording
// one would make a finished introduction count as new. DismissalDelay is left out here and stays
// 0.
constinit const TutorialIntroductions::Row TutorialIntroductions::BOARD = {
    .Type = "TutorialRoutineBoardIntroduction", .Identifier = "Board Withdraw Introduction",
    .Position = Position::MidRight, .PointerOffset = {0.1f, -0.1f, 0}};
constinit const TutorialIntroductions::Row TutorialIntroductions::RACK = {
    .Type = "TutorialRoutineRackIntroduction", .Identifier = "Rack Withdraw Introduction", .Position = Position::MidRight};
constinit const TutorialIntroductions::Row TutorialIntroductions::SIDESCROLLING = {
    .Type = "TutorialRoutineSidescrollingGameModeIntroduction", .Identifier = "Side Scrolling Introduction",
    .Position = Position::MidRight, .PointerOffset = {0.35f, -0.35f, 0}, .DismissalDelay = 1};
constinit const TutorialIntroductions::Row TutorialIntroductions::CONTINUE = {
    .Type = "TutorialRoutineContinueIntroduction", .Identifier = "Continue Introduction",
    .Position = Position::MidMiddle, .PointerOffset = {0.35f, 0.35f, 0}};
constinit const TutorialIntroductions::Row TutorialIntroductions::UNDO = {
    .Type = "TutorialRoutineUndoIntroduction", .Identifier = "Undo Introduction", .Position = Position::BotMiddle};
constinit const TutorialIntroductions::Row TutorialIntroductions::COLOR_CARD_MATCH = {
    .Type = "TutorialRoutineColorCardMatchColorCard", .Identifier = "ColorCard match with ColorCard",
    .Position = Position::BotMiddle, .DialogueText = "Lorem ipsum dolor sit amet, consectetur adipiscing elit.",
    .PointerOffset = {0, 0.35f, 0}};
// Only the names are given: the box sits at MidRight with "Placeholder text" and the delay is 0,
// unless the entry says otherwise.
constinit const TutorialIntroductions::Row TutorialIntroductions::LOCK_KEY = {
    .Type = "TutorialRoutineLockKeyCardIntroduction", .Identifier = "Lock & Key card Introduction"};
constinit const TutorialIntroductions::Row TutorialIntroductions::STREAK =
    StreakMeterDefaults("TutorialRoutineStreakIntroduction", "Streak Introduction");
constinit const TutorialIntroductions::Row TutorialIntroductions::STREAK_BROKEN =
    StreakMeterDefaults("TutorialRoutineStreakBrokenIntroduction", "Streak Broken Introduction");
// The lambda is called on the spot during constant evaluation, so the row can be changed after the
// helper has filled it and still end up const. Only the text is replaced: MidRight, (0.35, -0.35,
// 0) and the delay of 1 remain as in STREAK.
constinit const TutorialIntroductions::Row TutorialIntroductions::STREAK_DOUBLE_PAYOUT = [] {
    Row row = StreakMeterDefaults("TutorialRoutineStreakDoublePayoutIntroduction", "Streak Double Payout Introduction");
    row.DialogueText =
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Quisque augue enim, ultricies sit amet sodales sed.";
    return row;
}();
// Does not go through StreakMeterDefaults: its position, offset and delay all differ from that
// helper's. MidMiddle, (0.35, 0.35, 0) and 0 are the values CONTINUE has.
constinit const TutorialIntroductions::Row TutorialIntroductions::STREAK_SAVE = {
    .Type = "TutorialRoutineStreakSaveIntroduction", .Identifier = "Streak Save Introduction",
    .Position = Position::MidMiddle, .PointerOffset = {0.35f, 0.35f, 0}};
constinit const TutorialIntroductions::Row TutorialIntroductions::WILDCARD = {
    .Type = "TutorialRoutineWildcardIntroduction", .Identifier = "WildCard Introduction",
    .Position = Position::MidMiddle, .PointerOffset = {-0.35f, 0.35f, 0}, .DismissalDelay = 1};
constinit const TutorialIntroductions::Row TutorialIntroductions::WILDCARD_WITHDRAW = {
    .Type = "TutorialRoutineWildcardWithdrawIntroduction", .Identifier = "WildCard Withdraw Introduction",
    .Position = Position::MidRight, .PointerOffset = {0.35f, -0.35f, 0}, .DismissalDelay = 1};

// This row and FACE_UP pick their card by Behaviour and leave Kind at its default; the rows after
// them set Kind and leave Behaviour out.
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::TWO_HITPOINTS = {
    .Introduction = CardKindDefaults("TutorialRoutineTwoHitpointIntroduction", "TwoHitpoints Introduction"),
    .Behaviour = Data::Card::CardBehaviourType::TwoHitpoints, .Pointer = PointType::Pointable};
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::FACE_UP = {
    .Introduction = CardKindDefaults("TutorialRoutineFaceUpCardIntroduction", "FaceUp Introduction"),
    .Behaviour = Data::Card::CardBehaviourType::FaceUp, .Pointer = PointType::Pointable};
// Pointer and PointerAngle are left out, so the hand takes the defaults of the card-kind row
// struct.
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::MEGA_CARD = {
    .Introduction = CardKindDefaults("TutorialRoutineMegaCardIntroduction", "MegaCard Introduction"),
    .Kind = Data::Card::CardKind::MegaCard};
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::RANK_SHIFT_CARD = {
    .Introduction = CardKindDefaults("TutorialRoutineRankShiftRankCardIntroduction", "RankShift RankCard Introduction"),
    .Kind = Data::Card::CardKind::RankShiftRankCard};
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::SUIT_CARD = {
    .Introduction = CardKindDefaults("TutorialRoutineSuitCardIntroduction", "SuitCard Introduction"),
    .Kind = Data::Card::CardKind::SuitCard};
// The extra card is only shown: the pointing hand, turned sideways.
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::EXTRA_CARD = {
    .Introduction = CardKindDefaults("TutorialRoutineExtraCardIntroduction", "ExtraCard Introduction"),
    .Kind = Data::Card::CardKind::ExtraCard, .Pointer = PointType::Pointable, .PointerAngle = 0};
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::COLOR_CARD = {
    .Introduction = CardKindDefaults("TutorialRoutineColorCardIntroduction", "ColorCard Introduction"),
    .Kind = Data::Card::CardKind::ColorCard};
// Unlike the seven card-kind rows above, this one has no alias in the header's list of
// introductions that are their row alone.
constinit const TutorialIntroductions::CardKindRow TutorialIntroductions::WILD_CARD_ON_BOARD = {
    .Introduction = CardKindDefaults("TutorialRoutineWildCardOnBoardIntroduction", "WildCard on Board Introduction"),
    .Kind = Data::Card::CardKind::WildCard};

} // namespace Velmora::Game::Tutorial
