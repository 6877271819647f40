/*
 * Adds a shift arrow to the rank card. The arrow is registered as a detail beside the glyphs,
 * takes its tint from the suit and its sprite from the shift direction, and follows the card's
 * alpha. The animation nudges the arrow and the large rank together and returns them to where they
 * started.
 */
#include "Code/Rendering/Card/RankShiftRankCardRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Rendering {

void RankShiftRankCardRenderer::WireArrow(Engine::SpriteRenderer* arrow, std::shared_ptr<Engine::Sprite> up,
                                          std::shared_ptr<Engine::Sprite> down) {
    m_FaceDetailRenderer.Reset(arrow);
    m_DetailSpriteShiftUpwards = std::move(up);
    m_DetailSpriteShiftDownwards = std::move(down);
    if (arrow) AddDetail(arrow);
}

void RankShiftRankCardRenderer::RenderFace(Data::Card::CardFace face) {
    RankCardRenderer::RenderFace(face);
    if (auto* arrow = m_FaceDetailRenderer.Get()) {
        Engine::Color c = CardSuitRenderer::FetchSuitColor(face.Suit);
        // SetColor replaces the alpha too, so the arrow's current one is carried over; otherwise a
        // change of face would undo a fade.
        c.a = arrow->Alpha();
        arrow->SetColor(c);
    }
}

void RankShiftRankCardRenderer::SetShiftDirection(int direction) {
    m_ShiftDirection = direction;
    // WireArrow does not replay the stored direction, so wire the arrow before setting it.
    if (auto* arrow = m_FaceDetailRenderer.Get())
        arrow->SetSprite(direction > 0 ? m_DetailSpriteShiftUpwards : direction < 0 ? m_DetailSpriteShiftDownwards : nullptr);
}

void RankShiftRankCardRenderer::ApplyVariant(const std::shared_ptr<RankCardRenderingModel>& model) {
    if (!model) throw std::invalid_argument("can't apply RankCard variant as RankCardRenderingModel reference is null");
    // A model of the wrong kind is only logged and the old sprites stay, whereas null throws.
    if (!std::dynamic_pointer_cast<RankShiftRankCardRenderingModel>(model)) {
        Engine::Log::Error("failed to cast variant to expected CardRenderingModel type " +
                           Engine::PrettyTypeName<RankShiftRankCardRenderingModel>());
        return;
    }
    RankCardRenderer::ApplyVariant(model);
}

void RankShiftRankCardRenderer::ApplyAlpha(float alpha) {
    RankCardRenderer::ApplyAlpha(alpha);
    if (auto* arrow = m_FaceDetailRenderer.Get()) arrow->SetAlpha(alpha);
}

Engine::Coroutine RankShiftRankCardRenderer::ShiftAnimationRoutine() {
    Engine::Handle<Engine::SpriteRenderer> arrow = m_FaceDetailRenderer;
    Engine::Handle<CardRankRenderer> large = m_RankRendererLarge;
    // Start positions are read once per run, so let one run finish before starting the next, or it
    // may settle at a displaced position.
    const Engine::Vector3 arrowStart = arrow ? arrow->GetTransform().LocalPosition() : Engine::Vector3{};
    const Engine::Vector3 largeStart = large ? large->GetTransform().LocalPosition() : Engine::Vector3{};
    // The size of the direction counts as well as its sign: 1 lifts by 0.1, -2 drops by 0.2.
    const float offset = static_cast<float>(m_ShiftDirection) * SHIFT_ANIMATION_DISTANCE;
    auto place = [=](float w) {
        if (auto* a = arrow.Get()) a->GetTransform().SetLocalPosition({arrowStart.x, arrowStart.y + offset * w, 0});
        if (auto* l = large.Get()) l->GetTransform().SetLocalPosition({largeStart.x, largeStart.y + offset * w, 0});
    };
    // Held by name: GCC 12 destroys a temporary with a non-trivial destructor in a co_await operand
    // twice, which would release the handles captured here twice.
    auto bump = std::make_shared<WaitForDurationWithCallback>(SHIFT_ANIMATION_DURATION, [place](float elapsed, float duration) {
        // Half a sine wave: 0 at the start, 1 at 0.075 s, 0 again at 0.15 s. The clamp stops a
        // late frame, where the sine turns negative, from overshooting the start.
        const float w = duration > 0 ? std::clamp(std::sin(std::numbers::pi_v<float> * elapsed / duration), 0.0f, 1.0f) : 0.0f;
        place(w);
    });
    co_await bump;
    // The last callback need not land exactly on the full duration, so the start positions are
    // restored explicitly.
    place(0);
}

} // namespace Velmora::Rendering
