#pragma once
#include <optional>

#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Data/Card/CardKind.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"
#include "Code/UI/Views/TutorialPointerView.h"

namespace Velmora::Game::Tutorial {

// The first level that deals a special card: a hand points at one such card of the board (the topmost,
// the first of equals) and a box explains it; a tap after a short delay completes it. No lightbox and no
// gate: the player keeps playing while the text shows. Its row says which card it introduces and how the
// hand points at it.
class TutorialRoutineCardKindIntroduction : public TutorialIntroduction {
public:
    struct Row {
        TutorialIntroduction::Row Introduction;
        // The card introduced: a card of this kind (a card of its class on the board, a record of exactly
        // this kind in the level); without a kind, any card whose record has the behaviour.
        std::optional<Data::Card::CardKind> Kind;
        Data::Card::CardBehaviourType Behaviour = Data::Card::CardBehaviourType::None;
        UI::TutorialPointerView::PointType Pointer = UI::TutorialPointerView::PointType::Tappable;
        // The hand's angle, set when the routine is prepared (90: the tapping hand as drawn).
        float PointerAngle = 90;
    };

    explicit TutorialRoutineCardKindIntroduction(const Row& row);

    // The level's board records hold the card introduced.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    void OnPrepareRoutine() override { m_PointerAngle = m_Row.PointerAngle; }
    Engine::Coroutine Routine() override;

    // The card introduced: the board's card of the row with the highest sorting priority, the first of equals.
    bool TryResolveCardTarget(CardEntity*& target) const;
    UI::TutorialPointerView::PointType PointerType() const { return m_Row.Pointer; }
    CardEntity* CardTarget() const { return m_CardTarget.Get(); }

    float m_PointerAngle = 90;

protected:
    // Hand over the card, the box, the delay, then a tap anywhere completes the introduction.
    Engine::Coroutine Explain(CardEntity& chosen);

    Engine::Handle<GameMode> m_GameInstance;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<CardEntity> m_CardTarget;

private:
    bool Introduces(const CardEntity& card) const;

    const Row& m_Row;
};

// A card-kind introduction as a class of its own, made from one row of the table.
template <const TutorialRoutineCardKindIntroduction::Row& ROW>
class TutorialRoutineCardKindIntroductionOf final : public TutorialRoutineCardKindIntroduction {
public:
    TutorialRoutineCardKindIntroductionOf() : TutorialRoutineCardKindIntroduction(ROW) {}
};

} // namespace Velmora::Game::Tutorial
