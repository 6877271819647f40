/*
 * Runs a card's animations and keeps track of the ones still going. The animator lists an
 * animation, subscribes to its completion and then plays it; the broadcast at the end takes it off
 * the list again. The curves shared by the clear animations are built here on first use.
 */
#include "Code/Game/Card/Animation/CardEntityAnimation.h"

#include <algorithm>

#include "Code/Game/Card/Animation/CardClearAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/CardEntity.h"

namespace Velmora::Game {

CardEntityAnimation::CardEntityAnimation(CardEntity& card) : m_CardTarget(&card) {}

void CardEntityAnimation::BroadcastCompletionEvent() {
    // Set before the event is raised, so listeners already see the animation as completed.
    m_Completed = true;
    OnComplete.Raise();
}

CardEntityAnimator& CardEntityAnimator::Of(CardEntity& card) {
    if (auto* animator = card.Owner().GetComponent<CardEntityAnimator>()) return *animator;
    return *card.Owner().AddComponent<CardEntityAnimator>();
}

void CardEntityAnimator::PlayAnimation(std::shared_ptr<CardEntityAnimation> animation) {
    if (!animation) return;
    m_Animations.push_back(animation);
    Engine::Handle<CardEntityAnimator> self(this);
    // A strong pointer here would make a cycle: the animation owns the event, and the event owns
    // this callback.
    std::weak_ptr<CardEntityAnimation> weak = animation;
    // The callback needs its own id to unsubscribe, but Add returns it only afterwards; the shared
    // cell carries it in.
    auto id = std::make_shared<Engine::Event<>::Id>();
    *id = animation->OnComplete.Add([self, weak, id] {
        auto a = weak.lock();
        if (!a) return;
        if (auto* animator = self.Get()) {
            auto& list = animator->m_Animations;
            list.erase(std::remove(list.begin(), list.end(), a), list.end());
        }
        a->OnComplete.Remove(*id);
    });
    // Played last, so that even an animation completing inside Play is taken off the list.
    animation->Play();
}

void CardEntityAnimator::StopAllAnimations() {
    StopAllCoroutines();
    // A Stop that completes its animation would erase from m_Animations during the loop, hence the
    // copy.
    auto snapshot = m_Animations;
    for (auto& a : snapshot) a->Stop();
}

const Engine::AnimationCurve& CardClearAnimation::PseudoDistanceCurve() {
    static const Engine::AnimationCurve curve({{0, 0}, {0.1f, 0.5f}, {0.5f, 1}, {0.8f, 0.4f}, {1, 0}});
    return curve;
}

const Engine::AnimationCurve& CardClearAnimation::InterpolationCurve() {
    static const Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
}

} // namespace Velmora::Game
