/*
 * Swaps a card's marks for a "?" and back again. Create adds the component and renders at once;
 * Remove restores the look before it destroys the component, because the list of hidden marks
 * lives in it. Extra cards have the sprite of their count label replaced, while rank, suit and
 * mega cards have their marks hidden and a separate label shown. FollowCard keeps that label
 * sorted just above its card.
 */
#include "Code/LevelEditor/LevelEditorRandomCardRenderer.h"

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/Rendering/Card/CardRankRenderer.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Rendering/Card/CardSuitRenderer.h"
#include "Code/Rendering/Card/ExtraCardRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::LevelEditor {

namespace {
// Depth first: a child is tested before its own children, and the first match wins. The root
// itself is not tested, and null means no match.
Engine::SceneObject* FindDescendant(Engine::SceneObject& root, const std::string& name) {
    for (Engine::SceneObject* child : root.Children()) {
        if (child->Name() == name) return child;
        if (auto* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}
} // namespace

LevelEditorRandomCardRenderer* LevelEditorRandomCardRenderer::Create(LevelEditorCard& card) {
    auto* renderer = card.Owner().AddComponent<LevelEditorRandomCardRenderer>();
    renderer->Render();
    return renderer;
}

void LevelEditorRandomCardRenderer::Render() { Apply(true); }

void LevelEditorRandomCardRenderer::Remove() {
    Apply(false);
    Engine::SceneObject::Destroy(this);
}

Engine::SceneObject* LevelEditorRandomCardRenderer::FetchLabel(bool create) {
    Engine::SceneObject* label = Owner().FindChild(LABEL_NAME);
    // An existing label is reused, so repeated renders do not pile up labels. Without `create` the
    // result may be null, which the callers check.
    if (label || !create) return label;
    label = Engine::SceneObject::Create(LABEL_NAME, &Owner());
    label->GetTransform().SetLocalPosition({0, 0, -0.01f});
    auto* sprite = label->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Velmora::Rendering::CardSpriteLibrary::Get().CountLabel("?"));
    sprite->SetColor(Engine::Color{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1});
    return label;
}

void LevelEditorRandomCardRenderer::FollowCard() {
    auto* card = Owner().GetComponent<Game::CardEntity>();
    Engine::SceneObject* label = card ? FetchLabel(false) : nullptr;
    auto* sprite = label ? label->GetComponent<Engine::SpriteRenderer>() : nullptr;
    // Extra cards get no label of their own, so for them the method ends here.
    if (!sprite) return;
    if (sprite->SortingLayerId() != card->SortingLayer()) sprite->SetSortingLayerId(card->SortingLayer());
    // Cards in the rack are two orders apart, so for cards at -4 and -6 the second one's mark
    // draws at -5, over its own card but under its neighbour.
    if (sprite->SortingOrder() != card->SortingPriority() + 1) sprite->SetSortingOrder(card->SortingPriority() + 1);
}

void LevelEditorRandomCardRenderer::Apply(bool random) {
    auto* card = Owner().GetComponent<Game::CardEntity>();
    if (!card) return;
    if (auto* extra = dynamic_cast<Game::ExtraCard*>(card)) {
        if (Engine::SceneObject* count = FindDescendant(Owner(), Game::ExtraCard::CHILD_COUNT_LABEL))
            if (auto* sprite = count->GetComponent<Engine::SpriteRenderer>()) {
                // Going back, the count is drawn afresh from the card's present CardCount, as the
                // replaced sprite is not kept.
                if (random) sprite->SetSprite(Velmora::Rendering::CardSpriteLibrary::Get().CountLabel("?"));
                else if (auto* r = dynamic_cast<Velmora::Rendering::ExtraCardRenderer*>(card->CardRenderer())) r->RenderCount(extra->CardCount());
            }
        return;
    }
    const bool marked = dynamic_cast<Game::RankCard*>(card) || dynamic_cast<Game::SuitCard*>(card) || dynamic_cast<Game::MegaCard*>(card);
    if (!marked) return;
    if (random) {
        // Only the marks shown now are hidden, so the kind's own choice of marks comes back unchanged.
        for (auto* rank : Owner().GetComponentsInChildren<Velmora::Rendering::CardRankRenderer>(false))
            if (rank->Owner().ActiveSelf()) {
                // Rendering twice finds these marks inactive and skips them, so each is listed
                // once.
                rank->Owner().SetActive(false);
                m_HiddenMarks.emplace_back(&rank->Owner());
            }
        for (auto* suit : Owner().GetComponentsInChildren<Velmora::Rendering::CardSuitRenderer>(false))
            if (suit->Owner().ActiveSelf()) {
                suit->Owner().SetActive(false);
                m_HiddenMarks.emplace_back(&suit->Owner());
            }
        FetchLabel(true)->SetActive(true);
        // Sorts the label at once instead of leaving it for the next late update.
        FollowCard();
    } else {
        // The label is switched off, not destroyed; FetchLabel looks for it by name before making
        // another.
        if (Engine::SceneObject* label = FetchLabel(false)) label->SetActive(false);
        for (auto& h : m_HiddenMarks)
            if (auto* mark = h.Get()) mark->SetActive(true);
        // Emptied so that a later render records only the marks it hides itself.
        m_HiddenMarks.clear();
    }
}

} // namespace Velmora::LevelEditor
