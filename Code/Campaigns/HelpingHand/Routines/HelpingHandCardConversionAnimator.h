#pragma once
#include <functional>
#include <vector>

#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine {
class Animator;
class SpriteRenderer;
}

namespace Velmora::Data::Campaign {

// The flash that turns nothing into a helping-hand card: a card-shaped light swells in with two glows
// ("Reveal"), then bursts and fades ("Convert"), uncovering what lies beneath. Made from its template per
// use; objects given as targets ride under the effect while it plays and are let go when it finishes.
class HelpingHandCardConversionAnimator : public Routine {
public:
    static constexpr const char* TEMPLATE_PATH = "CardDummy (helping hand conversion)";
    static constexpr const char* NO_TEMPLATE_ERROR = "failed to create HelpingHandCardConversionAnimator as no template was found";
    static constexpr const char* NO_ANIMATOR_ERROR = "failed to resolve expected conversion Animator component reference";
    static constexpr const char* STATE_REVEAL = "Reveal";
    static constexpr const char* STATE_CONVERT = "Convert";

    static HelpingHandCardConversionAnimator* Create(const std::vector<Engine::SceneObject*>& targets = {});

    float ConversionDelay() const { return m_ConversionDelay; }
    void SetConversionDelay(float delay) { m_ConversionDelay = delay; }
    void SetSortingLayer(int layer);
    // Overlay one above, both glows three above, the shadow one below.
    void SetSortingOrder(int order);

    void Begin() override;
    void Reveal();
    void Convert();
    void FinaliseRoutine() override;

    std::function<void()> OnRevealed;
    std::function<void()> OnConverted;

    Engine::SpriteRenderer* Overlay() const { return m_RendererCardOverlay.Get(); }
    Engine::SceneObject* ConversionTargetParent() const { return m_ConversionTargetParent.Get(); }

    static HelpingHandCardConversionAnimator* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnCreate() override;

private:
    Engine::Coroutine Sequence();
    Engine::Coroutine PlayAlone(const char* state, bool revealed);

    std::vector<Engine::Handle<Engine::SceneObject>> m_Targets;
    Engine::Handle<Engine::SpriteRenderer> m_RendererCardOverlay, m_RendererGlow1, m_RendererGlow2, m_RendererShadow;
    Engine::Handle<Engine::SceneObject> m_ConversionTargetParent;
    Engine::Handle<Engine::Animator> m_ConversionAnimator;
    float m_ConversionDelay = 0.25f;
    bool m_Failed = false;
};

} // namespace Velmora::Data::Campaign
