#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// One of the climb widget's shrubs, each covering one chest of the climb: it bounces as a level is won
// toward its chest and burns away, leaves glowing at the edge, when the chest is reached.
class LevelClimbProgressWidgetRevealablePart : public Engine::Component {
public:
    static constexpr float BOUNCE_DURATION = 0.3f;
    static constexpr float REVEAL_DURATION = 0.7f;
    // Dissolve pictures made for a reveal (the amount is shown at the nearest of them).
    static constexpr int DISSOLVE_STEPS = 14;

    // The part on the picture `image`, drawn from `shrub` with its own burn pattern `seed`.
    static LevelClimbProgressWidgetRevealablePart* Build(Engine::UI::RectTransform& rt, Engine::Image shrub, int seed);

    void Bounce();
    void Reveal();
    bool Revealing() const { return m_Revealing; }
    // 0 whole, 1 gone.
    float DissolveAmount() const { return m_DissolveAmount; }
    void SetDissolveAmount(float amount);

private:
    Engine::Coroutine BounceRoutine();
    Engine::Coroutine RevealRoutine();
    Engine::Coroutine SparkRoutine(Engine::Handle<Engine::UI::RectTransform> spark, Engine::Vector2 direction);

    Engine::Handle<Engine::UI::Image> m_Image;
    Engine::Image m_Shrub;
    int m_Seed = 0;
    float m_DissolveAmount = 0;
    int m_ShownStep = 0;
    bool m_Revealing = false;
    std::vector<std::shared_ptr<Engine::UI::UiSprite>> m_Steps;
};

} // namespace Velmora::UI
