/*
 * Builds the popup that explains the streak rewards: a title, three tier rows, a note on how the
 * streak is lost and an OK button. All of it is fixed text and pictures laid out once in
 * BuildTemplate, so no campaign is needed to show it. The only control path is the OK button,
 * which closes the view.
 */
#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationView.h"

#include "Code/Campaigns/HelpingHand/Views/HelpingHandArt.h"
#include "Code/Campaigns/HelpingHand/Views/HelpingHandInformationViewAnimator.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Views/DialogTemplate.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

HelpingHandInformationView* HelpingHandInformationView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::MakeWith<Animation::HelpingHandInformationViewAnimator>(root, {900, 1300});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-100, 100});
    ViewKit::Text(title, "Helping Hand", 70, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    // Row texts are matched to tiers by position: entry 0 describes tier 1, so the order here must
    // follow the card pictures.
    const struct {
        const char* wins;
        const char* gift;
    } rows[] = {{"1 win in a row", "1 extra card in your rack"},
                {"2 wins in a row", "2 extra cards in your rack"},
                {"3 wins in a row", "2 extra cards and a wild card"}};
    for (int i = 0; i < 3; ++i) {
        // Rows hang from the panel's top at -190, -440 and -690; at 230 high, the step of 250
        // leaves a gap of 20 between them.
        auto* row = ViewKit::Box("Tier", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -190.0f - 250.0f * i}, {-100, 230});
        ViewKit::Panel(row, Palette::PANEL_SHADE, 30, false)->SetRaycastTarget(false);
        auto* cardBox = ViewKit::Box("CardBox", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 0}, {150, 210});
        HelpingHandArt::TierCardPicture(cardBox, "Card", i + 1, {0, 0}, 200);
        ViewKit::Text(ViewKit::Box("Wins", row, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {200, 34}, {-220, 60}), rows[i].wins, 42,
                      Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleLeft, true);
        ViewKit::Text(ViewKit::Box("Gift", row, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {200, -30}, {-220, 60}), rows[i].gift, 36,
                      Palette::TEXT_DARK, TextAnchor::MiddleLeft);
    }
    auto* note = ViewKit::Box("Note", t.panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 220}, {-120, 110});
    ViewKit::Text(note, "Losing or leaving a level\nstarts the streak again.", 38, Palette::TEXT_MUTED);
    // Added before the OK button is wired, since the click binding needs the view as its target.
    auto* view = root.AddComponent<HelpingHandInformationView>();
    auto* ok = ViewKit::Box("OkButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {420, 130});
    ViewKit::OnClick(ViewKit::PillButton(ok, "OK", Palette::BUTTON_GREEN, 56), view, &HelpingHandInformationView::UIEvent_OnClosePressed);
    return view;
}

} // namespace Velmora::UI
