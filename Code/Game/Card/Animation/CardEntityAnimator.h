#pragma once
#include <memory>
#include <vector>

#include "Code/Game/Card/Animation/CardEntityAnimation.h"
#include "Engine/Core/Component.h"

namespace Velmora::Game {

class CardEntity;

// The animations a card is playing. One per card, added on first use.
class CardEntityAnimator : public Engine::Component {
public:
    // The card's animator (added when the card has none).
    static CardEntityAnimator& Of(CardEntity& card);

    // Appends it, drops it again when it completes, and plays it.
    template <class T>
    std::shared_ptr<T> Play(std::shared_ptr<T> animation) {
        PlayAnimation(animation);
        return animation;
    }
    void PlayAnimation(std::shared_ptr<CardEntityAnimation> animation);
    // Stops the animator's own routines, then every animation in the list (which keeps them).
    void StopAllAnimations();
    const std::vector<std::shared_ptr<CardEntityAnimation>>& Animations() const { return m_Animations; }

private:
    std::vector<std::shared_ptr<CardEntityAnimation>> m_Animations;
};

} // namespace Velmora::Game
