#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardSuitPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

namespace {
struct Face {
    Game::CardSuit Value;
    const char* Name;
    const char* Caption;
    Engine::Color Ink;
};
constexpr Engine::Color RED = Engine::Color::RGBA8(200, 40, 48), BLACK = Engine::Color::RGBA8(28, 30, 40);
const Face FACES[] = {
    {Game::CardSuit::Clubs, "Clubs", "\xE2\x99\xA3", BLACK}, {Game::CardSuit::Hearts, "Hearts", "\xE2\x99\xA5", RED}, {Game::CardSuit::Spades, "Spades", "\xE2\x99\xA0", BLACK}, {Game::CardSuit::Diamonds, "Diamonds", "\xE2\x99\xA6", RED},
};
} // namespace

LevelEditorCardInspectorCardSuitPropertyDrawer* LevelEditorCardInspectorCardSuitPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    auto* row = EditorKit::Box("PropertyDrawer<CardSuit>", &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().AddComponent<LevelEditorCardInspectorCardSuitPropertyDrawer>();
    drawer->BuildRow(*row);
    Engine::Handle<LevelEditorCardInspectorCardSuitPropertyDrawer> self(drawer);
    constexpr int count = static_cast<int>(sizeof FACES / sizeof FACES[0]);
    constexpr float share = 1.0f / count;
    for (int i = 0; i < count; ++i) {
        const Face& face = FACES[i];
        auto* box = EditorKit::Box(face.Name, drawer->ControlArea(), {share * i, 0}, {share * (i + 1), 1}, {0.5f, 0.5f}, {}, {-8, 0});
        auto* background = EditorKit::Panel(box, drawer->m_ButtonColorDefault, 8, false);
        auto* button = box->Owner().AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(background);
        EditorKit::Text(EditorKit::Stretch("Caption", box), face.Caption, 26, face.Ink, Engine::UI::TextAnchor::MiddleCenter, true);
        const Game::CardSuit value = face.Value;
        const auto id = button->onClick.Add([self, value] {
            if (auto* d = self.Get()) d->OnButton(value);
        });
        drawer->m_Buttons.push_back({value, Engine::Handle<Engine::UI::Button>(button), id});
    }
    return drawer;
}

void LevelEditorCardInspectorCardSuitPropertyDrawer::OnDisable() {
    for (auto& choice : m_Buttons)
        if (auto* button = choice.Button.Get()) button->onClick.Remove(choice.Listener);
    m_Buttons.clear();
}

Engine::UI::Button* LevelEditorCardInspectorCardSuitPropertyDrawer::ButtonFor(Game::CardSuit value) const {
    for (const auto& choice : m_Buttons)
        if (choice.Value == value) return choice.Button.Get();
    return nullptr;
}

void LevelEditorCardInspectorCardSuitPropertyDrawer::Paint(Engine::UI::Button* button, Engine::Color color) {
    if (!button) return;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(button->TargetGraphic())) image->SetColor(color);
}

bool LevelEditorCardInspectorCardSuitPropertyDrawer::ValidateData(const CardFieldValue& data) {
    const auto* value = std::get_if<Game::CardSuit>(&data);
    if (!value) return false;
    for (const auto& choice : m_Buttons) Paint(choice.Button.Get(), m_ButtonColorDefault);
    m_ButtonCurrent.Reset(ButtonFor(*value));
    Paint(m_ButtonCurrent.Get(), m_ButtonColorSelected);
    return true;
}

void LevelEditorCardInspectorCardSuitPropertyDrawer::OnButton(Game::CardSuit value) {
    Engine::UI::Button* clicked = ButtonFor(value);
    if (!clicked || clicked == m_ButtonCurrent.Get()) return;
    Apply(value);
    Paint(m_ButtonCurrent.Get(), m_ButtonColorDefault);
    m_ButtonCurrent.Reset(clicked);
    Paint(clicked, m_ButtonColorSelected);
}

} // namespace Velmora::LevelEditor
