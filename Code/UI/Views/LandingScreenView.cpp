#include "Code/UI/Views/LandingScreenView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/LandingScreenViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// "View Entry": a black veil over the screen lifts (one layer, so overlapping cards never show through
// each other) while the logo settles and the play button pops in. The button takes input once the entry
// has ended, so it is kept short: the veil lifts with the start-up's fade, and the pop follows as it clears.
std::shared_ptr<AnimatorController> EntryController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto entry = std::make_shared<AnimationClip>("View Entry", 0.6f, false);
    entry->Curve("", "m_VeilAlpha", AnimationCurve::EaseInOut(0, 1, 0.3f, 0));
    AnimationCurve pop({{0, 0.4f}, {0.25f, 0.4f}, {0.46f, 1.08f}, {0.6f, 1.0f}});
    entry->Curve("PlayButton", "scale.x", pop);
    entry->Curve("PlayButton", "scale.y", pop);
    AnimationCurve drop({{0, 1.12f}, {0.42f, 1.0f}});
    entry->Curve("Logo", "scale.x", drop);
    entry->Curve("Logo", "scale.y", drop);
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({"View Entry", entry, 1.0f});
    return ctl;
}

} // namespace

LandingScreenView* LandingScreenView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    root.AddComponent<CanvasGroup>();
    ViewKit::Backdrop(rt);
    ViewKit::Logo(rt, {0, 560}, 200);
    ViewKit::CardFan(rt, {0, 60}, 1.05f);
    auto* play = ViewKit::Centred("PlayButton", rt, {0, -560}, {640, 210});
    auto* view = root.AddComponent<LandingScreenView>();
    ViewKit::OnClick(ViewKit::PillButton(play, "PLAY", Palette::ACCENT_GOLD, 96), view,
                     &LandingScreenView::UIEvent_OnPlayButtonPress);
    auto* hint = ViewKit::Box("Hint", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 170}, {900, 60});
    ViewKit::Text(hint, "Clear the table one rank up or down", 36, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);

    auto* veil = ViewKit::Fill("Veil", rt)->Owner().AddComponent<Engine::UI::Image>();
    veil->SetColor(Color::Black());
    veil->SetRaycastTarget(false);

    auto* animator = root.AddComponent<Animator>();
    Handle<Engine::UI::Image> v(veil);
    animator->BindFloat("m_VeilAlpha", [v](float a) {
        if (auto* image = v.Get()) image->SetAlpha(a);
    });
    animator->SetController(EntryController());
    root.AddComponent<Animation::LandingScreenViewAnimator>();
    return view;
}

void LandingScreenView::UIEvent_OnPlayButtonPress() {
    Engine::Log::Info("[LandingScreenView] play pressed");
    Close();
}

} // namespace Velmora::UI
