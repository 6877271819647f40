/*
 * Fills in, runs and builds the popup that starts a level. BuildTemplate creates the objects and
 * stores their handles and the three difficulty looks on the view. OnPrepareView then ties the
 * selectors to their booster banks, and OnViewLoaded paints the model's level, look and coins and
 * decides which selectors can be used, reading the banks tied before. From there the buttons drive
 * it: Play spends the selected boosters and reports through OnReady, while Close reports OnCancel.
 * Both consult m_Transitioning, so one view does not report a cancel after a start.
 */
#include "Code/UI/Views/LevelSetupView.h"

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/BoosterIntroductionView.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Data::BoosterType;
namespace Palette = Graphics::Palette;

// The context the level will be played in: a main-track set-up past the last main level opens a bonus
// level, which is played (and paid) as end of content. The analytics' active context cannot tell: it is
// that of the last level played, and after a start that of none.
Services::GameSessionContext LevelSetupView::PricingContext(const LevelSetupViewModel& model) {
    if (model.LevelContext == Services::GameSessionContext::main && Data::LevelProvider::IsBonus())
        return Services::GameSessionContext::end_of_content;
    // Other contexts are priced as they stand, even while the main track is at a bonus level.
    return model.LevelContext;
}

// The word follows the same test as PricingContext: number 12 reads "Bonus 12" for a main-track
// model at a bonus level and "Level 12" otherwise. The number itself comes straight from the
// model.
std::string LevelSetupView::HeaderText(const LevelSetupViewModel& model) {
    const bool bonus = model.LevelContext == Services::GameSessionContext::main && Data::LevelProvider::IsBonus();
    return std::string(bonus ? "Bonus" : "Level") + " " + std::to_string(model.LevelNumber);
}

// A multiplier of 1, 0 or less shows the bare word; 3 gives "Rewards" with " x3" on a second line.
std::string LevelSetupView::MultiplierText(int multiplier) {
    return multiplier < 2 ? "Rewards" : "Rewards \n x" + std::to_string(multiplier);
}

// Returns a reference to one of the view's own looks, filled by Build, so it must not be kept
// longer than the view. A value other than Hard and SuperHard gets the normal look.
const LevelSetupView::DifficultyRenderState& LevelSetupView::RenderStateForDifficulty(Data::LevelDifficulty difficulty) const {
    switch (difficulty) {
    case Data::LevelDifficulty::SuperHard: return m_RenderStateSuperHard;
    case Data::LevelDifficulty::Hard: return m_RenderStateHard;
    default: return m_RenderStateNormal;
    }
}

// The handles are resolved at each call and an entry may be null, so callers check every selector
// before using it.
std::array<LevelSetupView::Selector*, 3> LevelSetupView::Selectors() const {
    return {m_BoosterSelectTornado.Get(), m_BoosterSelectThreeWildcards.Get(), m_BoosterSelectWindmill.Get()};
}

// Gives each selector its booster type and bank, and the purchase view to open when it runs out.
// OnViewLoaded and Play read that type and bank back from the selectors, so this has to come
// before them.
void LevelSetupView::OnPrepareView() {
    HubView* hub = nullptr;
    // When the hub is in the view stack, it is offered a view-space override for this set-up.
    // Without a hub nothing has to make room.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<LevelSetupView>(this);

    // One row for each booster. The purchase member points to an instance of
    // CreateBoosterPurchaseView; the instances share one signature, so a single loop can wire
    // three different purchase views.
    struct Wiring {
        Selector* selector;
        BoosterType type;
        Data::BoosterConsumableBank* bank;
        void (LevelSetupView::*purchase)(Selector*);
    };
    // The tornado selector stands for BoosterType::ClearFaceUps. Type, bank and purchase view in a
    // row must belong to the same booster, or a press would spend or sell another one.
    const Wiring wiring[] = {
        {m_BoosterSelectTornado.Get(), BoosterType::ClearFaceUps, &Data::ConsumableHandler::Fetch<Data::ClearFaceupsBoosterConsumable>(),
         &LevelSetupView::CreateBoosterPurchaseView<TornadoBoosterPurchaseView>},
        {m_BoosterSelectThreeWildcards.Get(), BoosterType::ThreeWildcards,
         &Data::ConsumableHandler::Fetch<Data::ThreeWildCardsBoosterConsumable>(),
         &LevelSetupView::CreateBoosterPurchaseView<ThreeWildcardsBoosterPurchaseView>},
        {m_BoosterSelectWindmill.Get(), BoosterType::Windmill, &Data::ConsumableHandler::Fetch<Data::WindmillBoosterConsumable>(),
         &LevelSetupView::CreateBoosterPurchaseView<WindmillBoosterPurchaseView>},
    };
    for (const Wiring& w : wiring) {
        if (!w.selector) continue;
        w.selector->ProvideBoosterConsumableData(w.type, w.bank);
        // Copied out because the table is local to this method, while the handler runs later, when
        // the row no longer exists.
        auto purchase = w.purchase;
        w.selector->OnBoosterEmpty.AddKeyed(this, [this, purchase](Selector* s) { (this->*purchase)(s); });
        // A first state from the bank alone. OnViewLoaded sets it again, taking the booster
        // introduction and the level's own limits into account.
        w.selector->SetAvailable(w.bank && w.bank->Available());
    }
}

// Paints the difficulty's look, then the rewards, then settles the selectors. Parts are looked up
// through handles and skipped when absent, so a template may leave some of them out.
void LevelSetupView::OnViewLoaded(const LevelSetupViewModel& model) {
    if (Label* header = m_HeaderLabel.Get()) header->SetText(HeaderText(model));

    const DifficultyRenderState& look = RenderStateForDifficulty(model.Difficulty);
    if (Image* panel = m_ImagePanel.Get()) panel->SetColor(look.PanelColor);
    if (Image* header = m_ImageHeader.Get()) header->SetColor(look.HeaderColor);
    // The whole badge goes when its text is empty, as in the normal look; its label then keeps the
    // old text, unseen.
    if (auto* badge = m_BadgeLayout.Get()) badge->SetActive(!look.BadgeText.empty());
    if (Label* badge = m_BadgeLabel.Get(); badge && !look.BadgeText.empty()) badge->SetText(look.BadgeText);
    if (Label* description = m_DescriptionLabel.Get()) description->SetText(look.DescriptionText);
    // The frame's colour is applied only when the look shows the frame, so the colour in the
    // normal look has no effect.
    if (Image* frame = m_ImagePlayButtonFrame.Get()) {
        frame->SetEnabled(look.PlayButtonFrame);
        if (look.PlayButtonFrame) frame->SetColor(look.PlayButtonFrameColor);
    }
    for (auto& label : m_PrimaryLabels)
        if (label) label->SetColor(look.FontPrimary);
    for (auto& label : m_SecondaryLabels)
        if (label) label->SetColor(look.FontSecondary);
    if (Image* title = m_ImageTitleBackground.Get()) title->SetColor(look.FontBackground);

    if (Label* multiplier = m_RewardsMultiplierLabel.Get()) multiplier->SetText(MultiplierText(model.RewardMultiplier));
    if (auto* preview = m_RewardsPreview.Get()) preview->SetMultiplier(model.RewardMultiplier);
    // The total is worked out from the level number, the multiplier and the pricing context, so a
    // bonus level shows the end-of-content payout. The "x " before it marks an amount of coins,
    // not the reward multiplier.
    if (Label* coins = m_CoinPayoutLabel.Get())
        coins->SetText("x " + std::to_string(Game::LevelCompletePayoutTotalProvider(model.LevelNumber, model.RewardMultiplier,
                                                                                    PricingContext(model))
                                                 .Total()));

    // Set while the boosters have not been introduced and cannot be introduced now. It overrides
    // both the banks and the level's limits below.
    bool lockAll = false;
    if (Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::BoostersIntroduced>() ==
        Data::Progression::ProgressionTagStatus::Unreached) {
        // The introduction needs the boosters unlocked and the hub in the stack. With just one of
        // the two, the tag stays unreached, the selectors are locked, and a later opening tries
        // again.
        const bool unlocked = Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::BoostersFunctionalityUnlock>();
        if (unlocked && UIViewController::HasViewInStack<HubView>()) {
            // The gift goes in before the loop below reads the banks, so the selectors' state
            // already takes it into account.
            for (Selector* s : Selectors())
                if (s && s->BoosterBank()) s->BoosterBank()->Deposit("booster_introduction", INTRODUCTION_GIFT);
            // The selectors are passed in the order they stand in the row, left to right, which
            // differs from the order of Selectors().
            BoosterIntroductionView::Create({m_BoosterSelectThreeWildcards.Get(), m_BoosterSelectTornado.Get(), m_BoosterSelectWindmill.Get()});
            // Marks the introduction as done, so the next load skips this branch and the gift is
            // not paid twice.
            Data::ProgressionData::SetProgressionTagStatus<Data::Progression::BoostersIntroduced>(Data::Progression::ProgressionTagStatus::Reached);
        } else {
            // Still locked out: the selectors are switched off even if a bank already holds
            // boosters.
            lockAll = true;
        }
    }
    for (Selector* s : {m_BoosterSelectThreeWildcards.Get(), m_BoosterSelectWindmill.Get(), m_BoosterSelectTornado.Get()}) {
        if (!s) continue;
        if (lockAll) {
            s->SetAvailable(false);
            continue;
        }
        s->SetAvailable(s->BoosterBank() && s->BoosterBank()->Available());
        // The level's limits can only take a booster away. If the model allows ClearFaceUps alone,
        // the tornado keeps the state its bank gave it and the other two are switched off, however
        // full their banks are.
        if (!Data::HasBooster(model.BoosterAvailability, s->BoosterType())) s->SetAvailable(false);
    }
}

// Passes ownership of the icon on to the rewards bubble; without a bubble the icon is dropped.
void LevelSetupView::AddPayoutIcon(std::shared_ptr<Engine::UI::UiSprite> icon) {
    if (auto* preview = m_RewardsPreview.Get()) preview->CreatePayoutEntry(std::move(icon));
}

void LevelSetupView::UIEvent_ToggleRewardsPreview() {
    if (auto* preview = m_RewardsPreview.Get()) preview->UIEvent_TogglePopup();
}

// The checks run before anything is spent: a press without lives or during a start leaves the
// banks untouched. After them come the latch, the withdrawals and the report to the opener, in
// that order.
void LevelSetupView::UIEvent_OnPlay() {
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    // Infinite lives let a count of 0 through; a count of 0 without them opens the out-of-lives
    // popup, and the set-up stays open.
    if (lives.Lives() <= 0 && !lives.LivesInfinity()) {
        CommonViewBuilder::CreateOutOfLivesView();
        return;
    }
    // A curtain already up (a start under way): the press is ignored.
    if (TransitionView::Transitioning() || m_Transitioning) return;
    // Set before spending, so a second press returns above instead of withdrawing again. It is not
    // cleared afterwards, and Close reads it to tell a start from a cancel.
    m_Transitioning = true;
    BoosterType chosen = static_cast<BoosterType>(0);
    // The types are flags joined into one set. With the tornado and the windmill selected, one is
    // withdrawn from each bank and the set is ClearFaceUps | Windmill; with nothing selected it
    // stays 0.
    for (Selector* s : Selectors())
        if (s && s->Selected() && s->BoosterBank()) {
            s->BoosterBank()->Withdraw(1);
            chosen = chosen | s->BoosterType();
        }
    if (OnReady) OnReady(LevelSetupModel{chosen});
}

// Shared by the close button and by whoever removes the view. The cancel is reported before the
// base class closes, while the view is still whole.
void LevelSetupView::Close() {
    // A repeated call ends here, so OnCancel is not reported twice.
    if (Closing()) return;
    StopAllCoroutines();
    // Once Play has been accepted, closing is part of the start and is not a cancel.
    if (!m_Transitioning && OnCancel) OnCancel();
    UIView::Close();
}

// Without the animator the list is empty and the set-up offers nothing to move aside.
std::vector<Engine::Component*> LevelSetupView::ViewSpaceOverrideCandidates() {
    // The set-up makes room through its animator only.
    if (auto* animator = Owner().GetComponent<Animation::LevelSetupViewAnimator>()) return {animator};
    return {};
}

// Returns false when there is no panel. Without an animator the panel is switched directly and the
// result is true; otherwise the result is that of PlayAnimation.
bool LevelSetupView::PlayBoosterInfo(UIViewAnimator* animator, bool open) {
    Engine::SceneObject* panel = m_BoosterInfoPanel.Get();
    if (!panel) return false;
    if (!animator) {
        panel->SetActive(open);
        return true;
    }
    // The panel grows out of its button and shrinks back into it; it stays active, at no size, when closed.
    if (open) panel->SetActive(true);
    return animator->PlayAnimation(open ? Animation::BOOSTER_INFO_OPEN_ANIMATION : Animation::BOOSTER_INFO_CLOSE_ANIMATION);
}

// The panel lies over the selectors, so they stop taking selections and hide their badges while it
// is open. UIEvent_CloseBoosterInfo undoes both, so the two loops must stay matched.
void LevelSetupView::OpenBoosterInfo() {
    PlayBoosterInfo(Owner().GetComponent<Animation::LevelSetupViewAnimator>(), true);
    for (Selector* s : Selectors())
        if (s) {
            s->SetSelectionAvailable(false);
            s->SetBadgeEnabled(false);
        }
}

// Closes the panel alone. The selectors are given back by UIEvent_CloseBoosterInfo, which calls
// this.
void LevelSetupView::CloseBoosterInfo() { PlayBoosterInfo(Owner().GetComponent<Animation::LevelSetupViewAnimator>(), false); }

// Not virtual, unlike CloseBoosterInfo: a derived view can change how the panel closes, and the
// selectors are still released afterwards.
void LevelSetupView::UIEvent_CloseBoosterInfo() {
    CloseBoosterInfo();
    for (Selector* s : Selectors())
        if (s) {
            s->SetSelectionAvailable(true);
            s->SetBadgeEnabled(true);
        }
}

// A template without a widget area leaves the widget where it is.
void LevelSetupView::AddWidget(Engine::UI::RectTransform& widget) {
    if (auto* area = m_WidgetArea.Get()) area->Place(widget);
}

// A null widget, or one whose object has no RectTransform, is ignored.
void LevelSetupView::OnRecievedWidget(LevelSetupViewWidget* widget) {
    if (auto* rt = widget ? widget->Owner().GetComponent<Engine::UI::RectTransform>() : nullptr) AddWidget(*rt);
}

// The view is added first because Build stores handles on it and makes it the buttons' target. The
// animator is added last, since Build removes the plain animator that came with the dialog.
LevelSetupView* LevelSetupView::BuildTemplate(Engine::SceneObject& root) {
    auto* view = root.AddComponent<LevelSetupView>();
    Build(root, view);
    root.AddComponent<Animation::LevelSetupViewAnimator>();
    return view;
}

// Adds the hide, open and close states to the first layer of the dialog's animator controller. The
// state names are the constants the view and its animators play, so both sides must use the same
// ones.
void LevelSetupView::AddSetupStates(Engine::SceneObject& root) {
    auto* animator = root.GetComponent<Engine::Animator>();
    const auto& controller = animator ? animator->Controller() : nullptr;
    auto* group = root.GetComponent<Engine::UI::CanvasGroup>();
    // The states need a controller with at least one layer to hold them, and the hide fades the
    // root's CanvasGroup. If one of these is absent, no state is added.
    if (!controller || controller->layers.empty() || !group) return;
    using Engine::AnimationCurve;
    auto hide = std::make_shared<Engine::AnimationClip>(Animation::VIEW_HIDE_ANIMATION, SETUP_HIDE_SECONDS, false);
    // The empty path means the root itself: its group alpha goes from 1 at the start to 0 after
    // SETUP_HIDE_SECONDS.
    hide->Curve("", "m_GroupAlpha", AnimationCurve::EaseInOut(0, 1, SETUP_HIDE_SECONDS, 0));
    auto open = std::make_shared<Engine::AnimationClip>(Animation::BOOSTER_INFO_OPEN_ANIMATION, BOOSTER_INFO_SECONDS, false);
    auto close = std::make_shared<Engine::AnimationClip>(Animation::BOOSTER_INFO_CLOSE_ANIMATION, BOOSTER_INFO_SECONDS, false);
    // Both axes get the same curve, so shapes keep their proportions. Hiding shrinks the panel
    // from 1 to 0.94, about 865 of its 920 units of width. The paths are object names, so renaming
    // "BoosterInfoPanel" in Build would leave its two clips without a target.
    for (const char* axis : {"scale.x", "scale.y"}) {
        hide->Curve("Panel", axis, AnimationCurve::EaseInOut(0, 1, SETUP_HIDE_SECONDS, 0.94f));
        open->Curve("Panel/BoosterInfoPanel", axis, AnimationCurve::EaseInOut(0, 0, BOOSTER_INFO_SECONDS, 1));
        close->Curve("Panel/BoosterInfoPanel", axis, AnimationCurve::EaseInOut(0, 1, BOOSTER_INFO_SECONDS, 0));
    }
    auto& states = controller->layers.front().states;
    states.push_back({Animation::VIEW_HIDE_ANIMATION, hide, 1.0f});
    states.push_back({Animation::BOOSTER_INFO_OPEN_ANIMATION, open, 1.0f});
    states.push_back({Animation::BOOSTER_INFO_CLOSE_ANIMATION, close, 1.0f});
}

// Builds the objects from top to bottom of a 920 by 1320 panel. Most positions are measured down
// from the panel's top edge; Play and its frame are measured up from the bottom. Texts and colours
// set here are starting values that OnViewLoaded replaces where the look or the model has its own.
void LevelSetupView::Build(Engine::SceneObject& root, LevelSetupView* view) {
    DialogTemplate t = DialogTemplate::Make(root, {920, 1320});
    // The set-ups bring animators of their own (entry hold, stepping aside, the booster information).
    if (auto* plain = root.GetComponent<UIViewAnimator>()) root.RemoveComponent(plain);
    // Works on the engine's Animator, which is a different component from the view animator just
    // removed.
    AddSetupStates(root);
    view->m_ImagePanel = t.panel->Owner().GetComponent<Image>();

    // The header ribbon with the level's name.
    auto* header = ViewKit::Box("Header", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {700, 150});
    // The ribbon is centred on the panel's top edge, so half of its 150 units stand above the
    // panel.
    auto* headerImage = ViewKit::Panel(header, Palette::TABLE_TEAL, 60, true);
    headerImage->SetRaycastTarget(false);
    view->m_ImageHeader = headerImage;
    auto* headerLabel = ViewKit::Text(ViewKit::Fill("Title", header), "Level 1", 72, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    view->m_HeaderLabel = headerLabel;
    // Primary labels take the look's FontPrimary on load; the secondary list, filled further down,
    // takes FontSecondary. A new text has to join one of them to follow the difficulty.
    view->m_PrimaryLabels.emplace_back(headerLabel);

    auto* badge = ViewKit::Box("Badge", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -128}, {360, 72});
    auto* badgeImage = ViewKit::Panel(badge, Palette::PANEL_DARK, 36, false);
    badgeImage->SetRaycastTarget(false);
    // The badge's background is what the look's FontBackground colours.
    view->m_ImageTitleBackground = badgeImage;
    view->m_BadgeLabel = ViewKit::Text(ViewKit::Fill("Text", badge), "Hard", 38, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    // The handle holds the whole badge object, so switching it off hides background and text
    // together.
    view->m_BadgeLayout = &badge->Owner();

    auto* description = ViewKit::Box("Description", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-120, 90});
    // The box stretches with the panel and is 120 narrower: 920 - 120 = 800 units for the text,
    // which wraps.
    auto* descriptionLabel = ViewKit::Text(description, "", 40, Palette::TEXT_MUTED, TextAnchor::MiddleCenter);
    descriptionLabel->SetWordWrapping(true);
    view->m_DescriptionLabel = descriptionLabel;
    view->m_SecondaryLabels.emplace_back(descriptionLabel);

    // Rewards: the level's coins and the multiplier of its difficulty.
    auto* rewards = ViewKit::Box("Rewards", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -310}, {760, 190});
    ViewKit::Panel(rewards, Palette::PANEL_SHADE, 36, false);
    auto* multiplierRt = ViewKit::Box("Multiplier", rewards, {0, 0}, {0, 1}, {0, 0.5f}, {40, 0}, {280, 0});
    auto* multiplier = ViewKit::Text(multiplierRt, "Rewards", 44, Palette::TEXT_DARK, TextAnchor::MiddleLeft, true);
    view->m_RewardsMultiplierLabel = multiplier;
    view->m_SecondaryLabels.emplace_back(multiplier);
    auto* coinRt = ViewKit::Box("Coin", rewards, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, {130, 130});
    auto* coin = coinRt->Owner().AddComponent<Image>();
    coin->SetSprite(Graphics::RewardIcons::Sprite("icon.coin"));
    // The coin takes no taps itself, leaving them to the button on the rewards box.
    coin->SetRaycastTarget(false);
    auto* payoutRt = ViewKit::Box("CoinPayout", rewards, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {140, 0}, {240, 120});
    // The text starts 140 right of the centre. The coin, centred at 60 and 130 wide, ends at 125,
    // which leaves a gap of 15.
    auto* payout = ViewKit::Text(payoutRt, "x 0", 56, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleLeft, true);
    view->m_CoinPayoutLabel = payout;
    // A tap on the rewards shows what they hold, multiplied.
    auto* rewardsButton = rewards->Owner().AddComponent<Engine::UI::Button>();
    ViewKit::OnClick(rewardsButton, view, &LevelSetupView::UIEvent_ToggleRewardsPreview);
    view->m_RewardsPreview = LevelSetupViewRewardPreviewPopup::Build(t.panel, {0, 30});

    // Boosters: a caption with the information button, then the three selectors.
    auto* caption = ViewKit::Box("BoostersCaption", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -540}, {700, 80});
    auto* captionLabel = ViewKit::Text(caption, "Choose your boosters", 44, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    view->m_SecondaryLabels.emplace_back(captionLabel);
    auto* infoRt = ViewKit::Box("BoosterInfo", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {370, -580}, {84, 84});
    Label* infoCaption = nullptr;
    // Centred at 580 below the top, level with the middle of the caption, which runs from 540 to
    // 620.
    ViewKit::OnClick(ViewKit::PillButton(infoRt, "?", Palette::BUTTON_BLUE, 52, &infoCaption), view, &LevelSetupView::UIEvent_OpenBoosterInfo);

    auto* row = ViewKit::Box("Boosters", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -790}, {780, 260});
    // The centres stand 260 apart, as wide as the row is high. The row ends at 790 + 130 = 920
    // below the top and the Play frame starts at 1320 - 62 - 186 = 1072, which leaves 152 for the
    // widget area of 150.
    view->m_BoosterSelectThreeWildcards = Selector::Build(row, "ThreeWildcards", "icon.booster_three_wildcards", {-260, 0});
    view->m_BoosterSelectTornado = Selector::Build(row, "ClearFaceUps", "icon.booster_clear_faceups", {0, 0});
    view->m_BoosterSelectWindmill = Selector::Build(row, "Windmill", "icon.booster_windmill", {260, 0});

    // The booster information panel, over the selectors while open.
    auto* info = ViewKit::Box("BoosterInfoPanel", t.panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -760}, {840, 460});
    // The panel runs from 530 to 990 below the top and is 840 wide, so it covers the caption, the
    // "?" button and the selector row. It is created after them and therefore draws over them.
    ViewKit::Panel(info, Palette::PANEL_DARK, 36, true);
    auto* infoText = ViewKit::Text(ViewKit::Box("Text", info, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 30}, {-80, -120}),
                                   "Three Wild Cards: three wild cards join the board.\n"
                                   "Tornado: a tornado waits in your deck and clears the open cards.\n"
                                   "Windmill: up to three open cards are blown off before you start.",
                                   34, Palette::ACCENT_CREAM, TextAnchor::MiddleLeft);
    infoText->SetWordWrapping(true);
    auto* infoClose = ViewKit::Box("InfoClose", info, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {300, 96});
    ViewKit::OnClick(ViewKit::PillButton(infoClose, "OK", Palette::BUTTON_BLUE, 44), view, &LevelSetupView::UIEvent_CloseBoosterInfo);
    view->m_BoosterInfoPanel = &info->Owner();
    // Starts inactive; PlayBoosterInfo activates it on the first opening.
    info->Owner().SetActive(false);

    // The features' widgets, between the boosters and Play.
    view->m_WidgetArea = LevelSetupViewWidgetArea::Build(t.panel, {0, -922}, {860, 150});

    // Play, on a frame for the harder levels.
    auto* frame = ViewKit::Box("PlayFrame", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 62}, {540, 186});
    // The frame is made before Play, so it lies behind it, and shows 20 units at each side and 18
    // above and below: 540 against 500 wide, 186 against 150 high.
    auto* frameImage = ViewKit::Panel(frame, Palette::ACCENT_CORAL, 93, false);
    frameImage->SetRaycastTarget(false);
    view->m_ImagePlayButtonFrame = frameImage;
    auto* play = ViewKit::Box("Play", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {500, 150});
    // UIEvent_OnPlay is virtual, so the pointer reaches the override of a derived view, and the
    // retry set-up can share this template.
    ViewKit::OnClick(ViewKit::PillButton(play, "Play", Palette::BUTTON_GREEN, 64), view, &LevelSetupView::UIEvent_OnPlay);

    auto* closeRt = ViewKit::Box("Close", t.panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    // The cross goes through Close, so leaving this way reports OnCancel.
    ViewKit::OnClick(ViewKit::PillButton(closeRt, "", Palette::ACCENT_CORAL, 50), view, &LevelSetupView::Close);
    auto* cross = ViewKit::Centred("X", closeRt, {0, 0}, {56, 56})->Owner().AddComponent<Image>();
    cross->SetSprite(UiShapes::Icon(IconKind::Close, 56, Engine::Color::White()));
    cross->SetRaycastTarget(false);

    // The rewards bubble draws over the boosters.
    view->m_RewardsPreview.Get()->Owner().SetAsLastSibling();

    // The values follow the field order of DifficultyRenderState: panel, header and frame colours,
    // frame on or off, badge, description, then the three text colours. Reordering the fields
    // means reordering these lists.
    view->m_RenderStateNormal = {Palette::PANEL, Palette::TABLE_TEAL, Palette::BUTTON_GREEN, false, "",
                                 "Clear every card from the board!", Engine::Color::White(), Palette::TEXT_DARK,
                                 Palette::PANEL_DARK};
    // "Doubled" here and "tripled" below are fixed words, while the multiplier label follows the
    // model, so a change to the multipliers must be made here too.
    view->m_RenderStateHard = {Engine::Color::RGBA8(255, 240, 232), Palette::ACCENT_CORAL, Palette::ACCENT_CORAL, true,
                               "Hard Level", "A hard level: its rewards are doubled!", Engine::Color::White(),
                               Palette::COLOR_CARD_RED_DARK, Palette::COLOR_CARD_RED_DARK};
    view->m_RenderStateSuperHard = {Engine::Color::RGBA8(242, 234, 255), Palette::WILD_VIOLET, Palette::WILD_VIOLET, true,
                                    "Super Hard", "Super hard: its rewards are tripled!", Engine::Color::White(),
                                    Engine::Color::RGBA8(76, 48, 130), Engine::Color::RGBA8(76, 48, 130)};
}

} // namespace Velmora::UI
