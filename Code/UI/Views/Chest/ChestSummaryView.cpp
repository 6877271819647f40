/*
 * Copies a hidden template card into the layout once per item, fills each copy with icon and
 * quantity, and hands the copies to the animator on the same object, which pops them in one by
 * one. A click closes the view.
 */
#include "Code/UI/Views/Chest/ChestSummaryView.h"

#include "Code/UI/Views/Chest/ChestIcons.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

using Data::Rewards::RewardableItem;

void ChestSummaryView::OnPrepareView() {
    if (auto* card = m_SummaryCardTemplate.Get()) card->SetActive(false);
}

void ChestSummaryView::OnViewLoaded(const ChestSummaryViewModel& model) {
    Engine::SceneObject* card = m_SummaryCardTemplate.Get();
    Engine::UI::RectTransform* layout = m_SummaryCardLayout.Get();
    if (!card || !layout) return;
    for (const auto& item : model.Contents) {
        Engine::SceneObject* copy = ChestIcons::CopyCard(*card, *layout);
        copy->SetActive(true);
        // Parts are found by position. A card with fewer than two children stays unfilled but
        // still joins the animation.
        const auto& children = copy->Children();
        if (children.size() >= 2) {
            if (auto sprite = ChestIcons::For(item.get()))
                if (auto* image = children[0]->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
            if (auto* label = children[1]->GetComponentInChildren<Engine::UI::Label>(true)) {
                const auto* decorator = dynamic_cast<const RewardableItem::IRewardableItemDecorator*>(item.get());
                // A null item reads "x 0".
                label->SetText(decorator ? decorator->QuantityString() : "x " + std::to_string(item ? item->Quantity() : 0));
            }
        }
        m_Cards.emplace_back(copy);
    }
    if (auto* animator = Owner().GetComponent<ChestSummaryViewAnimator>()) animator->AnimateCards(m_Cards);
}

void ChestSummaryView::OnPointerClick(Engine::UI::PointerEventData&) { Close(); }

void ChestSummaryViewAnimator::AnimateCards(const std::vector<Engine::Handle<Engine::SceneObject>>& cards) {
    // Every card is shrunk before the routine starts, so later ones stay unseen until their turn.
    for (const auto& card : cards)
        if (auto* c = card.Get()) c->GetTransform().SetLocalScale({0, 0, 0});
    StartCoroutine(CardsRoutine(cards));
}

// Takes the list by value, since the coroutine outlives the call that passed it. Each pop lasts
// 0.2 s, so neighbours overlap: the third card starts at 0.2 s, just as the first ends.
Engine::Coroutine ChestSummaryViewAnimator::CardsRoutine(std::vector<Engine::Handle<Engine::SceneObject>> cards) {
    for (const auto& card : cards) {
        if (auto* c = card.Get()) m_Tweens.emplace_back(Engine::Tweens::Scale(c->GetTransform(), Engine::Vector3{1, 1, 1}, 0.2f));
        co_await Engine::WaitSeconds(0.1f);
    }
}

} // namespace Velmora::UI
