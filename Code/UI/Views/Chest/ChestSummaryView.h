#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

struct ChestSummaryViewModel {
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> Contents;
};

// Every reward of an opened chest as a card; a tap anywhere closes it.
class ChestSummaryView : public UIViewOf<ChestSummaryViewModel>, public Engine::UI::IPointerClickHandler {
public:
    using ChestSummaryViewModel = UI::ChestSummaryViewModel;
    // One card: its first child carries an image, its second a label.
    Engine::Handle<Engine::SceneObject> m_SummaryCardTemplate;
    Engine::Handle<Engine::UI::RectTransform> m_SummaryCardLayout;

    const std::vector<Engine::Handle<Engine::SceneObject>>& Cards() const { return m_Cards; }
    void OnPointerClick(Engine::UI::PointerEventData& e) override;
    static ChestSummaryView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const ChestSummaryViewModel& model) override;

private:
    std::vector<Engine::Handle<Engine::SceneObject>> m_Cards;
};

// The summary's cards pop in one after another, 0.1 s apart.
class ChestSummaryViewAnimator : public UIViewAnimatorOf<ChestSummaryView> {
public:
    void AnimateCards(const std::vector<Engine::Handle<Engine::SceneObject>>& cards);

private:
    Engine::Coroutine CardsRoutine(std::vector<Engine::Handle<Engine::SceneObject>> cards);
    std::vector<Engine::TweenKillHandle> m_Tweens;
};

} // namespace Velmora::UI
