// The chest opening views: the chest alone on a dark screen (pressed, it squeezes; released, it bursts
// open), each reward full screen on a glow, then the cards of every reward.
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/Chest/ChestIcons.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/Chest/ChestRewardView.h"
#include "Code/UI/Views/Chest/ChestSummaryView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// These names tie the clips to the object tree: BuildTemplate must give the chest and its glow the
// same names that the curves use as paths, and must bind a float under the alpha's name.
constexpr const char* CHEST_PATH = "Chest";
constexpr const char* CHARGE_PATH = "Charge";
constexpr const char* CHARGE_ALPHA = "m_ChargeAlpha";

// The chest's state machine: View Entry (the chest grows in) -> Default (a slow sway) -> squeeze (on a press)
// -> Idle (held squeezed) -> release (on the release, from either) which ends with the lid open; "hide"
// shrinks the chest away, and View Exit keeps it away while the screen leaves.
std::shared_ptr<AnimatorController> ChestController() {
    auto ctl = std::make_shared<AnimatorController>();
    for (const char* flag : {"PointerDown", "PointerReleased", "Squeezed", "Opened"}) ctl->AddParameter(flag, AnimatorParameterType::Bool);
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = UIViewAnimator::DefaultEntryAnimationName;
    // The charge glow behind the chest: none while it sways, gathering while it is squeezed, throbbing while
    // it is held, and bursting out on the release.
    auto clip = [](const char* name, float length, bool loop, AnimationCurve sx, AnimationCurve sy, AnimationCurve charge,
                   AnimationCurve chargeScale) {
        // Each clip drives the same five values, so no state leaves a scale or a glow behind from
        // the one before. The empty path is the animator's own object, where the alpha is a bound
        // float.
        auto c = std::make_shared<AnimationClip>(name, length, loop);
        c->Curve(CHEST_PATH, "scale.x", std::move(sx));
        c->Curve(CHEST_PATH, "scale.y", std::move(sy));
        c->Curve("", CHARGE_ALPHA, std::move(charge));
        // Copied here and moved on the next line; the other way round, the second curve would be
        // built from a moved-from one.
        c->Curve(CHARGE_PATH, "scale.x", chargeScale);
        c->Curve(CHARGE_PATH, "scale.y", std::move(chargeScale));
        return c;
    };
    // Two keys of equal value hold a constant: no glow, and a glow at 0.6 of its size, which is
    // where the squeeze begins to grow it.
    const AnimationCurve none({{0, 0}, {0.1f, 0}}), small({{0, 0.6f}, {0.1f, 0.6f}});
    // Overshoots to 1.08 and settles at 1, the value Default starts from, so the hand-over shows
    // no jump.
    layer.states.push_back({UIViewAnimator::DefaultEntryAnimationName,
                            clip("View Entry", 0.3f, false, AnimationCurve({{0, 0}, {0.2f, 1.08f}, {0.3f, 1}}),
                                 AnimationCurve({{0, 0}, {0.2f, 1.08f}, {0.3f, 1}}), none, small), 1});
    layer.states.push_back({UIViewAnimator::DefaultExitAnimationName,
                            clip("View Exit", 0.2f, false, AnimationCurve({{0, 0}, {0.2f, 0}}), AnimationCurve({{0, 0}, {0.2f, 0}}),
                                 none, small), 1});
    // Width and height move against each other, 1.04 by 0.97 at the middle, and the last key
    // equals the first so that the loop has no seam.
    layer.states.push_back({"Default", clip("Default", 1.6f, true, AnimationCurve({{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}),
                                            AnimationCurve({{0, 1}, {0.8f, 0.97f}, {1.6f, 1}}), none, small), 1});
    // Ends at 1.14 by 0.82 with the glow at 0.85, exactly where Idle begins and ends. Change these
    // end keys and Idle's outer keys must change too, as must the first scale keys of release.
    layer.states.push_back({"squeeze", clip("squeeze", 0.35f, false, AnimationCurve({{0, 1}, {0.35f, 1.14f}}),
                                            AnimationCurve({{0, 1}, {0.35f, 0.82f}}), AnimationCurve({{0, 0}, {0.35f, 0.85f}}),
                                            AnimationCurve({{0, 0.6f}, {0.35f, 1}})), 1});
    layer.states.push_back({"Idle", clip("Idle", 0.3f, true, AnimationCurve({{0, 1.14f}, {0.15f, 1.16f}, {0.3f, 1.14f}}),
                                         AnimationCurve({{0, 0.82f}, {0.15f, 0.8f}, {0.3f, 0.82f}}),
                                         AnimationCurve({{0, 0.85f}, {0.15f, 1}, {0.3f, 0.85f}}),
                                         AnimationCurve({{0, 1}, {0.15f, 1.07f}, {0.3f, 1}})), 1});
    // Springs from the squeezed shape to tall and narrow (0.86 by 1.25), back to slightly wide,
    // and rests at 1 by 1, so the chest ends undistorted. The glow grows to 1.5 while it fades
    // out.
    layer.states.push_back({"release", clip("release", 0.45f, false, AnimationCurve({{0, 1.14f}, {0.15f, 0.86f}, {0.3f, 1.12f}, {0.45f, 1}}),
                                            AnimationCurve({{0, 0.82f}, {0.15f, 1.25f}, {0.3f, 0.95f}, {0.45f, 1}}),
                                            AnimationCurve({{0, 1}, {0.45f, 0}}), AnimationCurve({{0, 1}, {0.45f, 1.5f}})), 1});
    layer.states.push_back({"hide", clip("hide", 0.3f, false, AnimationCurve({{0, 1}, {0.3f, 0}}), AnimationCurve({{0, 1}, {0.3f, 0}}),
                                         none, small), 1});
    // No transition leads into "squeeze", "hide" or the exit state; they have to be played by
    // name.
    layer.transitions.push_back({UIViewAnimator::DefaultEntryAnimationName, "Default", {}, true, 1.0f});
    layer.transitions.push_back({"squeeze", "Idle", {}, true, 1.0f});
    // A release cuts the squeeze short without waiting for its clip to end, so a quick tap also
    // opens the chest. Default has the same way out, for a release that comes before the squeeze
    // has begun.
    layer.transitions.push_back({"squeeze", "release", {{"PointerReleased", ConditionMode::If}}, false, 1.0f});
    layer.transitions.push_back({"Idle", "release", {{"PointerReleased", ConditionMode::If}}, false, 1.0f});
    layer.transitions.push_back({"Default", "release", {{"PointerReleased", ConditionMode::If}}, false, 1.0f});
    return ctl;
}

// Common base of the three chest screens: a full-screen root with a canvas group and a near-black
// fill of the given opacity. The fill takes raycasts, so a press on empty space still hits the
// screen. Call it first, so that later children draw over the fill.
RectTransform* DarkScreen(SceneObject& root, float dim = 0.9f) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    root.AddComponent<CanvasGroup>();
    auto* shade = ViewKit::Fill("Dim", rt)->Owner().AddComponent<Engine::UI::Image>();
    shade->SetColor(Color{0.02f, 0.08f, 0.1f, dim});
    shade->SetRaycastTarget(true);
    return rt;
}

Label* TapToContinue(RectTransform* rt) {
    // The anchors span the parent's width, so the size's 0 means full width; the strip is 80 high
    // and sits 180 above the bottom edge.
    auto* hint = ViewKit::Box("Hint", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 180}, {0, 80});
    return ViewKit::Text(hint, "Tap to continue", 44, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);
}

} // namespace

// Builds the chest screen and wires the view to it. The glow is added before the chest at the same
// centre so that it draws behind it, and the glow's alpha is bound before the controller whose
// clips drive it is set.
ChestOpenView* ChestOpenView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = DarkScreen(root);
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -360}, {0, 130});
    ViewKit::Text(title, "Star Chest", 96, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    // At full scale the glow reaches 100 past the 620 chest on each side; at the resting scale of
    // 0.6 it measures 492, smaller than the chest.
    auto* charge = ViewKit::Centred(CHARGE_PATH, rt, {0, 40}, {820, 820});
    auto* chargeImage = charge->Owner().AddComponent<Engine::UI::Image>();
    chargeImage->SetSprite(UiShapes::Icon(IconKind::Circle, 256, Color{1, 0.84f, 0.4f, 0.45f}));
    chargeImage->SetRaycastTarget(false);
    auto* chargeGroup = charge->Owner().AddComponent<CanvasGroup>();
    chargeGroup->SetAlpha(0);
    auto* chest = ViewKit::Centred(CHEST_PATH, rt, {0, 40}, {620, 620});
    auto* image = chest->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(ViewKit::PaintedSquare(512, Graphics::ChestArt::Closed));
    image->SetRaycastTarget(false);
    auto* instruction = ViewKit::Box("Instruction", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 420}, {0, 100});
    auto* animator = root.AddComponent<Animator>();
    Handle<CanvasGroup> glow(chargeGroup);
    // The handle lets a write that comes after the group is destroyed fall away.
    animator->BindFloat(CHARGE_ALPHA, [glow](float a) {
        if (auto* g = glow.Get()) g->SetAlpha(a);
    });
    animator->SetController(ChestController());
    auto* view = root.AddComponent<ChestOpenView>();
    root.AddComponent<ChestOpenViewAnimator>();
    view->m_ChestImage = image;
    // Painted in advance and kept on the view, so showing the lid open takes only another sprite
    // on the same image, not a second object.
    view->m_OpenedSprite = ViewKit::PaintedSquare(512, Graphics::ChestArt::Open);
    view->m_InstructionLabel = ViewKit::Text(instruction, "Press and hold the chest!", 58, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    return view;
}

// Builds the reward screen with blank texts and no icon sprite, which OnViewLoaded fills in.
// Children are added back to front, with the flash last.
ChestRewardView* ChestRewardView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = DarkScreen(root, 1.0f); // whole: the chest screen's title is not to show through
    auto* glowRt = ViewKit::Centred("Glow", rt, {0, 120}, {900, 900});
    auto* glow = glowRt->Owner().AddComponent<Engine::UI::Image>();
    glow->SetSprite(UiShapes::Icon(IconKind::Circle, 256, Color{1, 0.86f, 0.45f, 0.22f}));
    glow->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Centred("Icon", rt, {0, 140}, {420, 420});
    auto* icon = iconRt->Owner().AddComponent<Engine::UI::Image>();
    // Keeps a sprite that is not square from being stretched to the 420 by 420 box.
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto* view = root.AddComponent<ChestRewardView>();
    view->m_RewardIconRenderer = icon;
    view->m_LabelName = ViewKit::Text(ViewKit::Centred("Name", rt, {0, -200}, {900, 110}), "", 76, Palette::ACCENT_CREAM,
                                      TextAnchor::MiddleCenter, true);
    view->m_LabelAmount = ViewKit::Text(ViewKit::Centred("Amount", rt, {0, -320}, {900, 120}), "", 96, Palette::ACCENT_GOLD,
                                        TextAnchor::MiddleCenter, true);
    // Pinned to the top right corner, with its centre 120 in and 260 down. The panel's 65 is half
    // the box's side, which rounds it to a disc.
    auto* remainingRt = ViewKit::Box("Remaining", rt, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-120, -260}, {130, 130});
    ViewKit::Panel(remainingRt, Palette::ACCENT_CORAL, 65, false)->SetRaycastTarget(false);
    view->m_LabelRemaining = ViewKit::Text(ViewKit::Fill("Text", remainingRt), "0", 64, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    TapToContinue(rt);
    // The flash that the first reward fades in from, over everything.
    auto* fadeRt = ViewKit::Fill("Fade", rt);
    auto* fade = fadeRt->Owner().AddComponent<Engine::UI::Image>();
    // Stays clear until FadeInFromOpenView turns it white, so a reward opened without that call
    // shows no flash. It ignores raycasts because it covers everything that is to be clicked.
    fade->SetColor(Color{0, 0, 0, 0});
    fade->SetRaycastTarget(false);
    // "reveal": the reward swells in.
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    // As the default state, the reveal needs no transition; the exit state has none either and
    // must be played by name.
    layer.defaultState = ChestRewardViewAnimator::REVEAL_STATE;
    auto reveal = std::make_shared<AnimationClip>(ChestRewardViewAnimator::REVEAL_STATE, 0.45f, false);
    reveal->Curve("Icon", "scale.x", AnimationCurve({{0, 0.2f}, {0.3f, 1.15f}, {0.45f, 1}}));
    reveal->Curve("Icon", "scale.y", AnimationCurve({{0, 0.2f}, {0.3f, 1.15f}, {0.45f, 1}}));
    layer.states.push_back({ChestRewardViewAnimator::REVEAL_STATE, reveal, 1});
    auto exit = std::make_shared<AnimationClip>(UIViewAnimator::DefaultExitAnimationName, 0.2f, false);
    exit->Curve("Icon", "scale.x", AnimationCurve({{0, 1}, {0.2f, 0}}));
    exit->Curve("Icon", "scale.y", AnimationCurve({{0, 1}, {0.2f, 0}}));
    layer.states.push_back({UIViewAnimator::DefaultExitAnimationName, exit, 1});
    root.AddComponent<Animator>()->SetController(ctl);
    root.AddComponent<ChestRewardViewAnimator>()->m_Fade = fade;
    return view;
}

// Prepares an empty grid and one template card. OnViewLoaded copies the card into the grid and
// does nothing unless both handles are set here.
ChestSummaryView* ChestSummaryView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = DarkScreen(root, 1.0f); // whole: the chest screen's title is not to show through
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -380}, {0, 130});
    ViewKit::Text(title, "You got", 90, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    auto* layoutRt = ViewKit::Centred("Cards", rt, {0, 20}, {900, 700});
    auto* grid = layoutRt->Owner().AddComponent<GridLayoutGroup>();
    // Three columns of 260 with two gaps of 30 take 840 of the layout's 900, and two rows of 320
    // with one gap take 670 of its 700, so six cards fit.
    grid->cellSize = {260, 320};
    grid->spacing = {30, 30};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    auto* view = root.AddComponent<ChestSummaryView>();
    view->m_SummaryCardLayout = layoutRt;
    // Built on the screen's root and not inside the layout, so the template takes up no cell of
    // the grid.
    view->m_SummaryCardTemplate = ChestIcons::BuildCard(*rt);
    TapToContinue(rt);
    // Must sit on the same object as the view, which looks it up there; without it the cards would
    // appear with no pop.
    root.AddComponent<ChestSummaryViewAnimator>();
    return view;
}

} // namespace Velmora::UI
