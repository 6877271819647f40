// The hub's template: the table felt, a top bar with lives, coins and stars, a fan of cards on the table and
// the big play button below it. The sides and the band under the top bar stay free for the star chest, the
// hourly reward, the promotion shelf and the campaign buttons.
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/UIParticleTarget.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/HourlyReward/HourlyRewardButton.h"
#include "Code/UI/Views/HubView_Components/HubViewBackgroundRenderer.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Code/UI/Views/HubView_Components/HubViewStarAnimator.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Code/UI/Views/HubView_Components/StarChestProgressRenderer.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Code/UI/Views/HubView_Components/LivesLabel.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonBonusState.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonDifficultyBadge.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonPrefixedState.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonStreakTournamentIncrementWidget.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

constexpr Vector2 PLAY_BUTTON_SIZE{760, 250};

// "LevelChange": the button dips, switches to the new level at its lowest point and springs back.
std::shared_ptr<AnimatorController> LevelChangeController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto clip = std::make_shared<AnimationClip>(HubViewPlayButton::LEVEL_CHANGE_STATE, 0.7f, false);
    AnimationCurve x({{0, 1}, {0.25f, 0.84f}, {0.45f, 1.1f}, {0.7f, 1}});
    AnimationCurve y({{0, 1}, {0.25f, 0.8f}, {0.45f, 1.12f}, {0.7f, 1}});
    clip->Curve("", "scale.x", x);
    clip->Curve("", "scale.y", y);
    clip->Event(0.25f, HubViewPlayButton::BUTTON_CHANGE_READY_EVENT);
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({HubViewPlayButton::LEVEL_CHANGE_STATE, clip, 1.0f});
    return ctl;
}

HubViewPlayButtonPrefixedState* StateLook(const char* name, RectTransform* parent, Color color, HubView* view) {
    auto* rt = ViewKit::Centred(name, parent, {0, 0}, PLAY_BUTTON_SIZE);
    Label* caption = nullptr;
    Button* button = ViewKit::PillButton(rt, "Level 1", color, 104, &caption);
    ViewKit::OnClick(button, view, &HubView::UIEvent_OnPlayButtonPress);
    // The hub holds input back while it settles; the button keeps its full colour meanwhile rather than
    // flashing a greyed look on every return to the hub.
    button->colors.disabled = button->colors.normal;
    auto* state = rt->Owner().AddComponent<HubViewPlayButtonPrefixedState>();
    state->m_LevelLabel = caption;
    return state;
}

// One rounded chip of the top bar, `width` wide: an icon and a bold figure.
Label* Chip(const char* name, RectTransform* bar, float x, float width, std::shared_ptr<UiSprite> icon) {
    auto* chip = ViewKit::Box(name, bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {width, 112});
    ViewKit::Panel(chip, Color{0.02f, 0.14f, 0.16f, 0.62f}, 56, false)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", chip, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {84, 84});
    auto* image = iconRt->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(std::move(icon));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* textRt = ViewKit::Box("Value", chip, {0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-112, 0});
    Label* label = ViewKit::Text(textRt, "0", 50, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    label->SetWordWrapping(false);
    label->SetAutoSize(true);
    label->SetFontSizeRange(30, 50);
    return label;
}

// A balance chip: the label counts the balance and is the landing point of its particles (the icon).
template <class T>
T* BalanceChip(const char* name, RectTransform* bar, float x, float width, std::shared_ptr<UiSprite> icon) {
    Label* value = Chip(name, bar, x, width, std::move(icon));
    SceneObject& chip = *value->Owner().Parent();
    auto* label = chip.AddComponent<T>();
    label->m_LabelBalance = value;
    label->m_ParticleTarget = chip.FindChild("Icon")->GetComponent<RectTransform>();
    return label;
}

// The lives chip: the count over a status pill (the time to the next life, or "Full"); the heart is where
// flying hearts land, and a press opens the lives popup that fits.
LivesLabel* LivesChip(RectTransform* bar) {
    Label* count = Chip("Lives", bar, -417, 200, UiShapes::Icon(IconKind::Heart, 84, Palette::GLYPH_RED));
    SceneObject& chip = *count->Owner().Parent();
    auto* chipRt = chip.GetComponent<RectTransform>();
    auto* statusRt = ViewKit::Box("Status", chipRt, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 8}, {170, 50});
    ViewKit::Panel(statusRt, Palette::PANEL_DARK, 25, false)->SetRaycastTarget(false);
    auto* statusTextRt = ViewKit::Box("Text", statusRt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {-16, 0});
    Label* status = ViewKit::Text(statusTextRt, "Full", 32, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    status->SetWordWrapping(false);
    status->SetAutoSize(true);
    status->SetFontSizeRange(20, 32);
    auto* label = chip.AddComponent<LivesLabel>();
    label->m_LabelCount = count;
    label->m_LabelStatus = status;
    label->m_HeartParticleTarget = chip.FindChild("Icon")->GetComponent<RectTransform>();
    auto* button = chip.AddComponent<Button>();
    auto* image = chip.GetComponent<Engine::UI::Image>();
    image->SetRaycastTarget(true);
    button->SetTargetGraphic(image);
    ViewKit::OnClick(button, label, &LivesLabel::UIEvent_OnClick);
    return label;
}

// The hourly gift: a round gold button with the coins it pays under it and a countdown pill; while the
// gift can be collected it bobs and glows ("Claimable").
void HourlyGiftButton(RectTransform& slot) {
    // A box of its own (not stretched over the slot), so it keeps its place when the introduction lifts it.
    auto* rt = ViewKit::Centred("HourlyRewardButton", &slot, {0, 0}, {200, 230});
    auto* face = ViewKit::Box("Face", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -74}, {150, 150});
    auto* disc = ViewKit::Panel(face, Palette::ACCENT_GOLD, 75, true);
    disc->SetRaycastTarget(true);
    auto* iconRt = ViewKit::Centred("Icon", face, {0, 0}, {104, 104});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    icon->SetSprite(Graphics::UIParticleIcons::Sprite("particle.Coin"));
    icon->SetRaycastTarget(false);
    auto* amountRt = ViewKit::Box("Amount", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -170}, {200, 50});
    Label* amount = ViewKit::Text(amountRt, "+0", 38, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* pillRt = ViewKit::Box("Countdown", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -216}, {176, 48});
    ViewKit::Panel(pillRt, Palette::PANEL_DARK, 24, false)->SetRaycastTarget(false);
    Label* remaining = ViewKit::Text(ViewKit::Box("Text", pillRt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {-12, 0}), "", 30,
                                     Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    remaining->SetWordWrapping(false);

    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("Claimable", AnimatorParameterType::Bool);
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Normal";
    auto bob = std::make_shared<AnimationClip>("Claimable", 1.0f, true);
    bob->Curve("Face", "scale.x", AnimationCurve({{0, 1}, {0.5f, 1.12f}, {1, 1}}));
    bob->Curve("Face", "scale.y", AnimationCurve({{0, 1}, {0.5f, 1.12f}, {1, 1}}));
    bob->Curve("Face/Icon", "rotation.z", AnimationCurve({{0, -10}, {0.5f, 10}, {1, -10}}));
    layer.states.push_back({"Normal", nullptr, 1});
    layer.states.push_back({"Claimable", bob, 1});
    rt->Owner().AddComponent<Animator>()->SetController(ctl);

    auto* gift = rt->Owner().AddComponent<HourlyRewardButton>();
    gift->m_PayoutAmountLabel = amount;
    gift->m_ClaimRemainingLabel = remaining;
    auto* button = face->Owner().AddComponent<Button>();
    button->SetTargetGraphic(disc);
    ViewKit::OnClick(button, gift, &HourlyRewardButton::UIEvent_OnButtonPress);
}

// The star chest meter: the stars' chip with "n / 20" over a thin fill; from 20 on its star swells and
// glows ("Claimable"), and a press claims the chest.
StarChestProgressRenderer* StarChestChip(RectTransform* bar) {
    Label* value = Chip("Stars", bar, 395, 244, UiShapes::Icon(IconKind::Star, 84, Palette::ACCENT_GOLD));
    SceneObject& chip = *value->Owner().Parent();
    auto* chipRt = chip.GetComponent<RectTransform>();
    auto* trackRt = ViewKit::Box("Track", chipRt, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 8}, {200, 22});
    ViewKit::Panel(trackRt, Palette::PANEL_DARK, 11, false)->SetRaycastTarget(false);
    auto* fillRt = ViewKit::Box("Fill", trackRt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8});
    auto* fill = fillRt->Owner().AddComponent<Engine::UI::Image>();
    fill->SetSprite(UiShapes::RoundedPanel(64, 16, 7, Color::White()));
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);

    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddParameter("Claimable", AnimatorParameterType::Bool);
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Normal";
    auto pulse = std::make_shared<AnimationClip>("Claimable", 0.9f, true);
    pulse->Curve("Icon", "scale.x", AnimationCurve({{0, 1}, {0.45f, 1.28f}, {0.9f, 1}}));
    pulse->Curve("Icon", "scale.y", AnimationCurve({{0, 1}, {0.45f, 1.28f}, {0.9f, 1}}));
    pulse->Curve("Icon", "rotation.z", AnimationCurve({{0, -8}, {0.45f, 8}, {0.9f, -8}}));
    layer.states.push_back({"Normal", nullptr, 1});
    layer.states.push_back({"Claimable", pulse, 1});
    chip.AddComponent<Animator>()->SetController(ctl);

    auto* button = chip.AddComponent<Button>();
    auto* image = chip.GetComponent<Engine::UI::Image>();
    image->SetRaycastTarget(true);
    button->SetTargetGraphic(image);
    auto* meter = chip.AddComponent<StarChestProgressRenderer>();
    meter->m_Button = button;
    meter->m_ProgressLabel = value;
    meter->m_ProgressImage = fill;
    value->SetText("0 / 20");
    return meter;
}

// The stars won in a level: three stars that pop in over the table and fly along curves (bending out to
// the right) into the star chest meter.
void StarFlights(RectTransform* rt, StarChestProgressRenderer& meter) {
    auto* stars = ViewKit::Fill("StarAnimator", rt);
    auto* animator = stars->Owner().AddComponent<HubViewStarAnimator>();
    const float xs[] = {-190, 0, 190}, ys[] = {-20, 30, -20}, sizes[] = {170, 220, 170};
    Handle<Engine::UI::Image>* slots[] = {&animator->m_Star0, &animator->m_Star1, &animator->m_Star2};
    auto layout = std::make_shared<AnimationClip>(HubViewStarAnimator::LAYOUT_STATE, 0.6f, false);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Star" + std::to_string(i);
        auto* starRt = ViewKit::Centred(name.c_str(), stars, {xs[i], 120 + ys[i]}, {sizes[i], sizes[i]});
        auto* image = starRt->Owner().AddComponent<Engine::UI::Image>();
        image->SetSprite(UiShapes::Icon(IconKind::Star, static_cast<int>(sizes[i]), Palette::ACCENT_GOLD));
        image->SetRaycastTarget(false);
        starRt->Owner().SetActive(false);
        *slots[i] = image;
        const float start = 0.12f * static_cast<float>(i);
        AnimationCurve pop({{0, 0}, {start, 0}, {start + 0.3f, 1.25f}, {start + 0.45f, 1}, {0.6f, 1}});
        layout->Curve(name, "scale.x", pop);
        layout->Curve(name, "scale.y", pop);
    }
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    layer.states.push_back({"Idle", nullptr, 1});
    layer.states.push_back({HubViewStarAnimator::LAYOUT_STATE, layout, 1});
    auto* stateMachine = stars->Owner().AddComponent<Animator>();
    stateMachine->SetController(ctl);
    stateMachine->SetEnabled(false);
    animator->m_StarsAnimator = stateMachine;

    // The path: from the star (set at each flight) by a bend on the right to the meter's star.
    auto* pathRt = ViewKit::Centred("StarPath", stars, {0, 120}, {10, 10});
    auto* bendRt = ViewKit::Centred("StarPathBend", stars, {420, 520}, {10, 10});
    auto* path = pathRt->Owner().AddComponent<Animation::UIBezier>();
    path->m_TargetB = bendRt;
    path->m_TargetC = meter.Owner().FindChild("Icon")->GetComponent<RectTransform>();
    animator->m_StarPath = path;
}

// An increment widget: a small gold pill reading "+N" that sits on the button's upper right edge, clear of
// the difficulty badge in the middle. Built inactive; its recipe is kept on it so the button can copy it.
template <class T>
T* BuildIncrementWidget(SceneObject& parent, const char* name) {
    auto* rt = ViewKit::Box(name, parent.GetComponent<RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-118, -2}, {188, 84});
    rt->Owner().SetActive(false);
    // A dark rim keeps the gold pill apart from the gold of a normal level's button.
    ViewKit::Panel(rt, Palette::PANEL_DARK, 42, false)->SetRaycastTarget(false);
    auto* face = ViewKit::Box("Face", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-14, -14});
    ViewKit::Panel(face, Palette::ACCENT_GOLD, 35, false)->SetRaycastTarget(false);
    auto* textRt = ViewKit::Box("Amount", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-32, 0});
    Label* label = ViewKit::Text(textRt, "+0", 50, Palette::PANEL_DARK, TextAnchor::MiddleCenter, true);
    label->SetWordWrapping(false);
    label->SetAutoSize(true);
    label->SetFontSizeRange(28, 50);
    auto* widget = rt->Owner().AddComponent<T>();
    widget->m_IncrementAmountLabel = label;
    widget->m_CopyBuilder = [name](SceneObject& copyParent) -> HubViewPlayButtonWidget* {
        return BuildIncrementWidget<T>(copyParent, name);
    };
    return widget;
}

// Makes the object slide `distance` reference pixels along `direction` when the hub makes room for a popup.
Elements::UIHideableElement* Hideable(SceneObject& object, Vector3 direction, float distance) {
    auto* element = object.AddComponent<Elements::UIHideableElement>();
    element->m_HideDirection = direction;
    element->m_HideDistance = distance;
    element->m_PositioningDuration = 0.35f;
    element->m_PositioningInterpolation = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return element;
}

// An empty place on the hub for the buttons of a feature built on top of it (the feature parents its button
// under the slot, which slides with the rest).
Elements::UIHideableElement* Slot(const char* name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                   Vector3 direction, float distance) {
    auto* rt = ViewKit::Box(name, parent, anchor, anchor, {0.5f, 0.5f}, position, size);
    return Hideable(rt->Owner(), direction, distance);
}

constexpr Vector3 UP{0, 1, 0}, DOWN{0, -1, 0}, LEFT{-1, 0, 0}, RIGHT{1, 0, 0};

} // namespace

HubView* HubView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    root.AddComponent<CanvasGroup>();
    ViewKit::Backdrop(rt);
    auto* view = root.AddComponent<HubView>();

    // Top bar: lives, coins, restoration tokens, stars. The coin and token counters are balance labels
    // (they count up as reward particles land); a tap on the coins opens the shop.
    auto* bar = ViewKit::Box("TopBar", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -48}, {0, 130});
    // The coins get the widest chip: their figure is the longest.
    LivesLabel* lives = LivesChip(bar);
    auto* coins = BalanceChip<Elements::CoinBalanceLabel>("Coins", bar, -137, 300,
                                                          Graphics::UIParticleIcons::Sprite("particle.Coin"));
    auto* coinsRt = coins->Owner().GetComponent<RectTransform>();
    auto* coinsButton = coins->Owner().AddComponent<Button>();
    coinsButton->SetTargetGraphic(coins->Owner().GetComponent<Engine::UI::Image>());
    coins->Owner().GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    ViewKit::OnClick(coinsButton, static_cast<Elements::BalanceLabel*>(coins), &Elements::BalanceLabel::UIEvent_OnPressed);
    auto* plusRt = ViewKit::Box("Plus", coinsRt, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-6, -34}, {44, 44});
    auto* plus = plusRt->Owner().AddComponent<Engine::UI::Image>();
    plus->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::BUTTON_GREEN, IconKind::Plus));
    plus->SetRaycastTarget(false);
    coins->m_ImagePlus = &plusRt->Owner();
    auto* tokens = BalanceChip<Elements::RestorationTokenBalanceLabel>("Tokens", bar, 143, 200,
                                                        Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
    StarChestProgressRenderer* starChest = StarChestChip(bar);

    // The table: a fan of cards above the play button, on a layer that drifts against the felt as the hub
    // opens (the parallax).
    auto* tableLayer = ViewKit::Fill("TableLayer", rt);
    ViewKit::CardFan(tableLayer, {0, 180}, 0.95f);
    tableLayer->Owner().AddComponent<HubViewBackgroundRendererLayer>()->m_ParallaxAmount = 1.2f;
    StarFlights(rt, *starChest);

    // The play button.
    auto* play = ViewKit::Centred("PlayButton", rt, {0, -420}, PLAY_BUTTON_SIZE);
    auto* bonusRt = ViewKit::Centred("BonusMarker", play, {0, 0}, {PLAY_BUTTON_SIZE.x + 56, PLAY_BUTTON_SIZE.y + 56});
    auto* bonusGlow = ViewKit::Panel(bonusRt, Palette::WILD_PINK, (PLAY_BUTTON_SIZE.y + 56) * 0.5f, false);
    bonusGlow->SetRaycastTarget(false);
    auto* bonus = bonusRt->Owner().AddComponent<HubViewPlayButtonBonusState>();
    bonus->m_BaseRenderer = bonusGlow;

    auto* looks = ViewKit::Fill("Looks", play);
    auto* normal = StateLook("StateDefault", looks, Palette::ACCENT_GOLD, view);
    auto* hard = StateLook("StateHard", looks, Palette::ACCENT_CORAL, view);
    auto* superHard = StateLook("StateSuperHard", looks, Palette::WILD_VIOLET, view);

    auto* badgeRt = ViewKit::Box("DifficultyBadge", play, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -6}, {300, 84});
    ViewKit::Panel(badgeRt, Palette::PANEL_DARK, 42, true)->SetRaycastTarget(false);
    auto* badgeText = ViewKit::Box("Text", badgeRt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-40, 0});
    auto* badge = badgeRt->Owner().AddComponent<HubViewPlayButtonDifficultyBadge>();
    badge->m_DifficultyLabel = ViewKit::Text(badgeText, "Hard", 44, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    badgeRt->Owner().SetActive(false);

    // The widgets lie over the whole button so each can sit where it reads best.
    auto* widgets = ViewKit::Fill("Widgets", play);
    auto* increment = BuildIncrementWidget<HubViewPlayButtonIncrementWidget>(widgets->Owner(), "IncrementWidget");
    auto* streakIncrement =
        BuildIncrementWidget<HubViewPlayButtonStreakTournamentIncrementWidget>(widgets->Owner(), "StreakTournamentIncrementWidget");

    // The items a level uses (boosters, undos, wild cards) are paid into the play button: their icons land
    // on it, and it squashes for the boosters.
    for (Data::UIParticleType type : {Data::UIParticleType::Undo, Data::UIParticleType::WildCard, Data::UIParticleType::Booster_ClearFaceUps,
                                      Data::UIParticleType::Booster_ThreeWildCards, Data::UIParticleType::Booster_Windmill}) {
        auto* target = play->Owner().AddComponent<UIParticleTarget>();
        target->m_ParticleType = type;
        target->m_TargetSize = 110;
    }
    play->Owner().AddComponent<Animator>()->SetController(LevelChangeController());
    auto* button = play->Owner().AddComponent<HubViewPlayButton>();
    button->m_DifficultyBadge = badge;
    button->m_RenderStateDefault = normal;
    button->m_RenderStateHard = hard;
    button->m_RenderStateSuperHard = superHard;
    button->m_RenderStateBonus = &bonusRt->Owner();
    button->m_WidgetsParent = widgets;
    button->m_WidgetTemplates = {increment, streakIncrement};

    // What slides away when a popup needs the room: the top bar's chips up, the side slots out to their
    // sides, the play button and the bottom slots down.
    root.AddComponent<HubViewBackgroundRenderer>();
    root.AddComponent<HubViewBackgroundSway>();
    auto* animator = root.AddComponent<HubViewAnimator>();
    auto hideable = [&](HubElement e, Elements::UIHideableElement* element) { animator->m_Hideables[static_cast<size_t>(e)] = element; };
    hideable(HubElement::Lives, Hideable(lives->Owner(), UP, 320));
    hideable(HubElement::CoinBalance, Hideable(coins->Owner(), UP, 320));
    hideable(HubElement::RestorationBalance, Hideable(tokens->Owner(), UP, 320));
    hideable(HubElement::StarChest, Hideable(starChest->Owner(), UP, 320));
    auto* settingsSlot = Slot("SettingsSlot", rt, {1, 1}, {-96, -262}, {140, 140}, RIGHT, 300);
    hideable(HubElement::SettingsButton, settingsSlot);
    auto* dailyGifts = Slot("DailyGiftsSlot", rt, {0, 1}, {116, -330}, {200, 230}, LEFT, 340);
    hideable(HubElement::DailyGifts, dailyGifts);
    HourlyGiftButton(*dailyGifts->Owner().GetComponent<RectTransform>());
    auto* events = Slot("EventsSlot", rt, {0, 1}, {116, -760}, {200, 560}, LEFT, 340);
    events->Owner().AddComponent<HubViewCampaignButtonShelf>();
    // The campaigns' buttons stand one under the other, the latest started at the end.
    auto* shelfLayout = events->Owner().AddComponent<VerticalLayoutGroup>();
    shelfLayout->spacing = 20;
    shelfLayout->childAlignment = TextAnchor::UpperCenter;
    shelfLayout->childForceExpandWidth = shelfLayout->childForceExpandHeight = false;
    hideable(HubElement::Events, events);
    hideable(HubElement::Promos, Slot("PromosSlot", rt, {1, 1}, {-116, -620}, {200, 500}, RIGHT, 340));
    hideable(HubElement::PlayButton, Hideable(play->Owner(), DOWN, 900));
    hideable(HubElement::TaskLogButton, Slot("TaskLogButtonSlot", rt, {1, 0}, {-136, 170}, {220, 220}, DOWN, 500));
    hideable(HubElement::AreaListButton, Slot("AreaListButtonSlot", rt, {0, 0}, {136, 170}, {220, 220}, DOWN, 500));
    return view;
}

} // namespace Velmora::UI
