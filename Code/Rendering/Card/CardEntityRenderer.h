#pragma once
#include <vector>

#include "Code/Rendering/Card/CardSide.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::Rendering {

// The base of every card renderer: a component on a child object of the card that shows the front or
// the back, holds the card's sorting layer and order (and with the order the card's depth), its
// opacity and its pseudo distance (the card lifted toward the viewer while it flies). One subclass
// per card kind passes these settings on to the glyphs and parts it draws.
class CardEntityRenderer : public Engine::Component {
public:
    static constexpr float SORTING_ORDER_Z_OFFSET = -0.1f;
    static constexpr float PSEUDO_Z_SCALE = 0.05f;

    // Depth of a card at a sorting order: -0.1 x index.
    static float ZPositionForSortingIndex(int index) { return SORTING_ORDER_Z_OFFSET * static_cast<float>(index); }

    // The card's face sprite on the renderer's own object (found once and kept).
    Engine::SpriteRenderer* FaceRenderer() const;

    CardSide Side() const { return m_Side; }
    // Stores the side and renders it, also when it does not change.
    virtual void SetSide(CardSide side);
    int SortingLayer() const;
    virtual void SetSortingLayer(int layer);
    int SortingOrder() const;
    // Order n: face at n, card at z = -0.1 x n, renderable behaviours and detail parts at n + 1.
    virtual void SetSortingOrder(int order);
    float Alpha() const;
    // Clamped to 0..1.
    virtual void SetAlpha(float alpha);
    float PseudoDistance() const { return m_PseudoDistance; }
    // The card's scale becomes its ScaleTarget plus 0.05 x distance in x and y (when enabled).
    void SetPseudoDistance(float distance);
    bool PseudoDistanceScalingEnabled() const { return m_PseudoDistanceScalingEnabled; }
    void SetPseudoDistanceScalingEnabled(bool enabled) { m_PseudoDistanceScalingEnabled = enabled; }

    // The card: the nearest CardEntity among the renderer's parents, inactive ones included.
    Game::CardEntity* Parent() const;

    virtual void RenderFace();
    virtual void RenderBack();

protected:
    virtual void ApplyAlpha(float alpha) = 0;
    virtual void ApplySortingLayer(int layer) = 0;
    virtual void ApplySortingOrder(int order) = 0;

    // The kind's glyphs and parts, in the fixed order its layer, order and side changes walk them.
    void AddDetail(Engine::Renderer* detail) { m_Details.emplace_back(detail); }
    void ApplyLayerToDetails(int layer) const;
    void ApplyOrderToDetails(int order) const; // each detail at order + 1
    void ShowDetails(bool visible) const;

public:
    // The kind's glyphs and parts in their fixed order.
    std::vector<Engine::Renderer*> Details() const;

private:
    CardSide m_Side = CardSide::Front;
    mutable Engine::Handle<Engine::SpriteRenderer> m_FaceRenderer;
    std::vector<Engine::Handle<Engine::Renderer>> m_Details;
    float m_PseudoDistance = 0.0f;
    bool m_PseudoDistanceScalingEnabled = true;
    mutable Engine::Handle<Game::CardEntity> m_Parent;
};

} // namespace Velmora::Rendering
