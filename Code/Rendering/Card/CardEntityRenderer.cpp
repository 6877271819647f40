/*
 * Passes a card's side, layer, order and opacity on to the sprites that make it up. The face
 * sprite holds the current layer, order and alpha, and the getters read them back from it, while
 * the side and the pseudo distance are stored here. Layer and order also go to the card's
 * renderable behaviours, and these setters and SetAlpha end in a matching Apply call. The face and
 * the card are looked up on first use and kept in handles.
 */
#include "Code/Rendering/Card/CardEntityRenderer.h"

#include <algorithm>

#include "Code/Game/Card/Behaviour/IRenderableBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Rendering {

namespace {
// Built anew on each call, so behaviours added or removed since the last one are taken into
// account. A null card gives an empty list, which lets callers loop without a check.
std::vector<Game::Card::IRenderableBehaviour*> RenderableBehaviours(Game::CardEntity* card) {
    std::vector<Game::Card::IRenderableBehaviour*> out;
    if (!card) return out;
    for (Game::Card::CardBehaviour* b : card->Behaviours().All())
        if (auto* r = dynamic_cast<Game::Card::IRenderableBehaviour*>(b)) out.push_back(r);
    return out;
}
} // namespace

Engine::SpriteRenderer* CardEntityRenderer::FaceRenderer() const {
    if (!m_FaceRenderer) m_FaceRenderer.Reset(Owner().GetComponent<Engine::SpriteRenderer>());
    return m_FaceRenderer.Get();
}

int CardEntityRenderer::SortingLayer() const {
    auto* face = FaceRenderer();
    return face ? face->SortingLayerId() : 0;
}
int CardEntityRenderer::SortingOrder() const {
    auto* face = FaceRenderer();
    return face ? face->SortingOrder() : 0;
}
float CardEntityRenderer::Alpha() const {
    auto* face = FaceRenderer();
    // Without a face the card counts as fully opaque, so its shadow stays shown.
    return face ? face->Alpha() : 1.0f;
}

std::vector<Engine::Renderer*> CardEntityRenderer::Details() const {
    std::vector<Engine::Renderer*> out;
    for (auto& h : m_Details)
        if (auto* r = h.Get()) out.push_back(r);
    return out;
}
void CardEntityRenderer::ApplyLayerToDetails(int layer) const {
    for (auto* r : Details()) r->SetSortingLayerId(layer);
}
void CardEntityRenderer::ApplyOrderToDetails(int order) const {
    // One above the face: with the face at order 10, the details draw at 11.
    for (auto* r : Details()) r->SetSortingOrder(order + 1);
}
void CardEntityRenderer::ShowDetails(bool visible) const {
    for (auto* r : Details()) r->Owner().SetActive(visible);
}

Game::CardEntity* CardEntityRenderer::Parent() const {
    if (!m_Parent) m_Parent.Reset(Owner().GetComponentInParent<Game::CardEntity>(true));
    return m_Parent.Get();
}

void CardEntityRenderer::SetSide(CardSide side) {
    m_Side = side;
    if (side == CardSide::Back) RenderBack();
    else RenderFace();
}

void CardEntityRenderer::SetSortingLayer(int layer) {
    Game::CardEntity* card = Parent();
    // Logged but not fatal: the face still gets its layer, and the loop over behaviours has
    // nothing to visit.
    if (!card) Engine::Log::Error("??? parent");
    if (auto* face = FaceRenderer()) face->SetSortingLayerId(layer);
    for (auto* r : RenderableBehaviours(card)) r->SetSortingLayer(layer);
    ApplySortingLayer(layer);
}

void CardEntityRenderer::SetSortingOrder(int order) {
    if (auto* face = FaceRenderer()) face->SetSortingOrder(order);
    Game::CardEntity* card = Parent();
    if (card) {
        auto& t = card->GetTransform();
        Engine::Vector3 p = t.Position();
        // Depth follows the sorting order, so both agree on which card is in front. The card's own
        // transform is moved, which takes its children along; x and y stay.
        p.z = ZPositionForSortingIndex(order);
        t.SetPosition(p);
    }
    for (auto* r : RenderableBehaviours(card)) r->SetSortingOrder(order + 1);
    ApplySortingOrder(order);
}

void CardEntityRenderer::SetAlpha(float alpha) {
    // Values outside the range are cut before they reach the face or ApplyAlpha: 1.3 becomes 1 and
    // -0.2 becomes 0.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (auto* face = FaceRenderer()) face->SetAlpha(alpha);
    ApplyAlpha(alpha);
}

void CardEntityRenderer::SetPseudoDistance(float distance) {
    // Stored even when scaling is switched off, because the shadow reads it for its own size and
    // offset.
    m_PseudoDistance = distance;
    if (!m_PseudoDistanceScalingEnabled) return;
    Game::CardEntity* card = Parent();
    if (!card) return;
    // Starts from the scale target, not from the current scale, so calling this every frame does
    // not add up. A distance of 0 brings the card back to its target scale.
    Engine::Vector3 s = card->ScaleTarget();
    card->GetTransform().SetLocalScale({s.x + PSEUDO_Z_SCALE * distance, s.y + PSEUDO_Z_SCALE * distance, s.z});
}

void CardEntityRenderer::RenderFace() {
    // Showing the face switches on the root objects of the behaviours; RenderBack switches the
    // same ones off. The face sprite itself is not touched by either.
    for (auto* r : RenderableBehaviours(Parent())) r->Root().SetActive(true);
}

void CardEntityRenderer::RenderBack() {
    for (auto* r : RenderableBehaviours(Parent())) r->Root().SetActive(false);
}

} // namespace Velmora::Rendering
