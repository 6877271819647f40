/*
 * Runs the leave-level dialog, from its layout to the answer it gives the caller. The model
 * supplies the coin loss and the providers of further losses, while the lives data decides whether
 * the life is shown as a cost. One flag, set on loading from the provider list, decides whether a
 * confirm opens the second stage or answers. Answers go out through the two callbacks, which the
 * caller sets through OnConfirm and OnDismiss, and the view closes after either.
 */
#include "Code/UI/Views/GameQuitConfirmationView.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameQuitConfirmationView_Components/GameQuitConfirmationViewAnimator.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

GameQuitConfirmationView* GameQuitConfirmationView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    auto* panel = ViewKit::Centred("Panel", rt, {0, 0}, {900, 900});
    ViewKit::Panel(panel, Palette::PANEL, 48, true);
    auto* rule = ViewKit::Box("Rule", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -58}, {140, 10});
    ViewKit::Panel(rule, Palette::ACCENT_GOLD, 5, false)->SetRaycastTarget(false);
    ViewKit::AddDialogAnimation(root, *group, "Panel");
    auto* animator = root.AddComponent<Animation::GameQuitConfirmationViewAnimator>();
    // The animator is given the panel here and the second-stage content further down; opening that
    // stage means showing the one and growing the other.
    animator->m_Panel = panel;
    auto* view = root.AddComponent<GameQuitConfirmationView>();

    ViewKit::Text(ViewKit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-100, 100}), "Leave level?", 68,
                  Palette::TEXT_DARK, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    auto* description = ViewKit::Box("Description", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-140, 130});
    view->m_LabelDescription = ViewKit::Text(description, "", 42, Palette::TEXT_MUTED);
    view->m_LabelDescription->SetRaycastTarget(false);

    // What leaving costs: the coins not won and the life.
    auto* losses = ViewKit::Box("Losses", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {-120, 170});
    // The row is split at 62%: it is 900 - 120 = 780 wide, so the coins get about 484 and the life
    // about 296, each less 20 for the gap.
    auto* coins = ViewKit::Box("Coins", losses, {0, 0}, {0.62f, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    ViewKit::Panel(coins, Palette::PANEL_SHADE, 36, false)->SetRaycastTarget(false);
    ViewKit::Picture(ViewKit::Box("Icon", coins, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {75, 10}, {90, 90}),
         Graphics::UIParticleIcons::Sprite("particle.Coin"));
    auto* coinValue = ViewKit::Box("Value", coins, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {60, 24}, {-140, 80});
    // The zero is a placeholder that loading replaces with the model's coin loss.
    view->m_CoinLabel = ViewKit::Text(coinValue, "0", 60, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleCenter, true);
    view->m_CoinLabel->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Caption", coins, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {60, -40}, {-140, 50}), "coins not won", 32,
                  Palette::TEXT_MUTED)
        ->SetRaycastTarget(false);
    auto* life = ViewKit::Box("Life", losses, {0.62f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    ViewKit::Panel(life, Palette::PANEL_SHADE, 36, false)->SetRaycastTarget(false);
    ViewKit::Picture(ViewKit::Box("Icon", life, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 20}, {84, 84}),
         UiShapes::Icon(IconKind::Heart, 84, Palette::GLYPH_RED));
    ViewKit::Text(ViewKit::Box("Value", life, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {110, 80}), "-1", 56,
                  Palette::GLYPH_RED, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Caption", life, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -40}, {0, 50}), "life", 32,
                  Palette::TEXT_MUTED)
        ->SetRaycastTarget(false);
    // Kept so that the whole life box, with its icon, value and caption, can be hidden in one call
    // when lives are unlimited.
    view->m_LifeWidget = &life->Owner();

    // The second stage: the other progress that would be lost.
    auto* popup = ViewKit::Box("ProgressLoss", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -560}, {-120, 330});
    ViewKit::Text(ViewKit::Box("Header", popup, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}), "You will also lose", 40,
                  Palette::TEXT_DARK, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    auto* grid = ViewKit::Box("Widgets", popup, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -30}, {0, -60});
    auto* layout = grid->Owner().AddComponent<GridLayoutGroup>();
    // Two cells and their gap take 2 * 360 + 20 = 740, which fits the 780 width of the area.
    layout->cellSize = {360, 240};
    layout->spacing = {20, 20};
    view->m_PopupWidgetsParent = grid;
    animator->m_PopupContent = popup;
    // Hidden until the first confirm. The area begins 560 below the panel's top, and in the 900
    // high panel the upper button's top edge is there too (900 - 200 - 140 = 560). The panel has
    // to grow for both to fit; the buttons are anchored to its bottom edge and move down with it.
    popup->Owner().SetActive(false);

    // Keep playing sits where the thumb rests; leaving needs a reach.
    auto* dismiss = ViewKit::Box("DismissButton", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {620, 140});
    ViewKit::OnClick(ViewKit::PillButton(dismiss, "Keep playing", Palette::BUTTON_GREEN, 50), view,
                     &GameQuitConfirmationView::UIEvent_OnDismissButtonPress);
    auto* confirm = ViewKit::Box("ConfirmButton", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {460, 110});
    ViewKit::OnClick(ViewKit::PillButton(confirm, "Leave", Palette::ACCENT_CORAL, 44), view,
                     &GameQuitConfirmationView::UIEvent_OnConfirmButtonPress);
    return view;
}

GameQuitConfirmationView* GameQuitConfirmationView::Create(QuitConfirmationViewModel model) {
    return UIViewController::CreateView<GameQuitConfirmationView, QuitConfirmationViewModel>(std::move(model));
}

void GameQuitConfirmationView::OnPrepareView() {
    auto* animator = Owner().GetComponent<Animation::GameQuitConfirmationViewAnimator>();
    // The animator is what opens the second stage, so a template without it is refused at once,
    // not at the first confirm.
    if (!animator) throw std::runtime_error(NO_ANIMATOR_ERROR);
    m_ViewAnimator.Reset(animator);
    // Read once, so the life box and the description always agree on whether a life is at stake.
    const bool unlimited = Data::DataSource::OfType<Data::LivesData>().LivesInfinity();
    if (unlimited && m_LifeWidget) m_LifeWidget->SetActive(false);
    if (m_LabelDescription) m_LabelDescription->SetText(unlimited ? m_DescriptionTextWithoutLives : m_DescriptionTextFull);
}

void GameQuitConfirmationView::OnViewLoaded(const QuitConfirmationViewModel& model) {
    // An empty provider list means a single stage, where the first confirm already answers.
    m_PopupApplicable = !model.LossWidgetProviders.empty();
    // The widgets are made in list order while their area is still hidden, so they are ready when
    // the second stage opens. Null providers are skipped.
    if (m_PopupApplicable && m_PopupWidgetsParent)
        for (auto* provider : model.LossWidgetProviders)
            if (provider) provider->CreateWidget(m_PopupWidgetsParent->Owner());
    if (m_CoinLabel) m_CoinLabel->SetText(std::to_string(model.CoinLoss));
}

void GameQuitConfirmationView::UIEvent_OnConfirmButtonPress() {
    // A tap that arrives while the view is closing is dropped, so the answer isn't given twice.
    if (Closing()) return;
    if (!m_PopupApplicable) {
        // The callback runs before Close, and an unset one is skipped, so the dialog still goes
        // away.
        if (m_OnConfirm) m_OnConfirm();
        Close();
        return;
    }
    if (auto* animator = m_ViewAnimator.Get()) animator->AnimatePopupOpen();
    // Clearing the flag turns the next confirm into the answer. With one provider, the first press
    // opens the second stage and returns here, and the second press calls the callback and closes.
    m_PopupApplicable = false;
}

// Doesn't look at the stage flag, so one press is enough whether or not the further losses are
// showing.
void GameQuitConfirmationView::UIEvent_OnDismissButtonPress() {
    if (Closing()) return;
    if (m_OnDismiss) m_OnDismiss();
    Close();
}

} // namespace Velmora::UI
