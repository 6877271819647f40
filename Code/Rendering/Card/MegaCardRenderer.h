#pragma once
#include <memory>

#include "Code/Data/Card/CardFace.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/CardRankRenderer.h"
#include "Code/Rendering/Card/CardSuitRenderer.h"

namespace Velmora::Rendering {

// Draws a two-faced card: face A upright in the top half, face B upside down in the bottom half.
class MegaCardRenderer : public CardEntityRenderer {
public:
    using CardEntityRenderer::RenderFace;
    void RenderFace() override;
    void RenderBack() override;
    void RenderFace(Data::Card::CardFace faceA, Data::Card::CardFace faceB);

    // Detail order: suit A, suit B, rank A large, rank B large, rank A small, rank B small.
    void Wire(CardSuitRenderer* suitA, CardSuitRenderer* suitB, CardRankRenderer* rankALarge, CardRankRenderer* rankBLarge,
              CardRankRenderer* rankASmall, CardRankRenderer* rankBSmall);
    void SetSprites(std::shared_ptr<Engine::Sprite> front, std::shared_ptr<Engine::Sprite> back) {
        m_FaceFront = std::move(front);
        m_FaceBack = std::move(back);
    }

protected:
    void ApplyAlpha(float alpha) override;
    void ApplySortingLayer(int layer) override { ApplyLayerToDetails(layer); }
    void ApplySortingOrder(int order) override { ApplyOrderToDetails(order); }

private:
    Engine::Handle<CardSuitRenderer> m_SuitARenderer, m_SuitBRenderer;
    Engine::Handle<CardRankRenderer> m_RankRendererALarge, m_RankRendererBLarge, m_RankRendererASmall, m_RankRendererBSmall;
    std::shared_ptr<Engine::Sprite> m_FaceFront;
    std::shared_ptr<Engine::Sprite> m_FaceBack;
};

} // namespace Velmora::Rendering
