/*
 * Builds the popup that explains the tournament in three illustrated steps, and fills in the
 * configured numbers when it opens. BuildTemplate lays it out with general wording and keeps the
 * label of the qualification step, so that OnPrepareView can replace its text. The same
 * preparation makes a standings, results or introduction popup in the stack play its exit
 * animation, and hooks the closing of this view to bring that popup back.
 */
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentInformationView.h"

#include "Code/Campaigns/StreakTournament/Views/StreakTournamentIntroductionView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentResultsView.h"
#include "Code/Campaigns/StreakTournament/Views/StreakTournamentStandingsView.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentArt.h"
#include "Code/Campaigns/StreakTournament/Views/TournamentDialog.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

StreakTournamentInformationView* StreakTournamentInformationView::BuildTemplate(Engine::SceneObject& root) {
    TournamentDialog d = TournamentDialog::Make(root, {900, 1200}, "How it works");
    root.AddComponent<UIViewAnimator>();
    auto* view = root.AddComponent<StreakTournamentInformationView>();
    // The qualification wording is general because OnPrepareView writes the configured points and
    // minutes over it.
    const struct {
        const char* icon;
        const char* text;
    } steps[] = {{"tournament_points", "Clear cards in a row: every card of a streak scores its place in it (1, 2, 3, ...)."},
                 {"lives_unlimited", "Collect enough points to qualify and win unlimited lives for a while."},
                 {"gift_gold", "Climb the standings before the time runs out. The best ranks win gifts!"}};
    float y = -60;
    // The rows hang from the top, so y runs downwards: -60, -310, -560. Each is 220 high, which
    // leaves a gap of 30.
    for (const auto& step : steps) {
        auto* row = ViewKit::Box("Step", d.body, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-80, 220});
        ViewKit::Panel(row, Palette::PANEL_SHADE, 36, false)->SetRaycastTarget(false);
        ViewKit::Picture(ViewKit::Box("Icon", row, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {110, 0}, {150, 150}), TournamentArt::Sprite(step.icon));
        auto* text = ViewKit::Box("Text", row, {0, 0}, {1, 1}, {0, 0.5f}, {210, 0}, {-240, -20});
        Label* label = ViewKit::Text(text, step.text, 38, Palette::TEXT_DARK, TextAnchor::MiddleLeft);
        label->SetWordWrapping(true);
        label->SetRaycastTarget(false);
        // The row is recognised by its icon name, compared by content. If the icon changes in the
        // table but not here, the handle stays empty and OnPrepareView leaves the general text in
        // place.
        if (std::string(step.icon) == "lives_unlimited") view->m_QualificationLabel = label;
        y -= 250;
    }
    auto* ok = ViewKit::Box("CloseButton", d.body, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {400, 120});
    ViewKit::OnClick(ViewKit::PillButton(ok, "Got it", Palette::BUTTON_GREEN, 50), view, &StreakTournamentInformationView::UIEvent_OnClosePressed);
    return view;
}

namespace {

// The tournament popup under the explanation steps aside (its exit animation) and comes back (its entry
// animation) when the explanation closes.
template <class T>
void GiveWay(StreakTournamentInformationView& info) {
    T* view = nullptr;
    // A popup that is absent or already closing is left alone, and nothing is hooked to the
    // explanation's closing.
    if (!UIViewController::HasViewInStack<T>(view) || !view || view->Closing()) return;
    auto* animator = view->Owner().template GetComponent<UIViewAnimator>();
    if (!animator) return;
    animator->PlayAnimation(UIViewAnimator::DefaultExitAnimationName);
    // The popup may be gone before the explanation closes, so the callback holds handles and
    // checks them instead of keeping raw pointers.
    Engine::Handle<UIViewAnimator> handle(animator);
    Engine::Handle<T> owner(view);
    info.OnClose().Add([handle, owner](UIView*) {
        if (auto* a = handle.Get(); a && owner && !owner->Closing()) a->PlayAnimation(UIViewAnimator::DefaultEntryAnimationName);
    });
}

} // namespace

void StreakTournamentInformationView::OnPrepareView() {
    if (auto* label = m_QualificationLabel.Get()) {
        const auto& config = Data::Campaign::StreakTournamentCampaign::CampaignConfig();
        label->SetText("Collect " + std::to_string(config.QualificationRequirement()) + " points to qualify and win " +
                       std::to_string(config.QualificationPayoutUnlimitedLivesAmount()) + " minutes of unlimited lives.");
    }
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<StreakTournamentInformationView>(this);
    // Each call does nothing when its popup is not in the stack, so the explanation need not know
    // which one opened it.
    GiveWay<StreakTournamentStandingsView>(*this);
    GiveWay<StreakTournamentResultsView>(*this);
    GiveWay<StreakTournamentIntroductionView>(*this);
}

} // namespace Velmora::UI
