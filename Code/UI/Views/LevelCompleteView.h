#pragma once
#include <functional>

#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

namespace Animation {
class LevelCompleteViewAnimator;
}

struct LevelCompleteViewModel {
    // The coin payout the counter counts up to.
    int BaseCoins = 0;
    // Carried, not shown.
    int RackCoins = 0;
};

// The first screen after a won level: a banner drops in, a medallion slides in, a row of coins pops up and
// flies into a counter that counts up to the payout, then the banner leaves and the dim fades, leaving the
// medallion and the counter while the leftover rack cards are converted on the table (each rack coin adds
// one). A tap anywhere skips the rest of the presentation once tap-to-skip is unlocked (once per screen).
class LevelCompleteView : public UIViewOf<LevelCompleteViewModel>, public Engine::UI::IPointerClickHandler {
public:
    using LevelCompleteViewModel = UI::LevelCompleteViewModel;

    // Raised by the skipping tap (set by the level-complete sequence).
    std::function<void()> OnWantsSkip;

    // UI world position of the coin counter, taken when the view was prepared.
    Engine::Vector3 CoinTarget() const { return m_CoinPosition; }
    bool TapToSkipAvailable() const { return m_TapToSkipAvailable; }
    Animation::LevelCompleteViewAnimator* ViewAnimator() const { return m_ViewAnimator.Get(); }

    void OnPointerClick(Engine::UI::PointerEventData& e) override;
    // The template's animation-event hook: closes the view.
    void OnLayoutAnimationComplete() { Close(); }

    Engine::Handle<Engine::SceneObject> m_TapToSkipTitle;
    Engine::Handle<Engine::UI::RectTransform> m_CoinTarget;

    static LevelCompleteView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const LevelCompleteViewModel&) override {}

private:
    bool m_TapToSkipAvailable = false;
    Engine::Vector3 m_CoinPosition{};
    Engine::Handle<Animation::LevelCompleteViewAnimator> m_ViewAnimator;
};

} // namespace Velmora::UI
