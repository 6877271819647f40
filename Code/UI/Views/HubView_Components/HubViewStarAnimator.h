#pragma once
#include <array>
#include <string>

#include "Code/UI/Animation/UIBezier.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Image.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// Flies the one to three stars just won along curved paths into the star chest meter: the stars pop in
// over the table ("layout"), then each takes its own path (cloned from the path template, starting where
// the star stands) and shrinks as it goes; one event per landing.
class HubViewStarAnimator : public Engine::Component {
public:
    static constexpr const char* LAYOUT_STATE = "layout";
    static constexpr const char* SFX_DEPOSIT = "SFX (Star)";
    static constexpr float END_SCALE = 0.35f;
    static constexpr float STAR_STAGGER = 0.1f;

    Engine::Event<> OnAnimatedStarReachedChestTarget;
    Engine::Handle<Engine::Animator> m_StarsAnimator;
    Engine::Handle<Animation::UIBezier> m_StarPath;
    Engine::Handle<Engine::UI::Image> m_Star0, m_Star1, m_Star2;
    float m_LayoutDelay = 0.5f;
    float m_StarPositioningDelay = 0.5f;
    float m_StarPositioningDuration = 1.0f;

    // Flies `stars` (1 to 3) stars into the chest; ends 0.2 s after the last flight has ended.
    Engine::Coroutine StarsAnimationRoutine(int stars);
    Engine::Coroutine AnimateStarOnPath(Engine::Handle<Engine::UI::Image> star, Engine::Handle<Animation::UIBezier> path,
                                        float duration, float delay);

private:
    void BuildPaths();
    struct Star {
        Engine::Handle<Engine::UI::Image> image;
        Engine::Handle<Animation::UIBezier> path;
    };
    std::array<Star, 3> m_Stars;
    bool m_Built = false;
};

} // namespace Velmora::UI
