// The game screen's template: its layout, looks and parts in one place.
#include <memory>
#include <string>

#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Data/Level/RankCardStreakReward.h"
#include "Code/Data/Level/StreakRewardAssets.h"
#include "Code/Data/Level/TornadoCardStreakReward.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Graphics/ConsumableIcons.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Elements/ConsumableRenderers/ConsumableButtonKit.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRenderer.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRendererStar.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterEntry.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterPayoutPreview.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;
using Elements::UIHideableElement;

namespace {

// Layout, in reference units from the top of the screen (the canvas is 1080 wide).
constexpr float TOP_ROW_Y = -96;          // coins and pause
// With its centre at -236 and a height of 150 the score bar covers -161 to -311. The streak meter,
// 130 high around -380, covers -315 to -445, so 4 units stay between them. Changing one offset or
// height means checking its neighbours.
constexpr float SCORE_BAR_Y = -236;
constexpr float SCORE_BAR_WIDTH = 700;
constexpr float STREAK_METER_Y = -380;
// Positive because the button slots are anchored to the bottom edge, while the offsets above count
// down from the top.
constexpr float BUTTON_ROW_Y = 250;        // from the bottom
// These sizes are used for the entry boxes, their sprites and the layout group, and the meter
// works out its own width from the resulting objects.
constexpr float ENTRY_WIDTH = 46, ENTRY_HEIGHT = 66, ENTRY_SPACING = 10, ENTRY_PADDING = 22;

// The translucent dark backing shared by the score bar, the info pill and the coin chip.
const Color CHIP = Color{0.02f, 0.14f, 0.16f, 0.62f};

// Makes a rounded sprite in the size of one meter entry, so it fits the step looks and not panels
// of other sizes. Without a border argument the panel has none.
std::shared_ptr<UiSprite> Panel(Color fill, float radius, Color border = Color::Clear(), float borderWidth = 0) {
    UiShapes::PanelStyle s;
    s.width = static_cast<int>(ENTRY_WIDTH);
    s.height = static_cast<int>(ENTRY_HEIGHT);
    s.radius = radius;
    s.fill = fill;
    s.border = border;
    s.borderWidth = borderWidth;
    return UiShapes::SharedRoundedPanel(s);
}

using ViewKit::Picture;

// Adds the sliding behaviour to a part of the HUD. The direction points to the nearest screen
// edge: {0, 1, 0} for the parts at the top, {0, -1, 0} for the buttons at the bottom. Distance,
// duration and easing are the same for each part, so they move together.
UIHideableElement* Hideable(RectTransform* rt, Vector3 direction) {
    auto* element = rt->Owner().AddComponent<UIHideableElement>();
    element->m_HideDirection = direction;
    element->m_HideDistance = GameViewAnimator::HIDE_DISTANCE;
    element->m_PositioningDuration = 0.45f;
    element->m_PositioningInterpolation = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return element;
}

// A state machine of two scale clips on the object: `show` pops it in, `hide` shrinks it away.
Engine::Animator* PopAnimator(SceneObject& object, const char* show, const char* hide) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    // Idle has no clip, so the object keeps the scale it was given until one of the two states is
    // played.
    layer.defaultState = "Idle";
    auto in = std::make_shared<AnimationClip>(show, 0.3f, false);
    auto out = std::make_shared<AnimationClip>(hide, 0.2f, false);
    for (const char* axis : {"scale.x", "scale.y"}) {
        // Showing grows from 0 to 1.2 at 0.2 seconds and settles at 1 at 0.3, which is the clip's
        // length; hiding runs from 1 to 0 in its 0.2 seconds. A new key time has to stay within
        // the length given to its clip.
        in->Curve("", axis, AnimationCurve({{0, 0}, {0.2f, 1.2f}, {0.3f, 1}}));
        out->Curve("", axis, AnimationCurve::EaseInOut(0, 1, 0.2f, 0));
    }
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({show, in, 1.0f});
    layer.states.push_back({hide, out, 1.0f});
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(ctl);
    return animator;
}

// A meter step's "OnBecameActive": a quick swell as it takes its colour.
void AddEntryAnimator(SceneObject& object) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    // The clip hangs on a state with the name that SetColor plays, taken from the same constant so
    // that the two cannot drift apart.
    layer.defaultState = "Idle";
    auto clip = std::make_shared<AnimationClip>(Elements::GameViewStreakCounterEntry::BECAME_ACTIVE_STATE, 0.22f, false);
    // The swell starts and ends at 1, with its peak of 1.25 at 0.1 seconds, so a clip that runs to
    // its end leaves the step at normal size.
    for (const char* axis : {"scale.x", "scale.y"}) clip->Curve("", axis, AnimationCurve({{0, 1}, {0.1f, 1.25f}, {0.22f, 1}}));
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({Elements::GameViewStreakCounterEntry::BECAME_ACTIVE_STATE, clip, 1.0f});
    object.AddComponent<Engine::Animator>()->SetController(ctl);
}

// Builds one complete step under the given parent. It serves both as the meter's template and as
// its factory, so the width measured on the template is that of the entries in the row.
Elements::GameViewStreakCounterEntry* BuildEntry(RectTransform& parent) {
    auto* rt = ViewKit::Box("Entry", &parent, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {ENTRY_WIDTH, ENTRY_HEIGHT});
    auto* entry = rt->Owner().AddComponent<Elements::GameViewStreakCounterEntry>();
    auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
    image->SetType(Engine::UI::Image::Type::Sliced);
    // The step takes no taps of its own, which leaves them to the info button of the meter.
    image->SetRaycastTarget(false);
    entry->m_EntryImage = image;
    // The four looks are created on the first call and shared by the entries, so a longer row adds
    // no sprites.
    static const auto uncleared = Panel(Color{1, 1, 1, 0.14f}, 10, Color{1, 1, 1, 0.28f}, 3);
    static const auto red = Panel(Palette::COLOR_CARD_RED, 10, Palette::CARD_CREAM, 4);
    static const auto black = Panel(Palette::COLOR_CARD_BLACK, 10, Palette::CARD_CREAM, 4);
    static const auto reduced = Panel(Color{0, 0, 0, 0.25f}, 10, Color{1, 1, 1, 0.12f}, 3);
    entry->m_EntrySpriteUncleared = uncleared;
    entry->m_EntrySpriteRed = red;
    entry->m_EntrySpriteBlack = black;
    entry->m_EntrySpriteReduced = reduced;
    image->SetSprite(uncleared);
    auto* mark = ViewKit::Fill("Reduced", rt);
    ViewKit::Text(mark, "\xC3\x97", 40, Color{1, 1, 1, 0.35f}, TextAnchor::MiddleCenter, true);
    // The marker starts inactive, and that is what makes Reduced() answer false for a new entry.
    mark->Owner().SetActive(false);
    entry->m_EntryReducedState = &mark->Owner();
    // The animator is added before the entry is handed out, because the entry looks for it just
    // once, on its first real colour.
    AddEntryAnimator(rt->Owner());
    return entry;
}

// Picks the icon by the reward's type, tested in turn. The wildcard is the fallback and not a
// test, so a new reward type shows the wildcard icon until it gets a branch of its own.
std::shared_ptr<UiSprite> RewardIcon(const Data::StreakReward& reward) {
    static const auto coin = UiShapes::Icon(IconKind::Coin, 96, Palette::ACCENT_GOLD);
    static const auto rank = ViewKit::SpriteOf(Graphics::ConsumableIcons::RankCard());
    static const auto tornado = ViewKit::SpriteOf(Graphics::ConsumableIcons::TornadoCard());
    static const auto wild = ViewKit::SpriteOf(Graphics::ConsumableIcons::WildCard());
    if (reward.OfType<Data::CoinStreakReward>()) return coin;
    if (reward.OfType<Data::RankCardStreakReward>()) return rank;
    if (reward.OfType<Data::TornadoCardStreakReward>()) return tornado;
    return wild;
}

// One preview picture: the reward's icon with its count.
Elements::GameViewStreakCounterPayoutPreviewEntry* BuildPreviewEntry(RectTransform& parent,
                                                                     const std::shared_ptr<const Data::StreakReward>& reward) {
    // The picture fills its parent and its parts are placed by fractions, so it can move between
    // preview places of different sizes without being rebuilt.
    auto* rt = ViewKit::Fill("Reward", &parent);
    auto* entry = rt->Owner().AddComponent<Elements::GameViewStreakCounterPayoutPreviewEntry>();
    entry->m_Target = reward;
    // The icon takes the middle 80 percent of the width and the height from 22 percent up. In a
    // 120 box that is 96 by 93.6 units, and the count below overlaps its lower edge.
    auto* icon = ViewKit::Box("Icon", rt, {0.1f, 0.22f}, {0.9f, 1}, {0.5f, 0.5f}, {}, {});
    Picture(icon, RewardIcon(*reward));
    auto* count = ViewKit::Box("Count", rt, {0, 0}, {1, 0.36f}, {0.5f, 0}, {0, -4}, {});
    Label* text = ViewKit::Text(count, "\xC3\x97" + std::to_string(reward->Count()), 34, Palette::ACCENT_CREAM,
                                TextAnchor::MiddleCenter, true);
    text->SetWordWrapping(false);
    // The count's strip is 36 percent of the height, about 43 units in the current place but only
    // 28 in the next one, so the text may shrink from 34 down to 16.
    text->SetAutoSize(true);
    text->SetFontSizeRange(16, 34);
    return entry;
}

// Builds the bar, its fill and its three stars, and hands the parts to the score renderer. It also
// sets the view's two progress anchors, which is why the view has to exist first.
GameViewScoreRenderer* BuildScoreBar(RectTransform* root, GameView& view) {
    auto* bar = ViewKit::Box("ScoreBar", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, SCORE_BAR_Y}, {SCORE_BAR_WIDTH + 180, 150});
    ViewKit::Panel(bar, CHIP, 60, false)->SetRaycastTarget(false);
    auto* score = bar->Owner().AddComponent<GameViewScoreRenderer>();
    auto* track = ViewKit::Box("Track", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -8}, {SCORE_BAR_WIDTH, 40});
    ViewKit::Panel(track, Color{0, 0, 0, 0.35f}, 20, false)->SetRaycastTarget(false);
    // Stretched over the track with a size of -8, the fill stays 4 units inside each edge: 692 by
    // 32 in a track of 700 by 40.
    auto* fillRt = ViewKit::Box("Fill", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-8, -8});
    auto* fill = fillRt->Owner().AddComponent<Engine::UI::Image>();
    fill->SetSprite(UiSprite::White());
    fill->SetColor(Palette::ACCENT_GOLD);
    // A horizontally filled image shows progress by its fill amount alone; its rectangle keeps the
    // full width, and it starts empty.
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    score->m_ProgressFill = fill;
    score->m_LayoutTransform = track;
    // Two tiny boxes on the track's left and right edges mark the ends of the progress range. As
    // children of the track they move with it when the bar slides.
    view.m_ProgressAnchorMin = ViewKit::Box("ProgressMin", track, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
    view.m_ProgressAnchorMax = ViewKit::Box("ProgressMax", track, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
    static const auto starOn = UiShapes::Icon(IconKind::Star, 96, Palette::ACCENT_GOLD);
    static const auto starOff = UiShapes::Icon(IconKind::Star, 96, Color::RGBA8(70, 96, 100));
    // Pointers to the three separate handle fields let the loop below fill them by index.
    Engine::Handle<RectTransform>* slots[] = {&score->m_TransformStar0, &score->m_TransformStar1, &score->m_TransformStar2};
    for (int i = 0; i < 3; ++i) {
        // The third star is larger, 88 instead of 72 units.
        const float size = i == 2 ? 88 : 72;
        // The three stars start at the same point, the centre of the track raised by 2 units, and
        // their transforms go to the score renderer through the slots.
        auto* starRt = ViewKit::Box(("Star" + std::to_string(i)).c_str(), track, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0, 2}, {size, size});
        Picture(starRt, starOff);
        auto* star = starRt->Owner().AddComponent<Elements::GameViewScoreRendererStar>();
        star->m_SpriteRevealed = starOn;
        star->m_SpriteDefault = starOff;
        star->DEBUG_ApplyDefaultScaleCurve();
        *slots[i] = starRt;
    }
    return score;
}

// Builds the streak meter with its info pill, entry row, badge and reward preview, and wires them
// into the component. No rewards or steps are shown yet: the row and the preview fill up when
// Initialize is called.
Elements::GameViewStreakCounter* BuildStreakMeter(RectTransform* root) {
    auto* meterRt = ViewKit::Box("StreakMeter", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, STREAK_METER_Y}, {900, 130});
    auto* canvas = meterRt->Owner().AddComponent<Canvas>();
    auto* meter = meterRt->Owner().AddComponent<Elements::GameViewStreakCounter>();
    meter->m_Canvas = canvas;
    // The info button is the meter's own backing pill; it widens with the entries.
    auto* info = ViewKit::Box("Info", meterRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {400, 116});
    // The pill keeps its raycast target, unlike the decorative panels, since it is the button's
    // graphic.
    auto* infoImage = ViewKit::Panel(info, CHIP, 54, false);
    auto* infoButton = info->Owner().AddComponent<Button>();
    infoButton->SetTargetGraphic(infoImage);
    ViewKit::OnClick(infoButton, meter, &Elements::GameViewStreakCounter::UiEvent_OnInfoClicked);
    // The mark is 50 wide and sits 18 from the pill's right edge, so it needs 68 of the 90 units
    // by which the pill is wider than the row.
    auto* infoMark = ViewKit::Box("Mark", info, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-18, 0}, {50, 50});
    ViewKit::Panel(infoMark, Color{1, 1, 1, 0.22f}, 25, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("I", infoMark), "i", 34, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    meter->m_InfoButton = info;
    // The row's centre is 45 units left of the pill's, half of the 90 units of extra width, so
    // their left edges meet at any count. With 5 entries the row is 324 wide and runs from -287 to
    // 37, the pill is 414 wide and runs from -287 to 127. Changing the extra width means moving
    // one of the centres.
    auto* layoutRt = ViewKit::Box("Entries", meterRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-125, 0}, {300, 90});
    auto* layout = layoutRt->Owner().AddComponent<HorizontalLayoutGroup>();
    layout->spacing = ENTRY_SPACING;
    layout->padding.left = layout->padding.right = ENTRY_PADDING;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the entries keep their own size and are not stretched over the row.
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    meter->m_EntryLayout = layout;
    // The punch scales the row of entries as a whole, while the pill behind it stays still.
    meter->m_IncrementPunchTarget = layoutRt;
    // The template hangs under the meter and not under the row, so it takes no place in the
    // layout. OnCreate hides it.
    auto* templateEntry = BuildEntry(*meterRt);
    templateEntry->Owner().SetName("EntryTemplate");
    meter->m_EntryTemplate = templateEntry;
    // New entries are built afresh and not copied from the template, so a change made only to the
    // template object does not reach them.
    meter->m_EntryFactory = [](RectTransform& parent) { return BuildEntry(parent); };
    // The double-payout badge, on the meter's left end.
    auto* badge = ViewKit::Box("Double", meterRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, 46}, {96, 96});
    ViewKit::Panel(badge, Palette::ACCENT_CORAL, 48, true)->SetRaycastTarget(false);
    // The literal is split because a hex escape takes in each hex digit that follows; joined up,
    // the 2 would become part of the escape.
    ViewKit::Text(ViewKit::Fill("X2", badge), "\xC3\x97" "2", 36, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    // The badge starts at scale 0 and is thus invisible until Reveal is played, as its Idle state
    // does not touch the scale.
    badge->GetTransform().SetLocalScale({0, 0, 1});
    // OnDoubleChanged plays these two names as plain strings, so they have to be changed in both
    // places.
    meter->m_DoublePayoutAnimator = PopAnimator(badge->Owner(), "Reveal", "Conceal");
    // The reward preview on the right: the reward played for, the next beside it, the path in from the right.
    auto* previewRt = ViewKit::Box("Preview", meterRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {260, 130});
    auto* preview = previewRt->Owner().AddComponent<Elements::GameViewStreakCounterPayoutPreview>();
    // Measured from the preview's left edge, the current place covers 0 to 120, the next one 136
    // to 214, and the path starts at 236, reaching past the preview's width of 260. Pictures
    // therefore travel from right to left and get larger on the way.
    auto* current = ViewKit::Box("Current", previewRt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 4}, {120, 120});
    auto* next = ViewKit::Box("Next", previewRt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {136, -8}, {78, 78});
    auto* path = ViewKit::Box("Path", previewRt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {236, 40}, {40, 40});
    preview->m_CurrentAnchor = current;
    preview->m_NextAnchor = next;
    preview->m_PathingAnchor = path;
    for (const auto& asset : Data::StreakRewardAssets::All()) {
        // The builder captures its own shared pointer, so the asset lives as long as the template.
        // The same pointer is the key that the preview compares, so the rewards passed to it have
        // to be these very assets.
        std::shared_ptr<const Data::StreakReward> reward = asset.Reward;
        preview->m_Entries.push_back({reward, [reward](RectTransform& parent) { return BuildPreviewEntry(parent, reward); }});
    }
    meter->m_PayoutPreview = preview;
    return meter;
}

// The coin chip: the label counts the balance and its coin is where coin particles land.
SceneObject* BuildCoinLabel(RectTransform* root) {
    auto* chip = ViewKit::Box("Coins", root, {0, 1}, {0, 1}, {0, 0.5f}, {40, TOP_ROW_Y}, {300, 112});
    ViewKit::Panel(chip, CHIP, 56, false)->SetRaycastTarget(false);
    // The icon is centred 56 from the chip's left edge and covers 14 to 98.
    auto* iconRt = ViewKit::Box("Icon", chip, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {56, 0}, {84, 84});
    Picture(iconRt, Graphics::UIParticleIcons::Sprite("particle.Coin"));
    // The stretched text box is 112 narrower than the chip and shifted by 44: with a chip of 300
    // it is 188 wide and covers 100 to 288, starting 2 units right of the icon.
    auto* textRt = ViewKit::Box("Value", chip, {0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-112, 0});
    Label* value = ViewKit::Text(textRt, "0", 50, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    // A balance stays on one line; a long one gets a smaller font, down to 30, instead of
    // wrapping.
    value->SetWordWrapping(false);
    value->SetAutoSize(true);
    value->SetFontSizeRange(30, 50);
    auto* label = chip->Owner().AddComponent<Elements::CoinBalanceLabel>();
    label->m_LabelBalance = value;
    label->m_ParticleTarget = iconRt;
    // In a level the coins are only shown; the shop opens from the buttons' prices.
    label->m_IsInteractable = false;
    return &chip->Owner();
}

} // namespace

// Builds the whole screen under the given root and returns its view. View and animator are added
// first, because the parts below are stored in them as they are made. Each part ends up in two
// places: in the view, for its content, and as a hideable element in the animator, for sliding it
// in and out.
GameView* GameView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    root.AddComponent<CanvasGroup>();
    auto* view = root.AddComponent<GameView>();
    auto* animator = root.AddComponent<GameViewAnimator>();

    // Scene objects under the HUD draw over the table; the root takes no taps so the cards keep theirs.
    auto* score = BuildScoreBar(rt, *view);
    view->m_ScoreRenderer = score;
    // The whole bar is made hideable, so track, stars and progress anchors slide along as its
    // children.
    animator->m_HideableElementStarMeter = Hideable(score->Owner().GetComponent<RectTransform>(), {0, 1, 0});

    auto* meter = BuildStreakMeter(rt);
    view->m_StreakCounterRenderer = meter;
    animator->m_HideableElementStreakMeter = Hideable(meter->Owner().GetComponent<RectTransform>(), {0, 1, 0});

    SceneObject* coins = BuildCoinLabel(rt);
    view->m_BalanceLabel = coins;
    animator->m_HideableElementBalanceLabel = Hideable(coins->GetComponent<RectTransform>(), {0, 1, 0});

    // The pivot on the right edge lets the offset of -40 mirror the coin chip's 40 on the left;
    // both share the height of the top row.
    auto* pause = ViewKit::Box("Pause", rt, {1, 1}, {1, 1}, {1, 0.5f}, {-40, TOP_ROW_Y}, {150, 130});
    ViewKit::OnClick(ViewKit::PillButton(pause, "II", Palette::ACCENT_GOLD_DARK, 56), view, &GameView::UIevent_OnPauseButtonPress);
    view->m_PauseButton = &pause->Owner();
    animator->m_HideableElementPauseButton = Hideable(pause, {0, 1, 0});

    // The two consumable buttons, each in a slot that slides (the button itself hops and dips in it).
    auto* undoSlot = ViewKit::Box("UndoSlot", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-330, BUTTON_ROW_Y}, {200, 200});
    auto* undoRt = ViewKit::Box("UndoButton", undoSlot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    auto* undo = Elements::ConsumableButtonKit::Build<Elements::UndoConsumableRenderer>(undoRt, Elements::ConsumableButtonKit::UndoLook());
    view->m_UndoConsumableRenderer = undo;
    // The slot is made hideable and not the button, so the slide and the button's own movement
    // write to different transforms and do not overwrite each other.
    animator->m_HideableElementUndoButton = Hideable(undoSlot, {0, -1, 0});

    auto* wildSlot = ViewKit::Box("WildcardSlot", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {330, BUTTON_ROW_Y}, {200, 200});
    auto* wildRt = ViewKit::Box("WildcardButton", wildSlot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    auto* wild = Elements::ConsumableButtonKit::Build<Elements::WildcardConsumableRenderer>(wildRt, Elements::ConsumableButtonKit::WildcardLook());
    view->m_WildCardConsumableRenderer = wild;
    animator->m_HideableElementWildcardButton = Hideable(wildSlot, {0, -1, 0});
    return view;
}

} // namespace Velmora::UI
