/*
 * Plays a burst of light over cards while their faces change. The template is built in code from
 * painted sprites and two clips, reveal and convert; Create copies it, places it on the first
 * target and takes the targets in as children. Begin runs the full sequence and then releases the
 * targets, while Reveal and Convert play one half each and leave the targets attached. The owner
 * hooks in through OnRevealed, which fires when the light covers the card.
 */
#include "Code/Campaigns/HelpingHand/Routines/HelpingHandCardConversionAnimator.h"

#include <cmath>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Data::Campaign {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Color;

namespace {
// Sets the world size of all the painted sprites: the 200 by 310 overlay becomes 1 by 1.55 units
// and the 480 pixel rays 2.4 units across.
constexpr float PIXELS_PER_UNIT = 200.0f;
constexpr float REVEAL = 0.35f;
constexpr float CONVERT = 0.4f;

// The pivot is the centre, so the scale curves grow each part evenly around the middle of the
// card.
std::shared_ptr<Engine::Sprite> Painted(int w, int h, const std::function<void(Engine::Painter&)>& paint) {
    Engine::Image image(w, h);
    Engine::Painter painter(image);
    paint(painter);
    return Engine::Sprite::FromPixels(w, h, image.Bytes(), {0.5f, 0.5f}, PIXELS_PER_UNIT);
}

// A card of light, the size of a card face.
std::shared_ptr<Engine::Sprite> OverlaySprite() {
    // Painted on the first call and then shared, so further uses cost no painting. The other
    // sprites below work the same way.
    static auto sprite = Painted(200, 310, [](Engine::Painter& p) {
        p.FillRoundedRect(0, 0, 200, 310, 18,
                          Engine::Paint::Linear({0, 0}, {0, 310}, {{0, Color::White()}, {1, Graphics::Palette::ACCENT_CREAM}}));
    });
    return sprite;
}

// A warm halo well beyond the card.
std::shared_ptr<Engine::Sprite> HaloSprite() {
    static auto sprite = Painted(420, 520, [](Engine::Painter& p) {
        const Color gold = Graphics::Palette::ACCENT_GOLD;
        // The light fades in two steps, from 0.9 at the centre to 0.45 halfway and 0 at the rim,
        // so the ellipse shows no hard edge.
        p.FillEllipse({210, 260}, 210, 260, Engine::Paint::Radial({210, 260}, {210, 260}, {{0, gold.WithAlpha(0.9f)}, {0.5f, gold.WithAlpha(0.45f)}, {1, gold.WithAlpha(0)}}));
    });
    return sprite;
}

// A ring of rays that bursts outward.
std::shared_ptr<Engine::Sprite> RaysSprite() {
    static auto sprite = Painted(480, 480, [](Engine::Painter& p) {
        const Color cream = Graphics::Palette::ACCENT_CREAM;
        constexpr int RAYS = 12;
        for (int i = 0; i < RAYS; ++i) {
            // Twelve rays start about 0.524 radians (30 degrees) apart and each is 0.12 radians
            // (about 7 degrees) wide, which leaves gaps of about 23 degrees. Ray 3 starts at 1.571
            // radians, a quarter turn.
            const float a = static_cast<float>(i) * 6.2831853f / RAYS;
            const float b = a + 0.12f;
            p.FillPolygon({{240, 240},
                           {240 + 240 * std::cos(a), 240 + 240 * std::sin(a)},
                           {240 + 240 * std::cos(b), 240 + 240 * std::sin(b)}},
                          Engine::Paint::Radial({240, 240}, {240, 240}, {{0, cream.WithAlpha(0.9f)}, {1, cream.WithAlpha(0)}}));
        }
    });
    return sprite;
}

// The soft dark under the card of light.
std::shared_ptr<Engine::Sprite> ShadowSprite() {
    static auto sprite = Painted(260, 360, [](Engine::Painter& p) {
        p.FillEllipse({130, 180}, 130, 180, Engine::Paint::Radial({130, 180}, {130, 180}, {{0, Color::Black().WithAlpha(0.6f)}, {1, Color::Black().WithAlpha(0)}}));
    });
    return sprite;
}

Engine::SpriteRenderer* Part(Engine::SceneObject& root, const char* name, std::shared_ptr<Engine::Sprite> sprite) {
    auto* object = Engine::SceneObject::Create(name, &root);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    // Parts start invisible, so a fresh effect shows nothing until a clip raises the alpha.
    renderer->SetAlpha(0);
    return renderer;
}

void BindPart(Engine::Animator& animator, const char* name, Engine::SpriteRenderer* renderer) {
    // The setters hold a handle instead of the raw pointer and check it on each call, so an
    // animator that outlasts a renderer does not touch a dead object.
    Engine::Handle<Engine::SpriteRenderer> r(renderer);
    animator.BindFloat(std::string(name) + ".alpha", [r](float a) {
        if (auto* p = r.Get()) p->SetAlpha(a);
    });
    animator.BindFloat(std::string(name) + ".scale", [r](float s) {
        if (auto* p = r.Get()) p->Owner().GetTransform().SetLocalScale({s, s, 1});
    });
}

// The property names built here must match those in BindPart, such as "overlay.alpha"; a name that
// differs on one side leaves that part without animation. Each curve eases from its first value at
// time 0 to its second at the clip's length.
void Curves(AnimationClip& clip, const char* part, float length, float a0, float a1, float s0, float s1) {
    clip.Curve("", std::string(part) + ".alpha", AnimationCurve::EaseInOut(0, a0, length, a1));
    clip.Curve("", std::string(part) + ".scale", AnimationCurve::EaseInOut(0, s0, length, s1));
}
} // namespace

HelpingHandCardConversionAnimator* HelpingHandCardConversionAnimator::BuildTemplate(Engine::SceneObject& root) {
    root.SetName(TEMPLATE_PATH);
    auto* shadow = Part(root, "Shadow", ShadowSprite());
    auto* glow2 = Part(root, "Glow2", RaysSprite());
    auto* glow1 = Part(root, "Glow1", HaloSprite());
    auto* overlay = Part(root, "CardOverlay", OverlaySprite());
    auto* targets = Engine::SceneObject::Create("ConversionTargets", &root);

    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayerDef& layer = controller->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto reveal = std::make_shared<AnimationClip>(STATE_REVEAL, REVEAL, false);
    // In each of these lines the first pair is the alpha and the second the scale: the overlay
    // goes from 0 to 1 in alpha and from 0.2 to 1.05 in scale, ending slightly larger than the
    // card.
    Curves(*reveal, "overlay", REVEAL, 0, 1, 0.2f, 1.05f);
    Curves(*reveal, "glow1", REVEAL, 0, 0.9f, 0.5f, 1.2f);
    Curves(*reveal, "glow2", REVEAL, 0, 0.55f, 0.4f, 1.0f);
    Curves(*reveal, "shadow", REVEAL, 0, 0.5f, 0.6f, 1.05f);
    auto convert = std::make_shared<AnimationClip>(STATE_CONVERT, CONVERT, false);
    // Each part starts with the values its reveal curve ended on, for example 0.9 and 1.2 for
    // glow1. Change one clip and the other must follow, or the part jumps when the second clip
    // starts.
    Curves(*convert, "overlay", CONVERT, 1, 0, 1.05f, 1.2f);
    Curves(*convert, "glow1", CONVERT, 0.9f, 0, 1.2f, 1.9f);
    Curves(*convert, "glow2", CONVERT, 0.55f, 0, 1.0f, 2.2f);
    Curves(*convert, "shadow", CONVERT, 0.5f, 0, 1.05f, 1.0f);
    // The default state has no clip, so the parts keep their zero alpha until Play is called.
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({STATE_REVEAL, reveal, 1.0f});
    layer.states.push_back({STATE_CONVERT, convert, 1.0f});
    // The animator has to sit on the root itself, because OnCreate looks for it on its own object.
    auto* animator = root.AddComponent<Engine::Animator>();
    BindPart(*animator, "overlay", overlay);
    BindPart(*animator, "glow1", glow1);
    BindPart(*animator, "glow2", glow2);
    BindPart(*animator, "shadow", shadow);
    animator->SetController(controller);

    auto* effect = root.AddComponent<HelpingHandCardConversionAnimator>();
    effect->m_RendererCardOverlay.Reset(overlay);
    effect->m_RendererGlow1.Reset(glow1);
    effect->m_RendererGlow2.Reset(glow2);
    effect->m_RendererShadow.Reset(shadow);
    effect->m_ConversionTargetParent.Reset(targets);
    return effect;
}

HelpingHandCardConversionAnimator* HelpingHandCardConversionAnimator::Create(const std::vector<Engine::SceneObject*>& targets) {
    // The template is made on first use.
    if (!Engine::Templates::Has<HelpingHandCardConversionAnimator>())
        Engine::Templates::Register<HelpingHandCardConversionAnimator>(&HelpingHandCardConversionAnimator::BuildTemplate);
    auto* effect = Engine::Templates::Instantiate<HelpingHandCardConversionAnimator>(nullptr, true);
    if (!effect) throw std::runtime_error(NO_TEMPLATE_ERROR);
    // The effect is placed before the targets become its children; moving it afterwards would
    // carry them along. If the first entry is null, the effect stays where it was instantiated,
    // even when later entries are valid.
    if (!targets.empty() && targets.front()) {
        effect->GetTransform().SetPosition(targets.front()->GetTransform().Position());
        effect->GetTransform().SetRotation(targets.front()->GetTransform().Rotation());
    }
    for (Engine::SceneObject* target : targets) {
        // Null entries are skipped, so callers may pass a list with gaps.
        if (!target) continue;
        effect->m_Targets.emplace_back(target);
        if (auto* parent = effect->m_ConversionTargetParent.Get()) target->SetParent(parent, true);
    }
    return effect;
}

void HelpingHandCardConversionAnimator::OnCreate() {
    m_ConversionAnimator.Reset(Owner().GetComponent<Engine::Animator>());
    if (!m_ConversionAnimator) {
        Engine::Log::Error(NO_ANIMATOR_ERROR);
        // The flag stands in for the missing animator: Begin, Reveal and Convert test it before
        // anything uses the pointer.
        m_Failed = true;
    }
}

void HelpingHandCardConversionAnimator::SetSortingLayer(int layer) {
    for (auto* r : {m_RendererCardOverlay.Get(), m_RendererGlow1.Get(), m_RendererGlow2.Get(), m_RendererShadow.Get()})
        if (r) r->SetSortingLayerId(layer);
}

// The offsets put a card between the shadow and the light: for order 10 the shadow gets 9, the
// overlay 11 and both glows 13. Cards should therefore be drawn at the order passed in.
void HelpingHandCardConversionAnimator::SetSortingOrder(int order) {
    if (auto* r = m_RendererCardOverlay.Get()) r->SetSortingOrder(order + 1);
    if (auto* r = m_RendererGlow1.Get()) r->SetSortingOrder(order + 3);
    if (auto* r = m_RendererGlow2.Get()) r->SetSortingOrder(order + 3);
    if (auto* r = m_RendererShadow.Get()) r->SetSortingOrder(order - 1);
}

void HelpingHandCardConversionAnimator::Begin() {
    if (m_Failed) {
        // Without an animator the routine finishes at once, so whoever waits for it is not held up
        // and the targets are still released. OnRevealed is not called in this case.
        FinaliseRoutine();
        return;
    }
    StartCoroutine(Sequence());
}

Engine::Coroutine HelpingHandCardConversionAnimator::Sequence() {
    m_ConversionAnimator->Play(STATE_REVEAL, 0);
    co_await UI::WaitForAnimation(m_ConversionAnimator.Get());
    // The overlay is at full alpha at this point, so a card face swapped in this callback changes
    // unseen under the light.
    if (OnRevealed) OnRevealed();
    // Holds the fully lit card before it fades. The clips alone take 0.35 and 0.4 seconds, so a
    // delay of 0.5 makes about 1.25 seconds in all; zero goes straight on.
    if (m_ConversionDelay > 0) co_await Engine::WaitSeconds(m_ConversionDelay);
    m_ConversionAnimator->Play(STATE_CONVERT, 0);
    co_await UI::WaitForAnimation(m_ConversionAnimator.Get());
    FinaliseRoutine();
}

void HelpingHandCardConversionAnimator::Reveal() {
    if (!m_Failed) StartCoroutine(PlayAlone(STATE_REVEAL, true));
}

// Expects Reveal to have finished: the clip starts at full alpha, so played on its own the light
// would appear suddenly.
void HelpingHandCardConversionAnimator::Convert() {
    if (!m_Failed) StartCoroutine(PlayAlone(STATE_CONVERT, false));
}

// Reports the end of one clip through the matching callback and does not finalise, so the targets
// stay children of the effect until FinaliseRoutine runs.
Engine::Coroutine HelpingHandCardConversionAnimator::PlayAlone(const char* state, bool revealed) {
    m_ConversionAnimator->Play(state, 0);
    co_await UI::WaitForAnimation(m_ConversionAnimator.Get());
    if (revealed && OnRevealed) OnRevealed();
    if (!revealed && OnConverted) OnConverted();
}

void HelpingHandCardConversionAnimator::FinaliseRoutine() {
    // The targets outlive the effect.
    for (auto& target : m_Targets)
        if (Engine::SceneObject* t = target.Get()) t->SetParent(nullptr, true);
    // Clearing the list makes a second call leave the targets alone, and the test below keeps the
    // base class from being finalised twice.
    m_Targets.clear();
    if (!Completed()) Routine::FinaliseRoutine();
}

} // namespace Velmora::Data::Campaign
