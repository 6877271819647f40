/*
 * Lays out the store-rating dialog and reduces each way out of it to three flags: rated, ask later
 * and ask for feedback. The built template leaves the toggle on the view, loading copies the store
 * links from the model and logs the shown event, and a button press then picks the flags. Every
 * button ends in the same reporting step, which raises the result event before it closes the view.
 */
#include "Code/UI/Views/RatePopup.h"

#include "Code/Graphics/Palette.h"
#include "Code/Service/Analytics/AnalyticsEvents/RatePopupShownEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Helpers/SwitchToggle.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/UI/UiShapes.h"
#include "Engine/Platform/UrlOpener.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

RatePopup* RatePopup::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1000});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-100, 100});
    ViewKit::Text(title, "Enjoying Velmora?", 64, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* stars = ViewKit::Box("Stars", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -240}, {600, 110});
    for (int i = 0; i < 5; ++i) {
        // The centres fall at 60, 180, 300, 420 and 540 in the 600 wide row, so stars 104 wide
        // leave gaps of 16 and a margin of 8 at both ends.
        auto* star = ViewKit::Box("Star", stars, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60.0f + 120.0f * i, 0}, {104, 104});
        auto* img = star->Owner().AddComponent<Image>();
        img->SetSprite(UiShapes::Icon(IconKind::Star, 104, Palette::ACCENT_GOLD));
        // The stars are decoration and take no presses; the rating is given with the button below.
        img->SetRaycastTarget(false);
    }
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -380}, {-140, 130});
    ViewKit::Text(text, "Tell us what you think with a rating in the store.", 42, Palette::TEXT_MUTED);
    auto* view = root.AddComponent<RatePopup>();
    auto* rate = ViewKit::Box("RateButton", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -540}, {600, 140});
    ViewKit::OnClick(ViewKit::PillButton(rate, "Rate 5 stars", Palette::BUTTON_GREEN, 52), view,
                     &RatePopup::UIEvent_OnRateButtonPressed);
    auto* low = ViewKit::Box("LowRateButton", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -700}, {600, 120});
    ViewKit::OnClick(ViewKit::PillButton(low, "Could be better", Palette::BUTTON_BLUE, 44), view,
                     &RatePopup::UIEvent_LowRatePressed);
    auto* toggle = ViewKit::Box("DontAskToggle", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {600, 100});
    view->_dontAskToggle = SwitchToggle::Build(toggle, "Don't ask again", 40);
    auto* close = ViewKit::Box("CloseButton", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {100, 100});
    ViewKit::OnClick(ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 48), view, &RatePopup::UIEvent_OnCloseButtonPressed);
    return view;
}

void RatePopup::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<RatePopup>(this);
}

void RatePopup::OnViewLoaded(const Data::RatePopupModel& model) {
    // Without data the links keep their old values, but the shown event is still logged.
    if (model.Data) {
        _rateAndroidURL = model.Data->RateAndroidStoreUrl;
        _rateIosURL = model.Data->RateIosStoreUrl;
    }
    Engine::Log::Info("#RATE# Android Url: " + _rateAndroidURL + " | iOS: " + _rateIosURL);
    Services::AnalyticsManager::LogEvent<Services::RatePopupShownEvent>();
}

void RatePopup::Report(bool rated, bool askLater, bool askFeedback) {
    // The first answer wins; a press during closing raises nothing.
    if (Closing()) return;
    m_OnResult.Raise(rated, askLater, askFeedback);
    Close();
}

void RatePopup::UIEvent_OnRateButtonPressed() {
    if (Closing()) return;
    // The Android store page on every platform, as the rating has always done.
    Engine::UrlOpener::Open(_rateAndroidURL);
    // A player who went to the store is not asked again, whatever the toggle shows.
    Report(true, false, false);
}

// With the toggle off this reports (false, true, false), with it on (false, false, false). A
// missing toggle counts as off.
void RatePopup::UIEvent_OnCloseButtonPressed() { Report(false, !DontAsk(), false); }

// The toggle counts as it does for closing; the last flag is what asks for the feedback step.
void RatePopup::UIEvent_LowRatePressed() { Report(false, !DontAsk(), true); }

} // namespace Velmora::UI
