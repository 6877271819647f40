/*
 * Builds a dialog that offers to open a feedback mail and turns whichever of its three buttons is
 * pressed into a yes-or-no result. Loading the view copies the mail's address, subject and body
 * out of the model, and the mail button later joins them into a mailto link for the link opener.
 * All buttons end in the same reporting step, which raises the result event and then closes the
 * view, so a listener has to be attached before the press.
 */
#include "Code/UI/Views/RateFeedbackPopup.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/Platform/UrlOpener.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

RateFeedbackPopup* RateFeedbackPopup::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 820});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-100, 100});
    ViewKit::Text(title, "Help us improve", 64, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {-140, 200});
    ViewKit::Text(text, "What could we do better? Send us a short mail and we will read every word.", 42,
                  Palette::TEXT_MUTED);
    auto* view = root.AddComponent<RateFeedbackPopup>();
    auto* tell = ViewKit::Box("TellUsButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 230}, {600, 140});
    ViewKit::OnClick(ViewKit::PillButton(tell, "Tell us", Palette::BUTTON_GREEN, 52), view,
                     &RateFeedbackPopup::UIEvent_TellUsPressed);
    auto* notNow = ViewKit::Box("NotNowButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {600, 120});
    ViewKit::OnClick(ViewKit::PillButton(notNow, "Not now", Palette::BUTTON_BLUE, 44), view,
                     &RateFeedbackPopup::UIEvent_OnNotNowButtonPressed);
    auto* close = ViewKit::Box("CloseButton", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {100, 100});
    ViewKit::OnClick(ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 48), view,
                     &RateFeedbackPopup::UIEvent_OnCloseButtonPressed);
    return view;
}

void RateFeedbackPopup::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<RateFeedbackPopup>(this);
}

void RateFeedbackPopup::OnViewLoaded(const Data::RatePopupModel& model) {
    // Without data the three strings stay as they were; on a fresh view the link would then be
    // "mailto:?subject=&body=".
    if (!model.Data) return;
    _feedbackEmailAddress = model.Data->FeedbackEmailAddress;
    _feedbackEmailSubject = model.Data->FeedbackEmailSubject;
    _feedbackEmailBody = model.Data->FeedbackEmailBody;
}

std::string RateFeedbackPopup::MyEscapeURL(std::string_view text) {
    std::string encoded = Engine::UrlOpener::UrlEncode(text);
    std::string out;
    out.reserve(encoded.size());
    for (char c : encoded) {
        // A mailto link does not read "+" as a space. A plus typed in the text is already "%2B" by
        // now, so just the spaces change: "a b+c" becomes "a+b%2Bc", then "a%20b%2Bc".
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

std::string RateFeedbackPopup::FeedbackLink() const {
    return "mailto:" + _feedbackEmailAddress + "?subject=" + MyEscapeURL(_feedbackEmailSubject) +
           "&body=" + MyEscapeURL(_feedbackEmailBody);
}

void RateFeedbackPopup::Report(bool hadFeedback) {
    // A press while the view is closing must not raise a second result.
    if (Closing()) return;
    m_OnResult.Raise(hadFeedback);
    Close();
}

void RateFeedbackPopup::UIEvent_TellUsPressed() {
    // Checked here as well as in Report, because the link is opened before Report runs.
    if (Closing()) return;
    std::string link = FeedbackLink();
    Engine::Log::Info("#RATE# Feedback call: " + link);
    // The address comes from the packaged asset; the link opener refuses anything but one plain address.
    Engine::UrlOpener::Open(link);
    // True means the link was handed to the opener; whether a mail was sent is not known here.
    Report(true);
}

void RateFeedbackPopup::UIEvent_OnNotNowButtonPressed() { Report(false); }
void RateFeedbackPopup::UIEvent_OnCloseButtonPressed() { Report(false); }

} // namespace Velmora::UI
