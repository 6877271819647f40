#include "Code/LevelEditor/LevelEditorStatusBar.h"

#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/Scene.h"

namespace Velmora::LevelEditor {

namespace Kit = UI::ViewKit;

namespace {
// The bar's slate: dark enough for cream text over any part of the editor's table.
constexpr Engine::Color BAR_INK = Engine::Color::RGBA8(44, 52, 60);
} // namespace

LevelEditorStatusBar* LevelEditorStatusBar::Build() {
    Engine::UI::Canvas* canvas = Kit::RootCanvas("LevelEditor Status", 5);
    auto* root = canvas->Owner().GetComponent<Engine::UI::RectTransform>();
    auto* bar = Kit::Box("Bar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 56});
    Kit::Panel(bar, BAR_INK, 22, true);
    auto* detail = Kit::Box("Detail", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, 0});
    auto* status = canvas->Owner().AddComponent<LevelEditorStatusBar>();
    status->m_Detail.Reset(Kit::Text(detail, "", 22, Graphics::Palette::ACCENT_CREAM, Engine::UI::TextAnchor::MiddleCenter));
    return status;
}

void LevelEditorStatusBar::OnStart() {
    LevelEditorApplication::OnLevelLoaded.AddKeyed(this, [this](const auto&) { Render(); });
    Render();
}

// The event is static and outlives the editor scene: the handler goes with this bar.
void LevelEditorStatusBar::OnDestroy() { LevelEditorApplication::OnLevelLoaded.RemoveAll(this); }

// The main view shows the level's name and counts; the bar keeps the keys, and which packaged level this is.
void LevelEditorStatusBar::Render() {
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app) return;
    if (!m_Notice.empty()) {
        if (auto* d = m_Detail.Get()) d->SetText(m_Notice);
        return;
    }
    std::string text = "PgUp/PgDn level \xC2\xB7 Ctrl+S save \xC2\xB7 Ctrl+N new \xC2\xB7 Ctrl+Z undo \xC2\xB7 F5 play";
    if (app->PackagedLevelIndex() >= 0) text = "main level " + std::to_string(app->PackagedLevelIndex() + 1) + " \xC2\xB7 " + text;
    if (auto* d = m_Detail.Get()) d->SetText(text);
}

void LevelEditorStatusBar::Notify(const std::string& message) {
    auto* bar = Engine::SceneManager::FindComponent<LevelEditorStatusBar>();
    if (!bar) return;
    bar->m_Notice = message;
    bar->Render();
    bar->StartCoroutine(bar->NoticeRoutine(++bar->m_NoticeSerial));
}

Engine::Coroutine LevelEditorStatusBar::NoticeRoutine(int serial) {
    co_await Engine::WaitSeconds{NOTICE_SECONDS};
    // A later notice has its own time.
    if (serial != m_NoticeSerial) co_return;
    m_Notice.clear();
    Render();
}

} // namespace Velmora::LevelEditor
