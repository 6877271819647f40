/*
 * Builds the settings dialog and ties its controls to the stored settings, the social links, the
 * debug menu request and the quit request. The template creates all the controls and wires most of
 * them; preparing the view then hides what the build does not offer, wires the quit button and
 * copies the stored sound settings into the toggles. Toggle changes go straight to the settings
 * data, so there is no save step on closing. While the game's clock runs ahead of the device's, a
 * coroutine keeps a label showing the game's time.
 */
#include "Code/UI/Views/SettingsView.h"

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/SettingsData.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/SwitchToggle.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/UrlOpener.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

SettingsView* SettingsView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1460});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-100, 100});
    ViewKit::Text(title, "Settings", 68, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* view = root.AddComponent<SettingsView>();
    // The links live on the view, where the OpenURL methods read them when a button is pressed.
    view->_URL_Facebook = "https://www.facebook.com/velmoragame";
    view->_URL_Instagram = "https://www.instagram.com/velmoragame";
    view->_URL_Twitter = "https://twitter.com/velmoragame";

    auto* music = ViewKit::Box("MusicToggle", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {-160, 110});
    view->m_ToggleMusic = SwitchToggle::Build(music, "Music");
    auto* sfx = ViewKit::Box("SFXToggle", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {-160, 110});
    view->m_ToggleSFX = SwitchToggle::Build(sfx, "Sound effects");
    // The lambdas hold a plain pointer to the view, so they are wrapped to run just while it is
    // alive.
    view->m_ToggleMusic->onValueChanged.Add(Engine::WhileAlive(view, [view](bool on) { view->UIEvent_OnMusicToggled(on); }));
    view->m_ToggleSFX->onValueChanged.Add(Engine::WhileAlive(view, [view](bool on) { view->UIEvent_OnSFXToggled(on); }));

    auto* followCaption = ViewKit::Box("FollowCaption", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -520}, {-160, 70});
    ViewKit::Text(followCaption, "Follow us", 44, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    // One row for each social button; the member pointer lets a single loop wire all three.
    struct Social {
        const char* name;
        const char* caption;
        Engine::Color color;
        void (SettingsView::*open)();
        float x;
    };
    // At -250, 0 and 250 the buttons, each 230 wide, stand 20 apart and span 730 of the panel's
    // 900.
    for (const Social& s : {Social{"FacebookButton", "Facebook", Engine::Color::RGBA8(66, 103, 178), &SettingsView::OpenURL_Facebook, -250},
                            Social{"InstagramButton", "Instagram", Engine::Color::RGBA8(193, 53, 132), &SettingsView::OpenURL_Instagram, 0},
                            Social{"TwitterButton", "Twitter", Engine::Color::RGBA8(29, 161, 242), &SettingsView::OpenURL_Twitter, 250}}) {
        auto* b = ViewKit::Box(s.name, t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {s.x, -610}, {230, 110});
        ViewKit::OnClick(ViewKit::PillButton(b, s.caption, s.color, 30), view, s.open);
    }

    auto* debug = ViewKit::Box("DebugUtilityButton", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -790}, {600, 120});
    ViewKit::OnClick(ViewKit::PillButton(debug, "Debug menu", Palette::PANEL_DARK, 44), view,
                     &SettingsView::UIEvent_DEBUG_OnDebugUtilityViewButtonPress);
    // Built in every configuration and kept here so that OnPrepareView can hide it when cheats are
    // disabled.
    view->m_DebugUtilityButton = &debug->Owner();

    auto* quitParent = ViewKit::Box("QuitButtonParent", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -950}, {600, 120});
    view->m_ButtonQuitParent = &quitParent->Owner();
    // Not wired here, unlike the other buttons; OnPrepareView adds its handler.
    view->m_ButtonQuit = ViewKit::PillButton(ViewKit::Fill("QuitButton", quitParent), "Quit game", Palette::ACCENT_CORAL, 48);

    auto* clock = ViewKit::Box("DateTimeOverride", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {-120, 120});
    // Starts empty; the clock coroutine writes the text when the label is needed.
    view->m_LabelDateTimeOverride = ViewKit::Text(clock, "", 36, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);
    auto* version = ViewKit::Box("Version", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 230}, {-120, 60});
    view->m_LabelVersion = ViewKit::Text(version, "", 34, Palette::TEXT_MUTED);

    auto* close = ViewKit::Box("CloseButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {440, 140});
    // The class is named because Close is a member of UIView, while the pointer is to a
    // SettingsView.
    ViewKit::OnClick<UIView>(ViewKit::PillButton(close, "Close", Palette::BUTTON_BLUE, 56), view, &UIView::Close);
    return view;
}

SettingsView* SettingsView::Create() { return UIViewController::CreateView<SettingsView>(); }

Engine::Event<>& SettingsView::OnDebugUtilityViewRequested() {
    // Shared by all settings views and created on first use, so a listener can subscribe before
    // any settings view exists and stays subscribed when one closes.
    static Engine::Event<> requested;
    return requested;
}

void SettingsView::OnPrepareView() {
    if (m_DebugUtilityButton && !Build::BuildSettings::IsCheatEnabled()) m_DebugUtilityButton->SetActive(false);
    // A desktop program can end itself, as the phone build's Android branch does; the button stays shown.
    if (m_ButtonQuit && !m_Wired)
        m_ButtonQuit->onClick.Add(Engine::WhileAlive(this, [this] { UIEvent_OnQuitButtonPressed(); }));
    // Keeps a second preparation of the same view from adding another quit handler, which would
    // request the quit twice for one press.
    m_Wired = true;
    auto& settings = Data::DataSource::OfType<Data::SettingsData>();
    // Set without notifying, since this shows the stored state and is no choice by the player. A
    // notification would write the settings back and run the music handler.
    if (m_ToggleMusic) m_ToggleMusic->SetIsOnWithoutNotify(settings.MusicEnabled());
    if (m_ToggleSFX) m_ToggleSFX->SetIsOnWithoutNotify(settings.SFXEnabled());
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<SettingsView>(this);
    const Engine::ClockReading device = Engine::Clock::Now();
    // Compares the game's time with the device's own. This is decided once, while preparing; a
    // clock moved later does not show or hide the label until the view is prepared again.
    const bool ahead = Data::DateTimeProvider::Now() >
                       Engine::DateTime::FromUnixSeconds(device.unixSeconds, device.localOffsetSeconds);
    if (m_LabelDateTimeOverride) {
        m_LabelDateTimeOverride->Owner().SetActive(ahead);
        if (ahead) StartCoroutine(RenderDateTimeOverrideRoutine());
    }
}

void SettingsView::OnViewLoaded() {
    if (m_LabelVersion) m_LabelVersion->SetText(VersionText());
}

std::string SettingsView::VersionText() {
    // With version text 1.4 and build number 27 this begins "Version 1.4-27", followed by the
    // build configuration's name in brackets.
    return "Version " + Engine::AppInfo::VersionText() + "-" + std::to_string(Build::BuildSettings::BuildNumber()) +
           " (" + std::string(Build::BuildConfigIdentifierName(Build::BuildSettings::ActiveBuildIdentifier())) + ")";
}

std::string SettingsView::DateTimeOverrideText() {
    // Read once for both parts, so the date and the time cannot fall on different sides of
    // midnight.
    const Engine::DateTime now = Data::DateTimeProvider::Now();
    // The backslashes make the colons literal characters of the format, giving for example
    // 21:05:07.
    return std::string(DATE_TIME_PREFIX) + now.ToString("yyyy-MM-dd") + " " + now.ToString("HH\\:mm\\:ss");
}

Engine::Coroutine SettingsView::RenderDateTimeOverrideRoutine() {
    while (true) {
        // Written before the first wait, so the label is not blank for its first second. The loop
        // has no exit of its own.
        if (m_LabelDateTimeOverride) m_LabelDateTimeOverride->SetText(DateTimeOverrideText());
        co_await Engine::WaitSeconds{1.0f};
    }
}

void SettingsView::UIEvent_OnMusicToggled(bool value) {
    auto& settings = Data::DataSource::OfType<Data::SettingsData>();
    // Has to be read before the new value is stored, or the change from off to on could not be
    // seen.
    const bool wasOn = settings.MusicEnabled();
    settings.SetMusicEnabled(value);
    // The music cue is invoked when the setting goes from off to on, after it has been stored.
    // Setting it to on again does not invoke the cue a second time.
    if (!wasOn && value) Audio::AudioCueProvider::FetchCue<Audio::MusicCueHub>().Invoke();
}

void SettingsView::UIEvent_OnSFXToggled(bool value) { Data::DataSource::OfType<Data::SettingsData>().SetSFXEnabled(value); }

void SettingsView::UIEvent_DEBUG_OnDebugUtilityViewButtonPress() {
    if (Closing()) return;
    // Raised before closing, and the guard above keeps a second press from requesting the menu
    // again.
    OnDebugUtilityViewRequested().Raise();
    Close();
}

void SettingsView::OpenURL_Facebook() { Engine::UrlOpener::Open(_URL_Facebook); }
void SettingsView::OpenURL_Instagram() { Engine::UrlOpener::Open(_URL_Instagram); }
void SettingsView::OpenURL_Twitter() { Engine::UrlOpener::Open(_URL_Twitter); }

void SettingsView::UIEvent_OnQuitButtonPressed() {
    Engine::Log::Info("[SettingsView] quit requested");
    // Asks the application to quit and returns; the view is not closed here.
    Engine::AppInfo::RequestQuit();
}

} // namespace Velmora::UI
