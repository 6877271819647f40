#include "Code/LevelEditor/LevelEditorStatusBar.h"

#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/UI/Views/Temporary/TemporaryViewKit.h"

namespace Velmora::LevelEditor {

namespace Kit = UI::Temporary::Kit;

LevelEditorStatusBar* LevelEditorStatusBar::Build() {
    Engine::UI::Canvas* canvas = Kit::RootCanvas("LevelEditor Status", 5);
    auto* root = canvas->Owner().GetComponent<Engine::UI::RectTransform>();
    auto* bar = Kit::Box("Bar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, 190});
    Kit::Panel(bar, Kit::INK, 28, true);
    auto* title = Kit::Box("Title", bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-60, 70});
    auto* detail = Kit::Box("Detail", bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {-60, 90});
    auto* status = canvas->Owner().AddComponent<LevelEditorStatusBar>();
    status->m_Title.Reset(Kit::Text(title, "Level editor", 46, Engine::Color::White(), Engine::UI::TextAnchor::MiddleLeft, true));
    status->m_Detail.Reset(Kit::Text(detail, "", 26, Kit::P::ACCENT_CREAM, Engine::UI::TextAnchor::MiddleLeft));
    return status;
}

void LevelEditorStatusBar::OnStart() {
    LevelEditorApplication::OnLevelLoaded.AddKeyed(this, [this](const auto&) { Render(); });
    Render();
}

// The event is static and outlives the editor scene: the handler goes with this bar.
void LevelEditorStatusBar::OnDestroy() { LevelEditorApplication::OnLevelLoaded.RemoveAll(this); }

void LevelEditorStatusBar::OnUpdate() {
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app) return;
    const int board = app->Board() ? app->Board()->CardCount() : 0;
    const int rack = app->Rack() ? app->Rack()->CardCount() : 0;
    if (board != m_Board || rack != m_Rack) Render();
}

void LevelEditorStatusBar::Render() {
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app) return;
    m_Board = app->Board() ? app->Board()->CardCount() : 0;
    m_Rack = app->Rack() ? app->Rack()->CardCount() : 0;
    const auto& level = app->LevelTarget();
    std::string name = level ? (level->Name().empty() ? std::string("(unnamed)") : level->Name()) : std::string("no level");
    if (app->PackagedLevelIndex() >= 0) name += "  \xC2\xB7  main level " + std::to_string(app->PackagedLevelIndex() + 1);
    if (auto* t = m_Title.Get()) t->SetText(name);
    if (auto* d = m_Detail.Get())
        d->SetText(std::to_string(m_Board) + " board cards, " + std::to_string(m_Rack) +
                   " rack cards\nPgUp/PgDn level  \xC2\xB7  Ctrl+S save  \xC2\xB7  Ctrl+N new  \xC2\xB7  Ctrl+Z undo  \xC2\xB7  F5 play");
}

} // namespace Velmora::LevelEditor
