/*
 * Builds the live object tree of an area's scene from its authored description. Instantiate makes
 * a stretched root, surrounds the frame with bleed pictures if a backdrop is named, and creates
 * the objects in list order under a content node that the camera moves. An object with an identity
 * also gets a target, a canvas group and an animator, whose controller TargetController puts
 * together from the clips defined here. Those clips drive scale and rotation, and reach the
 * opacity through a float bound on the animator.
 */
#include "Code/Restoration/Runtime/RestorationSceneTemplate.h"

#include <map>

#include "Code/Graphics/RestorationArt.h"
#include "Code/Restoration/Runtime/RestorationScene.h"
#include "Code/Restoration/Runtime/RestorationSceneCamera.h"
#include "Code/Restoration/Runtime/RestorationSceneTarget.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Restoration::Playback {

using namespace Engine;

namespace {

// The curves and the BindFloat call in Instantiate share this name; if they differed, the opacity
// curves would not reach the canvas group.
constexpr const char* ALPHA = "m_GroupAlpha";

// Swells, dips by three tenths of the amount and returns to 1. Length 1.2 and amount 0.08 give
// 1.08 at 0.36, 0.976 at 0.72 and 1 at 1.2.
void Pulse(AnimationClip& clip, float length, float amount) {
    AnimationCurve s({{0, 1}, {length * 0.3f, 1 + amount}, {length * 0.6f, 1 - amount * 0.3f}, {length, 1}});
    clip.Curve("", "scale.x", s);
    clip.Curve("", "scale.y", s);
}

// Returns null for an unknown name, which KnownAnimation and TargetController both rely on. The
// clips end on the pose they start from (for Spin, after a full turn), so playing one leaves no
// lasting change.
std::shared_ptr<AnimationClip> ExtraClip(const std::string& name) {
    if (name == "Sway") {
        auto clip = std::make_shared<AnimationClip>(name, 1.4f, false);
        clip->Curve("", "rotation.z", AnimationCurve({{0, 0}, {0.35f, 5}, {0.7f, -4}, {1.05f, 2}, {1.4f, 0}}));
        return clip;
    }
    if (name == "Bob") {
        auto clip = std::make_shared<AnimationClip>(name, 0.9f, false);
        clip->Curve("", "scale.x", AnimationCurve({{0, 1}, {0.3f, 0.94f}, {0.6f, 1.05f}, {0.9f, 1}}));
        clip->Curve("", "scale.y", AnimationCurve({{0, 1}, {0.3f, 1.08f}, {0.6f, 0.97f}, {0.9f, 1}}));
        return clip;
    }
    if (name == "Glow") {
        auto clip = std::make_shared<AnimationClip>(name, 1.2f, false);
        clip->Curve("", ALPHA, AnimationCurve({{0, 1}, {0.3f, 0.45f}, {0.6f, 1}, {0.9f, 0.6f}, {1.2f, 1}}));
        Pulse(*clip, 1.2f, 0.08f);
        return clip;
    }
    if (name == "Spin") {
        auto clip = std::make_shared<AnimationClip>(name, 1.2f, false);
        clip->Curve("", "rotation.z", AnimationCurve::EaseInOut(0, 0, 1.2f, -360));
        return clip;
    }
    if (name == "Splash") {
        auto clip = std::make_shared<AnimationClip>(name, 1.2f, false);
        Pulse(*clip, 1.2f, 0.16f);
        return clip;
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> TargetController(const std::vector<std::string>& extras) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    // Idle has no clip, so the default state animates nothing.
    layer.states.push_back({"Idle", nullptr, 1.0f});

    auto reveal = std::make_shared<AnimationClip>("Reveal", 0.7f, false);
    // The scale overshoots to 1.12 at 0.42 and settles at 0.7. Opacity is already full at 0.3, so
    // the overshoot happens on a solid picture.
    AnimationCurve grow({{0, 0.2f}, {0.42f, 1.12f}, {0.58f, 0.97f}, {0.7f, 1}});
    reveal->Curve("", "scale.x", grow);
    reveal->Curve("", "scale.y", grow);
    reveal->Curve("", ALPHA, AnimationCurve({{0, 0}, {0.3f, 1}, {0.7f, 1}}));
    layer.states.push_back({"Reveal", reveal, 1.0f});

    auto conceal = std::make_shared<AnimationClip>("Conceal", 0.55f, false);
    // The scale stops at 0.3, not 0; it is the opacity, held at 1 until 0.2 and down to 0 at 0.55,
    // that makes the object disappear.
    AnimationCurve shrink({{0, 1}, {0.15f, 1.08f}, {0.55f, 0.3f}});
    conceal->Curve("", "scale.x", shrink);
    conceal->Curve("", "scale.y", shrink);
    conceal->Curve("", ALPHA, AnimationCurve({{0, 1}, {0.2f, 1}, {0.55f, 0}}));
    layer.states.push_back({"Conceal", conceal, 1.0f});

    for (const auto& name : extras)
        if (auto clip = ExtraClip(name)) layer.states.push_back({name, clip, 1.0f});
    return ctl;
}

// Anchors and pivot sit in the middle, so a position is the offset from the parent's centre to the
// object's. RestorationSceneCamera::PositionOf adds up these offsets.
UI::RectTransform* Centred(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    auto* rt = UI::RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

constexpr int FRAME_WIDTH = 1080, FRAME_HEIGHT = 1920;
// How far the bleed reaches past the frame, in frames: enough for a window of any shape the game opens.
constexpr int BLEED_COLUMNS = 4;
constexpr float BLEED_REACH = 4000;
// The share of the picture's height repeated below the frame: the bottom of its ground, below every object.
constexpr float GROUND_BAND = 0.25f;

UI::RawImage* BleedPiece(SceneObject& parent, const std::shared_ptr<UI::UiSprite>& sprite, Vector2 centre, Vector2 size,
                         Engine::Rect uv) {
    auto* rt = UI::RectTransform::Create("BleedPiece", &parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    auto* image = rt->Owner().AddComponent<UI::RawImage>();
    image->SetTexture(sprite);
    image->SetUvRect(uv);
    image->SetRaycastTarget(false);
    return image;
}

// The scene's picture continued past its 9 : 16 frame at the frame's own scale, so a wide or tall window
// shows more of the same place: copies of the ground picture beside the frame, each mirrored against its
// neighbour so edges meet; above, the picture's top row drawn on upward (the sky goes on); below, the
// bottom of its ground repeated, mirrored row by row, with its strokes at their size.
void BuildBleed(SceneObject& root, const std::shared_ptr<UI::UiSprite>& ground) {
    auto* bleed = UI::RectTransform::Create("Backdrop", &root);
    bleed->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    bleed->SetSizeDelta({FRAME_WIDTH, FRAME_HEIGHT});
    const float w = FRAME_WIDTH, h = FRAME_HEIGHT, band = h * GROUND_BAND;
    const float topRow = 1.0f / h; // one texel's share of the picture's height
    for (int k = -BLEED_COLUMNS; k <= BLEED_COLUMNS; ++k) {
        // For odd negative columns the remainder is -1, hence the test against 0 and not 1.
        const bool mirrored = k % 2 != 0;
        const float x = static_cast<float>(k) * w;
        // uv x runs right to left on a mirrored column.
        const float u0 = mirrored ? 1.0f : 0.0f, uw = mirrored ? -1.0f : 1.0f;
        // Column 0 is the frame itself, where the content lies, so it gets only the strips above
        // and below.
        if (k != 0) BleedPiece(bleed->Owner(), ground, {x, 0}, {w, h}, {u0, 0, uw, 1});
        // The strip spans y 960 to 4960 and stretches a single 1920th of the picture's height over
        // it.
        BleedPiece(bleed->Owner(), ground, {x, h / 2 + BLEED_REACH / 2}, {w, BLEED_REACH}, {u0, 1 - topRow, uw, topRow});
        // Row 0 meets the frame's bottom edge with the picture's bottom row (flipped); the rows alternate.
        for (int row = 0; static_cast<float>(row) * band < BLEED_REACH; ++row) {
            const bool flipped = row % 2 == 0;
            // A band is 1920 * 0.25 = 480 high, so row 0 is centred at -1200 and its top touches
            // the frame's edge at -960. Row 8 is the last, as 8 * 480 = 3840 is still below the
            // reach of 4000.
            BleedPiece(bleed->Owner(), ground, {x, -h / 2 - band * (static_cast<float>(row) + 0.5f)}, {w, band},
                       flipped ? Engine::Rect{u0, GROUND_BAND, uw, -GROUND_BAND} : Engine::Rect{u0, 0, uw, GROUND_BAND});
        }
    }
}

} // namespace

bool RestorationSceneTemplate::KnownAnimation(const std::string& name) { return ExtraClip(name) != nullptr; }

RestorationScene* RestorationSceneTemplate::Instantiate(SceneObject* parent) const {
    auto* root = UI::RectTransform::Create("RestorationScene (" + m_Name + ")", parent);
    root->Stretch();
    auto* scene = root->Owner().AddComponent<RestorationScene>();
    if (!m_Backdrop.empty()) BuildBleed(root->Owner(), Graphics::RestorationArt::Sprite(m_Backdrop, FRAME_WIDTH, FRAME_HEIGHT));
    // The content keeps the reference size while the root stretches with its parent. The camera is
    // given this node and not the root, so its zoom and shift leave the backdrop in place.
    auto* content = Centred("Content", &root->Owner(), {0, 0}, {1080, 1920});
    auto* camera = root->Owner().AddComponent<RestorationSceneCamera>();
    camera->m_Content = &content->Owner();

    // Filled as the loop runs, so a parent has to come earlier in the list; a name not yet seen is
    // logged and the object goes straight under the content. With a repeated name, later children
    // join the latest object that has it.
    std::map<std::string, SceneObject*> byName;
    for (const Object& o : m_Objects) {
        SceneObject* under = &content->Owner();
        if (!o.m_Parent.empty()) {
            auto found = byName.find(o.m_Parent);
            if (found != byName.end()) under = found->second;
            else Log::Error("[RestorationScene] " + m_Name + ": object '" + o.m_Name + "' names an unknown parent '" + o.m_Parent + "'");
        }
        auto* rt = Centred(o.m_Name, under, o.m_Position, o.m_Size);
        if (o.m_Rotation != 0) rt->Owner().GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, o.m_Rotation));
        if (!o.m_Art.empty()) {
            auto* image = rt->Owner().AddComponent<UI::Image>();
            image->SetSprite(Graphics::RestorationArt::Sprite(o.m_Art, static_cast<int>(o.m_Size.x), static_cast<int>(o.m_Size.y)));
            image->SetRaycastTarget(false);
        }
        if (o.m_Guid) {
            rt->Owner().AddComponent<RestorationSceneTarget>()->AssignGuid(*o.m_Guid);
            auto* group = rt->Owner().AddComponent<UI::CanvasGroup>();
            group->interactable = false;
            group->blocksRaycasts = false;
            auto* animator = rt->Owner().AddComponent<Animator>();
            // The callback holds a handle instead of the raw pointer, so it can skip the write
            // once the group is gone.
            Handle<UI::CanvasGroup> g(group);
            animator->BindFloat(ALPHA, [g](float a) {
                if (auto* cg = g.Get()) cg->SetAlpha(a);
            });
            animator->SetController(TargetController(o.m_Animations));
        }
        // An inactive object is still built in full, so it can carry an identity and be a parent
        // to later ones.
        rt->Owner().SetActive(o.m_Active);
        byName[o.m_Name] = &rt->Owner();
    }
    return scene;
}

} // namespace Velmora::Restoration::Playback
