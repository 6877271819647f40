/*
 * Lays out the pause popup and connects its controls to the saved settings and to the caller's
 * events. OnPrepareView hides what this build or the player's progress does not allow and copies
 * the settings into the switches; OnViewLoaded then writes the level texts, which must come second
 * because preparing blanks the debug title. Flipping a switch writes to the shared SettingsData at
 * once and leaves the popup open. Win, lose and end level go through Raise, which fires the event
 * and closes, while resume only closes.
 */
#include "Code/UI/Views/PauseView.h"

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Data/SettingsData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/SettingsIcons.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// A labelled on/off switch: a grey track with its knob on the left, covered while on by a green track with
// its knob on the right (the toggle's check graphic).
Toggle* Switch(const char* name, RectTransform* parent, float y, const std::string& caption,
              const std::shared_ptr<UiSprite>& icon) {
    // The row is 140 narrower than its parent, so 740 in a panel 880 wide. The caption then runs
    // from 110 to 500 and the switch from 550 to 740, which leaves a gap of 50 for longer
    // captions.
    auto* row = ViewKit::Box(name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-140, 120});
    auto* iconRt = ViewKit::Box("Icon", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {70, 70});
    auto* iconImage = iconRt->Owner().AddComponent<Image>();
    iconImage->SetSprite(icon);
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Caption", row, {0, 0}, {1, 1}, {0, 0.5f}, {110, 0}, {-350, 0}), caption, 50,
                  Palette::TEXT_DARK, TextAnchor::MiddleLeft, true)
        ->SetRaycastTarget(false);
    auto* track = ViewKit::Box("Switch", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {190, 96});
    // This grey track is the one graphic in the row that is not taken out of raycasting, so it
    // catches the tap in both states, even when the green track covers it.
    Image* off = ViewKit::Panel(track, Palette::BUTTON_DISABLED, 48, false);
    // An 80 knob in a 96 high track leaves 8 above and below, the same as the inset at the side.
    // The off knob covers 8 to 88 and the on knob 102 to 182 of the 190 width.
    auto* offKnob = ViewKit::Box("Knob", track, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {80, 80});
    ViewKit::Panel(offKnob, Palette::PANEL, 40, true)->SetRaycastTarget(false);
    auto* onRt = ViewKit::Fill("On", track);
    Image* on = ViewKit::Panel(onRt, Palette::BUTTON_GREEN, 48, false);
    on->SetRaycastTarget(false);
    auto* onKnob = ViewKit::Box("Knob", onRt, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {80, 80});
    ViewKit::Panel(onKnob, Palette::PANEL, 40, true)->SetRaycastTarget(false);
    auto* toggle = track->Owner().AddComponent<Toggle>();
    toggle->SetTargetGraphic(off);
    toggle->SetCheckGraphic(on);
    // The knob of the "on" look goes with its track.
    toggle->onValueChanged.Add([knob = Engine::Handle<Engine::SceneObject>(&onKnob->Owner())](bool value) {
        // This runs only for changes that notify. OnPrepareView sets the switches silently and
        // therefore has to set the knobs itself.
        if (knob) knob->SetActive(value);
    });
    return toggle;
}

} // namespace

PauseView* PauseView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {880, 1180});
    auto* view = root.AddComponent<PauseView>();
    auto* debug = ViewKit::Box("DebugTitle", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-80, 40});
    view->m_DebugTitle = ViewKit::Text(debug, "", 28, Palette::TEXT_MUTED);
    view->m_DebugTitle->SetRaycastTarget(false);
    auto* header = ViewKit::Box("Header", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-100, 110});
    view->m_ViewHeader = ViewKit::Text(header, "Level", 72, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    view->m_ViewHeader->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Paused", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-100, 60}), "Paused", 42,
                  Palette::TEXT_MUTED)
        ->SetRaycastTarget(false);

    // The sprites are function statics: they are made on the first build, shared by any later one
    // and kept until the program ends.
    static const auto note = ViewKit::SpriteOf(Graphics::SettingsIcons::MusicNote(Palette::ACCENT_GOLD_DARK));
    static const auto speaker = ViewKit::SpriteOf(Graphics::SettingsIcons::Speaker(Palette::ACCENT_GOLD_DARK));
    // The rows and buttons have fixed places, measured down from the panel's top: music 280 to
    // 400, sound 420 to 540, resume 590 to 730, end level 760 to 900. Hiding one leaves its space
    // empty and moves nothing else.
    Toggle* music = Switch("Music", t.panel, -280, "Music", note);
    Toggle* sound = Switch("Sound", t.panel, -420, "Sound", speaker);
    view->m_ToggleMusic = music;
    view->m_ToggleSFX = sound;
    // The toggle callbacks hold a handle instead of the bare pointer, so a change that comes after
    // the view is gone does nothing.
    Engine::Handle<PauseView> self(view);
    music->onValueChanged.Add([self](bool value) {
        if (self) self->UIEvent_OnMusicToggled(value);
    });
    sound->onValueChanged.Add([self](bool value) {
        if (self) self->UIEvent_OnSFXToggled(value);
    });

    auto* resume = ViewKit::Box("ResumeButton", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -590}, {600, 140});
    ViewKit::OnClick(ViewKit::PillButton(resume, "Resume", Palette::BUTTON_GREEN, 54), view, &PauseView::UIEvent_OnResumeButtonPress);
    auto* end = ViewKit::Box("EndLevelButton", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -760}, {600, 140});
    ViewKit::OnClick(ViewKit::PillButton(end, "End level", Palette::ACCENT_CORAL, 54), view, &PauseView::UIEvent_OnLevelQuitButtonPress);
    view->m_EndLevelButton = &end->Owner();

    auto* win = ViewKit::Box("DebugWinButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-150, 60}, {280, 110});
    ViewKit::OnClick(ViewKit::PillButton(win, "Win", Palette::BUTTON_BLUE, 44), view, &PauseView::UIEvent_OnLevelWinButtonPress);
    auto* lose = ViewKit::Box("DebugLoseButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {150, 60}, {280, 110});
    ViewKit::OnClick(ViewKit::PillButton(lose, "Lose", Palette::BUTTON_BLUE, 44), view, &PauseView::UIEvent_OnLevelLoseButtonPress);
    // Kept as a list so that OnPrepareView can hide both together; a further cheat button has to
    // be added here to be hidden as well.
    view->m_DebugButtons = {Engine::Handle<Engine::SceneObject>(&win->Owner()), Engine::Handle<Engine::SceneObject>(&lose->Owner())};
    return view;
}

PauseView* PauseView::Create(const PauseViewModel& model) {
    return UIViewController::CreateView<PauseView, PauseViewModel>(model);
}

Data::SettingsData& PauseView::Settings() { return Data::DataSource::OfType<Data::SettingsData>(); }

void PauseView::OnPrepareView() {
    // The cheat setting governs only these buttons. The debug title depends on DevelopmentBuild()
    // in OnViewLoaded, so a build can have one without the other.
    if (!Build::BuildSettings::IsCheatEnabled())
        for (auto& button : m_DebugButtons)
            if (button) button->SetActive(false);
    if (m_DebugTitle) m_DebugTitle->SetText("");
    // A locked button is only ever hidden here and not switched back on, so the template has to
    // leave it active.
    if (!Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::EndLevelFunctionalityUnlock>() && m_EndLevelButton)
        m_EndLevelButton->SetActive(false);
    // A notifying set would call the toggle handlers and write the value just read straight back
    // to the settings.
    if (m_ToggleMusic) m_ToggleMusic->SetIsOnWithoutNotify(Settings().MusicEnabled());
    if (m_ToggleSFX) m_ToggleSFX->SetIsOnWithoutNotify(Settings().SFXEnabled());
    // The silent sets above skip the knob listener, so each knob is matched to its switch by hand.
    // The lookup uses the names given in Switch and goes through "On" first, because the grey
    // track has a child called "Knob" too.
    for (Toggle* toggle : {m_ToggleMusic.Get(), m_ToggleSFX.Get()})
        if (toggle)
            if (auto* knob = toggle->Owner().FindChild("On"))
                if (auto* onKnob = knob->FindChild("Knob")) onKnob->SetActive(toggle->IsOn());
}

void PauseView::OnViewLoaded(const PauseViewModel& model) {
    // The level may be null, and its name is then left out: number 12 gives "Lvl 12 - ". The
    // header below needs only the number.
    if (Build::BuildSettings::DevelopmentBuild() && m_DebugTitle)
        m_DebugTitle->SetText("Lvl " + std::to_string(model.LevelNumber) + " - " + (model.Level ? model.Level->Name() : ""));
    if (m_ViewHeader) m_ViewHeader->SetText("Level " + std::to_string(model.LevelNumber));
}

void PauseView::Raise(const PauseViewEvent& event) {
    // A second press while the popup is closing raises nothing, so the caller gets at most one of
    // the three outcomes. An unset event is skipped, but the popup still closes.
    if (Closing()) return;
    if (event) event();
    Close();
}

void PauseView::UIEvent_OnLevelWinButtonPress() { Raise(OnWantsWin); }
void PauseView::UIEvent_OnLevelLoseButtonPress() { Raise(OnWantsLose); }
void PauseView::UIEvent_OnLevelQuitButtonPress() { Raise(OnWantsQuit); }

void PauseView::UIEvent_OnMusicToggled(bool value) {
    // Read before the setter, which would otherwise make the old and new values equal and hide the
    // change from off to on.
    const bool wasOn = Settings().MusicEnabled();
    Settings().SetMusicEnabled(value);
    if (!wasOn && value) {
        try {
            // Only a change from off to on starts the game music; setting on again while it is on
            // does not restart it. A failure to fetch or start the cue is logged and goes no
            // further, and the setting written above stays on.
            Audio::AudioCueProvider::FetchCue<Audio::MusicCueGame>().Invoke();
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[PauseView] game music not restarted: ") + e.what());
        }
    }
}

// Sound effects need no restart as the music does, so storing the value is enough here.
void PauseView::UIEvent_OnSFXToggled(bool value) { Settings().SetSFXEnabled(value); }

} // namespace Velmora::UI
