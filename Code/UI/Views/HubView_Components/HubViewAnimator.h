#pragma once
#include <array>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Extensions/TypeExtensions.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

class HubView;

// The hub's elements that slide out of the way of a popup, in the order they are hidden and shown.
enum class HubElement {
    Lives,
    CoinBalance,
    RestorationBalance,
    Events,
    StarChest,
    DailyGifts,
    SettingsButton,
    PlayButton,
    Promos,
    TaskLogButton,
    AreaListButton,
};

// The hub's view animator and its answer to the screens that ask it to make room. The hub has no entry or
// exit animation of its own, so both complete at once; right after reporting its entry the animator hands
// input back to the hub's own gate, which opens only when the settlement has ended.
//
// A screen opened over the hub asks it to make room while it prepares itself
// (hub->AttemptViewSpaceOverride<T>(this)). For the source types of the table below, the animator slides
// away the elements the source covers (all of them, or all but those it keeps) and, for a screen, pushes it
// on its stack of control views; once the last control view has closed, every element slides back. Source
// types are matched by identity: each type is listed once (ListOverrideSource<T>) by whoever can see it;
// an unlisted type is not answered, so its request logs "can't override".
class HubViewAnimator : public UIViewAnimatorOf<HubView>, public UIView::IViewSpaceOverrideByType {
public:
    static constexpr int ELEMENT_COUNT = 11;
    // What a source leaves in place. PlaybackOnly hides everything without pushing a control view, so the
    // elements come back when the stack of control views next empties.
    enum class Room { HideAll, KeepLivesAndBalances, KeepBalances, PlaybackOnly };
    struct OverrideSource {
        const char* name;
        Room room;
        std::optional<std::type_index> type;
    };
    // The source types the hub makes room for, by name, with their identity once listed.
    static const std::vector<OverrideSource>& OverrideSources();
    template <class T>
    static bool ListOverrideSource() {
        return ListOverrideSource(std::type_index(typeid(T)), TypeExtensions::ToPrettyType<T>());
    }
    // Gives the entry of that name its type (a later listing replaces an earlier one); an unknown name logs
    // an error and answers false.
    static bool ListOverrideSource(std::type_index type, const std::string& prettyName);
    // Forgets every listed identity (tests; the hub's set-up lists its own again).
    static void ForgetOverrideSourcesForTests();

    // The eleven elements, in field order; set by the hub's template (any may be missing).
    std::array<Engine::Handle<Elements::UIHideableElement>, ELEMENT_COUNT> m_Hideables;
    Elements::UIHideableElement* Hideable(HubElement element) const {
        return m_Hideables[static_cast<size_t>(element)].Get();
    }

    bool Override(std::type_index sourceType, IViewSpaceOverrideSource* source) override;
    void HideAll();
    void ShowAll();
    // Hides every element but those of `keep`.
    void HideAllExcept(std::initializer_list<HubElement> keep);
    // The views that hold the hub's elements hidden, newest last (closed ones are dropped as their turn
    // comes).
    int ControlViewCount() const { return static_cast<int>(m_ControlViewStack.size()); }
    // True when every shown element stands in its place (none away, none moving).
    bool ElementsInPlace();
    // Until the elements are in place, for a lesson that lights one of them where it stands (lit while
    // away, it would sit off the screen where no tap reaches it): once no screen holds them away, they are
    // brought back if nothing else did. Ends at once without a hub animator.
    static Engine::Coroutine AwaitElementsInPlace(Engine::Handle<HubViewAnimator> animator);

protected:
    void OnPrepareAnimation(HubView* view) override;
    void OnAnimateEntry() override;
    void OnAnimateExit() override;

private:
    static std::vector<OverrideSource>& SourceTable();
    void OnControlViewAssigned(UIView* view);
    Engine::Coroutine AwaitControlViewsReleased();
    // Hide distances are authored in reference pixels; the elements move in the canvas's world units.
    void ScaleDistancesToCanvas();

    Engine::Handle<HubView> m_HubView;
    std::vector<Engine::Handle<UIView>> m_ControlViewStack;
    Engine::CoroutineHandle m_ControlViewAwaitRoutine;
    bool m_DistancesScaled = false;
};

} // namespace Velmora::UI
