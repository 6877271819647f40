/*
 * Builds the frame shared by the tournament's popups and the progress bar used for qualification.
 * Make assembles the frame on a given root and returns plain pointers to its parts, so that a view
 * can put its content into the body. The bar is built empty; Show then sets its fill and count and
 * can be called again whenever the values change.
 */
#include "Code/Campaigns/StreakTournament/Views/TournamentDialog.h"

#include <algorithm>

#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Graphics/Palette.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

TournamentDialog TournamentDialog::Make(Engine::SceneObject& root, Engine::Vector2 panelSize, const std::string& title) {
    TournamentDialog d;
    d.root = ViewKit::FullScreenRoot(root);
    // Created before the dialog animation at the end, which needs it.
    d.group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(d.root);
    d.panel = ViewKit::Centred("Panel", d.root, {0, 0}, panelSize);
    ViewKit::Panel(d.panel, Palette::PANEL, 48, true);
    auto* header = ViewKit::Box("Header", d.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 190});
    ViewKit::Panel(header, Palette::ACCENT_CORAL, 48, false)->SetRaycastTarget(false);
    ViewKit::Picture(ViewKit::Box("Trophy", header, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 10}, {170, 170}),
                     TournamentArt::Sprite("tournament_trophy"));
    ViewKit::Text(ViewKit::Box("Title", header, {0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {-80, 80}), title, 62, Engine::Color::White(),
                  TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    // Stretched over the panel from the bottom and shortened by the header's 190: a panel 1000
    // high leaves a body of 810.
    d.body = ViewKit::Box("Body", d.panel, {0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -190});
    // The string repeats the name given to the panel box above; keep the two alike.
    ViewKit::AddDialogAnimation(root, *d.group, "Panel");
    return d;
}

TournamentProgressBar* TournamentProgressBar::Build(RectTransform& parent, Engine::Vector2 position, float width) {
    auto* track = ViewKit::Box("QualificationBar", &parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, {width, 70});
    ViewKit::Panel(track, Palette::TEXT_MUTED, 35, false)->SetRaycastTarget(false);
    // Anchored to the track's left edge with no width, so it grows to the right as Show widens it.
    auto* fill = ViewKit::Box("Fill", track, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    ViewKit::Panel(fill, Palette::BUTTON_GREEN, 35, false)->SetRaycastTarget(false);
    auto* text = ViewKit::Box("Count", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Label* label = ViewKit::Text(text, "", 40, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    auto* bar = track->Owner().AddComponent<TournamentProgressBar>();
    bar->m_FillRect = fill;
    bar->m_Label = label;
    bar->m_Width = width;
    return bar;
}

// With a width of 600, 3 of 4 gives a fill 450 wide. m_Fill keeps the unclamped ratio, so 5 of 4
// reads 1.25 while the drawn bar stops at 600. A requirement of zero or less counts as full and
// avoids the division.
void TournamentProgressBar::Show(float value, int label, int requirement) {
    m_Fill = requirement > 0 ? value / static_cast<float>(requirement) : 1.0f;
    if (auto* fill = m_FillRect.Get()) fill->SetSizeDelta({m_Width * std::clamp(m_Fill, 0.0f, 1.0f), 0});
    if (auto* text = m_Label.Get()) text->SetText(std::to_string(label) + "/" + std::to_string(requirement));
}

// The fallback is static because the caller receives a reference that must outlive this call.
const std::string& TournamentProgressBar::Text() const {
    static const std::string empty;
    return m_Label ? m_Label->Text() : empty;
}

} // namespace Velmora::UI
