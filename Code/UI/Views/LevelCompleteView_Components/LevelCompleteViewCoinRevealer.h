#pragma once
#include <vector>

#include "Code/Graphics/Effects/UIFadableImage.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewFadableCoin.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Animation {
class UIBezier;
}

namespace Velmora::UI::Elements {

// The level-complete screen's row of coins: the coins pop up one after another across the row, then each
// flies on its own curve into the counter (`m_PositionTarget`), where its arrival is reported.
class LevelCompleteViewCoinRevealer : public Engine::Component {
public:
    static constexpr float FLIGHT_DURATION = 0.85f;
    static constexpr float REVEAL_HOLD = 1.5f;
    static constexpr float PATH_SCATTER = 0.35f;

    Engine::Event<LevelCompleteViewCoinRevealer&, Engine::SceneObject&> OnCoinReachedTarget;

    int m_CoinCount = 25;
    float m_RevealDuration = 1.0f;
    float m_CoinSize = 56;
    // Where the coins land (the counter's coin icon); its parent holds the coins in flight.
    Engine::Handle<Engine::UI::RectTransform> m_PositionTarget;
    // Fills in during the reveal (the row's underline).
    Engine::Handle<UIFadableImage> m_TitleFade;

    int CountCountTarget() const { return m_CoinCount; }
    // A point of the row at t (0 left end, 1 right end), inset by p at both ends, in world space.
    Engine::Vector2 Evaluate(float t, float p = 0);
    // Builds the row (once) and runs the pop-up, the flights and the hold: 2.5 s with the defaults.
    Engine::Coroutine Reveal();
    const std::vector<Engine::Handle<LevelCompleteViewFadableCoin>>& Coins() const { return m_CoinInstances; }

private:
    void BuildRow();
    Engine::Coroutine AnimateCoinToTargetRoutine(size_t index, float delay);

    std::vector<Engine::Handle<LevelCompleteViewFadableCoin>> m_CoinInstances;
    std::vector<Engine::Handle<Animation::UIBezier>> m_CoinPaths;
};

} // namespace Velmora::UI::Elements
