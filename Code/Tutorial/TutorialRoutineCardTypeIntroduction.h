#pragma once
#include <string>
#include <typeinfo>

#include "Code/Data/Card/CardModel.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

// The first level that deals a special card: a hand points at one such card of the board (the topmost,
// the first of equals) and a box explains it; a tap after a short delay completes it. No lightbox and no
// gate: the player keeps playing while the text shows. T is the card component type introduced.
template <class T>
class TutorialRoutineCardTypeIntroduction : public TutorialRoutine {
public:
    TutorialRoutineCardTypeIntroduction() {
        m_DialoguePosition = DialoguePosition::BotMiddle;
        m_DialogueText = "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Aliquam nec consectetur nisl";
        m_DismissalDelay = 1;
        m_PointerOffset = {0.35f, -0.35f, 0};
    }

    bool ResolveComponentDependancies(GameMode& game) override {
        m_GameInstance = &game;
        m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
        return static_cast<bool>(m_Board);
    }

    Engine::Coroutine Routine() override {
        T* target = nullptr;
        if (!TryResolveCardTarget(target)) {
            GameMode* game = m_GameInstance.Get();
            const std::string level = game && game->GameContents && game->GameContents->Level ? game->Level().Name() : std::string();
            Engine::Log::Info("<color=yellow>" + level + " doesn't have any " + TypeExtensions::ToPrettyType<T>() +
                              " instances to introduce .. </color>");
            co_return;
        }
        m_CardTarget = target;
        co_await Explain(*target);
    }

    void OnComplete() override { UnloadViews(); }
    void OnCancelled() override { UnloadViews(); }

    // The card introduced: the board's T with the highest sorting priority, the first of equals.
    virtual bool TryResolveCardTarget(T*& target) {
        target = nullptr;
        BoardCardCollection* board = m_Board.Get();
        if (!board) return false;
        for (T* card : board->FetchAllOfType<T>())
            if (!target || card->SortingPriority() > target->SortingPriority()) target = card;
        return target != nullptr;
    }
    virtual UI::TutorialPointerView::PointType PointerType() const { return UI::TutorialPointerView::PointType::Tappable; }

    T* CardTarget() const { return m_CardTarget.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

    float m_PointerAngle = 90;

protected:
    // Hand over the card, the box, the delay, then a tap anywhere completes the introduction.
    Engine::Coroutine Explain(T& chosen) {
        Engine::Handle<T> target(&chosen);
        co_await TakeStage();
        // The card may have gone while another introduction had the screen: the topmost one left is shown.
        if (!target) {
            T* other = nullptr;
            if (!TryResolveCardTarget(other)) co_return;
            target = other;
        }
        m_CardTarget = target;
        T& card = *target;
        m_PointerView = TutorialPresentation::OpenPointerAt(card.GetTransform().Position() + m_PointerOffset, PointerType());
        m_PointerView->SetAngle(m_PointerAngle);
        m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
        co_await Engine::WaitSeconds(m_DismissalDelay);
        co_await WaitForTapInput();
        if (!m_Board) {
            UnloadViews();
            co_return;
        }
        SetCompleted(true);
    }

    // Whether a board record of the level is exactly of record type M (a derived record type does not
    // count).
    template <class M>
    static bool BoardHoldsExactly(const GameModeContents& contents) {
        if (!contents.Level) return false;
        for (const auto& record : contents.Level->BoardCards()) {
            const Data::Card::CardModel* model = record.get();
            if (model && typeid(*model) == typeid(M)) return true;
        }
        return false;
    }
    static bool BoardHoldsBehaviour(const GameModeContents& contents, CardBehaviourType behaviour) {
        if (!contents.Level) return false;
        for (const auto& record : contents.Level->BoardCards())
            if (record && record->HasBehaviour(behaviour)) return true;
        return false;
    }
    // The topmost board card whose record has the behaviour, the first of equals.
    bool TryResolveCardWithBehaviour(CardEntity*& target, CardBehaviourType behaviour) const {
        target = nullptr;
        BoardCardCollection* board = m_Board.Get();
        if (!board) return false;
        for (CardEntity* card : board->Cards()) {
            if (!card || !card->Model() || !card->Model()->HasBehaviour(behaviour)) continue;
            if (!target || card->SortingPriority() > target->SortingPriority()) target = card;
        }
        return target != nullptr;
    }
    virtual void UnloadViews() { TutorialPresentation::UnloadViews({}, m_PointerView, m_DialogueView); }

    Engine::Handle<GameMode> m_GameInstance;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<T> m_CardTarget;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
};

} // namespace Velmora::Game::Tutorial
