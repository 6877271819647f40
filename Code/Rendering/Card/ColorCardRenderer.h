#pragma once
#include "Code/Data/Card/SuitColor.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/SpritePair.h"

namespace Velmora::Rendering {

// Draws a colour card: the red or the black pair by its colour. Holds the colour card's colour.
class ColorCardRenderer : public CardEntityRenderer {
public:
    void RenderFace() override;
    void RenderBack() override;
    Data::Card::SuitColor Color() const { return m_SuitColor; }
    // Stores the colour and shows its pair on the current side at once.
    void SetColor(Data::Card::SuitColor color);
    // Builds both pairs and shows the red pair's back.
    void Wire(std::shared_ptr<Engine::Sprite> frontRed, std::shared_ptr<Engine::Sprite> frontBlack,
              std::shared_ptr<Engine::Sprite> back);
    // The cached pairs, rebuilt from the sprites whenever one of a pair's sprites is missing.
    const SpritePair& Red();
    const SpritePair& Black();

protected:
    void ApplyAlpha(float) override {}
    void ApplySortingLayer(int) override {}
    void ApplySortingOrder(int) override {}

private:
    const SpritePair& PairOfColor();

    Data::Card::SuitColor m_SuitColor = Data::Card::SuitColor::Red;
    std::shared_ptr<Engine::Sprite> m_FaceFrontRed, m_FaceFrontBlack, m_FaceBack;
    SpritePair m_Red, m_Black;
};

} // namespace Velmora::Rendering
