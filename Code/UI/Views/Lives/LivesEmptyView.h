#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The out-of-lives popup: the time to the next life, a refill of every life for coins (the shop opens when
// the coins do not reach) and one life for a rewarded video. While the hearts it pays fly into the hub's
// lives label it cannot be closed; it closes itself when they have landed.
class LivesEmptyView : public UIView {
public:
    static constexpr const char* PAYOUT_CONTEXT = "refill_lives";
    static constexpr const char* AD_PLACEMENT = "Rewarded_Lives";

    Engine::Handle<Engine::UI::Label> m_LabelCount;
    Engine::Handle<Engine::UI::Label> m_LabelCost;
    Engine::Handle<Engine::UI::Label> m_LabelTime;
    Engine::Handle<Engine::UI::RectTransform> m_RewardedAdsButton;
    Engine::Handle<Engine::UI::RectTransform> m_ParticlesOrigin;

    bool PayingOut() const { return m_PayingOut; }
    void UIEvent_OnPurchaseLivesButtonPress();
    void OnAdvertisementWatched();
    void Close() override;
    // Back in the application after the next life's time has come: the popup has served its purpose.
    void OnFocus(bool focused) override;

    // Asks an open view of type T to make room for this popup.
    template <class T>
    void AttemptViewSpaceOverride() {
        T* view = nullptr;
        if (UIViewController::HasViewInStack<T>(view) && view) view->template AttemptViewSpaceOverride<LivesEmptyView>(this);
    }

    static LivesEmptyView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;
    void OnViewUnloaded() override;
    void OnUpdate() override;

private:
    void WriteCount();
    // Flies `count` hearts from `origin` into the lives label and closes when they have landed; with no
    // lives label to land on, closes at once (the lives are already paid).
    void LaunchHearts(Engine::Vector3 origin, int count, float duration);

    bool m_PayingOut = false;
};

} // namespace Velmora::UI
