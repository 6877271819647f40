#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

namespace Elements {
class UIHideableElement;
}
class GameView;
class LevelCompleteView;

// The game screen's animator: its six parts slide in one after another when the level starts, and out of
// the way when a popup that needs the room opens over the game. Popups that take the room are held as
// control views, newest last; the parts come back once every one of them has closed, in any order.
class GameViewAnimator : public UIViewAnimatorOf<GameView>,
                         public UIView::IViewSpaceOverrideOf<GameView>,
                         public UIView::IViewSpaceOverrideOf<LevelCompleteView>,
                         public UIView::IViewSpaceOverrideByType {
public:
    // How a source type makes room: as the level-complete screen does, or holding the whole screen.
    enum class Room { LevelComplete, Full };
    // Screens built above the game screen (the rack-up, the shop) list their type once, by whoever can
    // see it; they are then answered by type.
    template <class T>
    static void ListOverrideSource(Room room) {
        ListOverrideSource(std::type_index(typeid(T)), room);
    }
    static void ListOverrideSource(std::type_index type, Room room);
    bool Override(std::type_index sourceType, IViewSpaceOverrideSource* source) override;
    // How far the parts slide out, in reference units (scaled to the canvas at the first entry).
    static constexpr float HIDE_DISTANCE = 520;
    static constexpr float DELAY_STAR_METER = 1.5f;
    static constexpr float DELAY_STREAK_METER = 2.0f;
    static constexpr float DELAY_BALANCE_LABEL = 1.0f;
    static constexpr float DELAY_PAUSE_BUTTON = 1.75f;
    static constexpr float DELAY_UNDO_BUTTON = 2.0f;
    static constexpr float DELAY_WILDCARD_BUTTON = 2.0f;
    static constexpr float ENTRY_DURATION = 2.5f;

    Engine::Handle<Engine::UI::CanvasGroup> m_ViewCanvasGroup;
    Engine::Handle<Elements::UIHideableElement> m_HideableElementStarMeter;
    Engine::Handle<Elements::UIHideableElement> m_HideableElementStreakMeter;
    Engine::Handle<Elements::UIHideableElement> m_HideableElementBalanceLabel;
    Engine::Handle<Elements::UIHideableElement> m_HideableElementPauseButton;
    Engine::Handle<Elements::UIHideableElement> m_HideableElementUndoButton;
    Engine::Handle<Elements::UIHideableElement> m_HideableElementWildcardButton;

    void HideAll();
    void ShowAll();
    // Room for a popup that holds the whole screen: it becomes a control view and every part slides out.
    // (The rack-up and the shop take the room this way.)
    void FullOverride(UIView* view);
    // Room for the level-complete screen: the coin label and the three buttons leave; the bar and the
    // meter stay, and nothing brings the others back.
    void MakeRoomForLevelComplete();

    void Override(GameView* view) override { FullOverride(AsView(view)); }
    void Override(LevelCompleteView*) override { MakeRoomForLevelComplete(); }

    const std::vector<Engine::Handle<UIView>>& ControlViewStack() const { return m_ControlViewStack; }

protected:
    void OnPrepareAnimation(GameView* view) override;
    void OnAnimateEntry() override;

private:
    static UIView* AsView(GameView* view);
    std::vector<Elements::UIHideableElement*> Elements() const;
    Engine::Coroutine EntryRoutine();
    Engine::Coroutine ControlViewAwaitRoutine();

    std::vector<Engine::Handle<UIView>> m_ControlViewStack;
    Engine::CoroutineHandle m_ControlViewAwaitRoutine;
};

} // namespace Velmora::UI
