#pragma once
#include "Code/Rendering/Card/RankCardRenderer.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Rendering {

// Draws a rank-shift card: a rank card's face with the shift arrow, tinted in the suit's colour and
// pointing in the shift direction.
//
// Its rendering models are RankShiftRankCardRenderingModels (a kind of rank card model), so a model
// of the plain rank card class is refused.
class RankShiftRankCardRenderer : public RankCardRenderer {
public:
    static constexpr float SHIFT_ANIMATION_DISTANCE = 0.1f;
    static constexpr float SHIFT_ANIMATION_DURATION = 0.15f;

    using RankCardRenderer::RenderFace;
    void RenderFace(Data::Card::CardFace face) override;
    int ShiftDirection() const { return m_ShiftDirection; }
    // Up sprite above 0, down sprite below 0, no sprite at 0.
    void SetShiftDirection(int direction);
    void WireArrow(Engine::SpriteRenderer* arrow, std::shared_ptr<Engine::Sprite> up, std::shared_ptr<Engine::Sprite> down);
    Engine::SpriteRenderer* Arrow() const { return m_FaceDetailRenderer.Get(); }
    // The arrow and the large rank glyph rise (or drop) by 0.1 and come back over 0.15 s.
    Engine::Coroutine ShiftAnimationRoutine();

protected:
    void ApplyVariant(const std::shared_ptr<RankCardRenderingModel>& model) override;
    void ApplyAlpha(float alpha) override;

private:
    Engine::Handle<Engine::SpriteRenderer> m_FaceDetailRenderer;
    std::shared_ptr<Engine::Sprite> m_DetailSpriteShiftUpwards;
    std::shared_ptr<Engine::Sprite> m_DetailSpriteShiftDownwards;
    int m_ShiftDirection = 0;
};

} // namespace Velmora::Rendering
