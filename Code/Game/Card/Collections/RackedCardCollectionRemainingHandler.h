#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class SpriteRenderer;
}
namespace Velmora::Audio {
class SFXCue;
}

namespace Velmora::Game {

class CardEntity;
class CardEntityParticleConversionAnimator;
class RackedCardCollection;

// The leftover rack cards of a won level, shown turning into their rewards: they gather into one stack on
// the first rack slot, fan out on an arc above the rack, and each turns into a flare that releases a coin
// (to the level-complete screen's counter) and a star (to the score bar). One event per arriving coin and
// per arriving star; the coins were paid already, this only shows them arriving. Sits on the rack's object.
class RackedCardCollectionRemainingHandler : public Engine::Component {
public:
    using ParticleEvent = Engine::Event<Engine::SpriteRenderer*>;

    // Where the particles go, handed over when the resolution starts.
    struct ResolutionReferenceModel {
        // World position of the level-complete screen's coin counter (read once, when the resolution starts).
        std::function<Engine::Vector3()> CoinTarget;
        // World position of the score bar's fill end (read every frame of a star's flight).
        std::function<Engine::Vector3()> StarTarget;
        // Whether the level-complete screen still exists: conversions that come due after it went show nothing.
        std::function<bool()> LevelCompleteViewAlive;
    };

    static constexpr float CONVERSION_DURATION = 0.667f;
    static constexpr float ARC_RADIUS = 4.0f;
    static constexpr float ARC_PRE_ROTATION_DURATION = 0.35f;
    static constexpr float ARC_CENTRE_OFFSET_X = 0.5f;

    ParticleEvent OnCoinParticleReachedTarget;
    ParticleEvent OnStarParticleReachedTarget;

    float m_CollapsePositionDelay = 0.16f;
    float m_CollapsePositionDuration = 0.6f;
    float m_ArcPositionDelay = 0.806f;
    float m_ArcPositionDuration = 0.6f;
    Engine::AnimationCurve m_ArcPositionEasing = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float m_ArcSpacing = 5.0f;
    float m_ArcInstanceDelay = 0.05f;
    float m_ConversionDelay = 1.5f;
    float m_ParticleDurationCoin = 1.2f;
    float m_ParticleDurationStar = 1.0f;
    float m_CompletionDelay = 1.0f;
    // Cue names (the packaged cues); an empty completion cue is skipped.
    std::string m_SFXCueLayoutCards = "SFX (Card Deal)";
    std::string m_SFXCueConvertCard = "SFX (Coin)";
    std::string m_SFXCueConversionComplete = "SFX (Reward)";

    RackedCardCollection* RackedCollection();
    // The fan's spacing in radians, and the arc it spans for the rack as it stands.
    float ArcSpacing() const { return m_ArcSpacing * 0.017453292f; }
    float ArcLength();
    int RemainingCards() const { return m_RemainingCards; }
    bool Resolving() const { return m_Resolving; }
    bool ResolutionApplicable();
    // Records where the particles go and the rack's count, and marks the resolution begun.
    void ProvideResolutionReferenceModel(ResolutionReferenceModel model);
    // The gathering, the fan and the conversions; the caller runs it on its own object and polls Resolving.
    Engine::Coroutine RemainingRackedCardsRoutine();
    // One card's conversion after its rest on the arc (a sound only for every fourth card).
    Engine::Coroutine CardConversionRoutine(Engine::Handle<CardEntity> card, bool sound);
    // Stops every conversion and flight this handler runs and hides the rack's cards and every effect. The
    // fan routine (on the caller's object) goes on; what it starts afterwards shows nothing.
    void CancelConversionRoutine();

    // The fan angle of card i of n (radians): the first at π/2 + s·n/2, consecutive ones s·(1 + 1/n) apart.
    static float ArcAngle(int index, int count, float spacingRadians);

private:
    Engine::Coroutine MoveOntoArc(Engine::Handle<CardEntity> card, Engine::Vector3 target, int index);
    static void PlayCue(const std::string& name);

    Engine::Handle<RackedCardCollection> m_RackedCollection;
    int m_RemainingCards = 0;
    ResolutionReferenceModel m_ReferenceModel;
    Engine::Vector3 m_CoinTarget{};
    bool m_Resolving = false;
    bool m_Cancelled = false;
};

} // namespace Velmora::Game
