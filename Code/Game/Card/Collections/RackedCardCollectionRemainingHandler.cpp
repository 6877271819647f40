/*
 * Plays the sequence that turns leftover rack cards into coins and stars.
 * ProvideResolutionReferenceModel has to come first, as it stores the targets and raises
 * m_Resolving. RemainingRackedCardsRoutine then gathers and fans the cards and starts one
 * MoveOntoArc per card, which goes on to CardConversionRoutine and the particle flights. The main
 * routine does not track these per-card routines; it waits for fixed times and then lowers
 * m_Resolving. Cancelling works through m_Cancelled, which the steps check before they start
 * anything new.
 */
#include "Code/Game/Card/Collections/RackedCardCollectionRemainingHandler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Game/Card/Animation/CardEntityParticleConversionAnimator.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

namespace {
constexpr float PI = 3.14159265358979f;
// Arc angles are in radians for sin and cos, while EulerZ takes degrees.
constexpr float RAD_TO_DEG = 180.0f / PI;
} // namespace

// Looks the rack up on first use and again if the handle has gone empty. Can return null, which
// the callers handle as a rack without cards.
RackedCardCollection* RackedCardCollectionRemainingHandler::RackedCollection() {
    if (!m_RackedCollection) m_RackedCollection.Reset(Owner().GetComponent<RackedCardCollection>());
    return m_RackedCollection.Get();
}

float RackedCardCollectionRemainingHandler::ArcLength() {
    RackedCardCollection* rack = RackedCollection();
    return ArcSpacing() * static_cast<float>(rack ? rack->CardCount() : 0);
}

bool RackedCardCollectionRemainingHandler::ResolutionApplicable() {
    RackedCardCollection* rack = RackedCollection();
    return rack && rack->CardCount() > 0;
}

void RackedCardCollectionRemainingHandler::ProvideResolutionReferenceModel(ResolutionReferenceModel model) {
    m_ReferenceModel = std::move(model);
    // Without a CoinTarget function the coins fly to the zero vector.
    m_CoinTarget = m_ReferenceModel.CoinTarget ? m_ReferenceModel.CoinTarget() : Engine::Vector3{};
    RackedCardCollection* rack = RackedCollection();
    m_RemainingCards = rack ? rack->CardCount() : 0;
    m_Resolving = true;
}

// Angles fall from left to right around straight up. For 5 cards at 5° the first is 90 + 12.5 =
// 102.5° and the step is 5 · 1.2 = 6°, giving 102.5, 96.5, 90.5, 84.5 and 78.5. A count of zero
// returns straight up and avoids the division.
float RackedCardCollectionRemainingHandler::ArcAngle(int index, int count, float s) {
    if (count <= 0) return PI / 2;
    const float first = PI / 2 + (s * static_cast<float>(count)) / 2;
    return first - static_cast<float>(index) * s * (1 + 1.0f / static_cast<float>(count));
}

void RackedCardCollectionRemainingHandler::PlayCue(const std::string& name) {
    if (name.empty()) return;
    // A cue that can't be fetched or played is logged and skipped. An exception escaping from here
    // would end the calling routine before it could clear m_Resolving.
    try {
        Audio::AudioCueProvider::FetchCue<Audio::SFXCue>(name).Invoke();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[RackedCardCollectionRemainingHandler] cue not played: ") + e.what());
    }
}

// Works on a list of handles taken at the start, so cards may vanish during the waits. Without a
// rack the list is empty, but the delays and the completion cue still run and m_Resolving still
// ends up false.
Engine::Coroutine RackedCardCollectionRemainingHandler::RemainingRackedCardsRoutine() {
    RackedCardCollection* rack = RackedCollection();
    std::vector<Engine::Handle<CardEntity>> cards;
    if (rack)
        for (CardEntity* card : rack->Cards())
            if (card) cards.emplace_back(card);
    const Engine::Vector3 origin = rack ? rack->RackPosition(0) : Engine::Vector3{};
    PlayCue(m_SFXCueLayoutCards);
    co_await Engine::WaitSeconds{m_CollapsePositionDelay};

    // Gather on the first slot (all at once), then fan out from there.
    for (auto& card : cards)
        if (card) {
            // Each card keeps its own z, so the stack keeps its depth order.
            const Engine::Vector3 at = card->Owner().GetTransform().Position();
            Engine::Tweens::Move(card->Owner().GetTransform(), {origin.x, origin.y, at.z}, m_CollapsePositionDuration);
        }
    // Has to outlast the gathering, which runs as tweens that nobody waits for: 0.806 s against
    // 0.6 s by default.
    co_await Engine::WaitSeconds{m_ArcPositionDelay};

    const int n = static_cast<int>(cards.size());
    const float s = ArcSpacing();
    const float first = ArcAngle(0, n, s);
    // A card at 90° on the arc stands upright, so 90 is taken off: 102.5° becomes a tilt of 12.5°.
    const Engine::Quaternion fanned = Engine::Quaternion::EulerZ(first * RAD_TO_DEG - 90);
    // Turns the whole stack to the first card's angle. Since t stays below 1 here, the first pass
    // of the next loop sets the exact angle.
    for (float elapsed = 0; elapsed < ARC_PRE_ROTATION_DURATION;) {
        const float t = std::clamp(elapsed / ARC_PRE_ROTATION_DURATION, 0.0f, 1.0f);
        for (auto& card : cards)
            if (card) card->Owner().GetTransform().SetRotation(Engine::Quaternion::Slerp(Engine::Quaternion::Identity(), fanned, t));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // Pass i turns card i and all cards behind it, so the remaining stack follows along as cards
    // leave it. A destroyed card still uses up its place and its delay.
    for (int i = 0; i < n; ++i) {
        const float a = ArcAngle(i, n, s);
        for (int j = i; j < n; ++j)
            if (cards[static_cast<size_t>(j)])
                cards[static_cast<size_t>(j)]->Owner().GetTransform().SetRotation(Engine::Quaternion::EulerZ(a * RAD_TO_DEG - 90));
        if (CardEntity* card = cards[static_cast<size_t>(i)].Get()) {
            const float z = card->Owner().GetTransform().Position().z;
            // The arc's centre lies 0.5 to the right of the first slot. At 102.5° with radius 4
            // the target is about 0.37 left of the slot and 3.9 above it.
            const Engine::Vector3 target = origin + Engine::Vector3{ARC_CENTRE_OFFSET_X, 0, 0} +
                                           Engine::Vector3{std::cos(a), std::sin(a), 0} * ARC_RADIUS + Engine::Vector3{0, 0, z};
            if (!m_Cancelled) StartCoroutine(MoveOntoArc(cards[static_cast<size_t>(i)], target, i));
        }
        co_await Engine::WaitSeconds{m_ArcInstanceDelay};
    }
    // With the defaults the last card needs 0.6 + 1.5 + 0.667 + 1.2 = 3.967 s from its launch, and
    // the waits from there on add up to 4.517 s. m_ArcPositionDuration is not part of this sum, so
    // a longer flight uses up that margin.
    co_await Engine::WaitSeconds{m_ConversionDelay + CONVERSION_DURATION + std::max(m_ParticleDurationCoin, m_ParticleDurationStar) + 0.1f};
    co_await Engine::WaitSeconds{m_CompletionDelay};
    PlayCue(m_SFXCueConversionComplete);
    m_Resolving = false;
}

// Flies one card to its place and then starts its conversion. The transform reference belongs to
// the card's object, so the handle is checked after every frame before it is used. A duration of
// zero skips the loop and its division.
Engine::Coroutine RackedCardCollectionRemainingHandler::MoveOntoArc(Engine::Handle<CardEntity> card, Engine::Vector3 target,
                                                                     int index) {
    if (!card) co_return;
    Engine::Transform& transform = card->Owner().GetTransform();
    const Engine::Vector3 start = transform.Position();
    for (float elapsed = 0; elapsed < m_ArcPositionDuration;) {
        if (!card) co_return;
        const float t = m_ArcPositionEasing.Evaluate(std::clamp(elapsed / m_ArcPositionDuration, 0.0f, 1.0f));
        transform.SetPosition(start + (target - start) * t);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    if (!card) co_return;
    // The last frame in the loop falls short of t = 1, so the exact end point is set here.
    transform.SetPosition(target);
    StartCoroutine(CardConversionRoutine(card, index % 4 == 0));
}

Engine::Coroutine RackedCardCollectionRemainingHandler::CardConversionRoutine(Engine::Handle<CardEntity> card, bool sound) {
    co_await Engine::WaitSeconds{m_ConversionDelay};
    // Checked after the delay, because the card can vanish or the sequence be cancelled while it
    // rests on the arc.
    if (m_Cancelled || !card) co_return;
    // Without this callback the screen counts as alive.
    if (m_ReferenceModel.LevelCompleteViewAlive && !m_ReferenceModel.LevelCompleteViewAlive()) co_return;
    if (sound) PlayCue(m_SFXCueConvertCard);
    const Engine::Transform& at = card->Owner().GetTransform();
    auto* effect = CardEntityParticleConversionAnimator::Create(Owner(), at.Position(), at.Rotation().EulerZDegrees());
    Engine::Handle<CardEntityParticleConversionAnimator> effectHandle(effect);
    // Runs on the effect's own object, which can disappear during the wait; hence the handle check
    // that follows.
    co_await effect->StartCoroutine(effect->ConversionRoutine(card));
    if (!effectHandle || m_Cancelled) co_return;
    Engine::Handle<RackedCardCollectionRemainingHandler> self(this);
    Engine::Handle<Engine::SpriteRenderer> coin(effect->CoinParticle());
    Engine::Handle<Engine::SpriteRenderer> star(effect->StarParticle());
    // Both flights start without being awaited and run side by side. The callbacks hold handles,
    // so a listener can receive null if the sprite is gone on arrival.
    StartCoroutine(effect->CoinRoutine(m_CoinTarget, m_ParticleDurationCoin, [self, coin] {
        if (self) self->OnCoinParticleReachedTarget.Raise(coin.Get());
    }));
    auto starTarget = m_ReferenceModel.StarTarget;
    // Without a target function the star aims at its own position and so stays where it is.
    StartCoroutine(effect->StarRoutine([starTarget, star]() -> Engine::Vector3 {
        if (starTarget) return starTarget();
        return star ? star->Owner().GetTransform().Position() : Engine::Vector3{};
    }, m_ParticleDurationStar, [self, star] {
        if (self) self->OnStarParticleReachedTarget.Raise(star.Get());
    }));
}

// The flag is set first and nothing in this class resets it, so the handler converts no more cards
// afterwards. m_Resolving stays up until the fan routine reaches its end.
void RackedCardCollectionRemainingHandler::CancelConversionRoutine() {
    m_Cancelled = true;
    StopAllCoroutines();
    if (RackedCardCollection* rack = RackedCollection())
        for (CardEntity* card : rack->Cards())
            if (card) {
                // The gathering tweens belong to the tween system, so StopAllCoroutines does not
                // reach them.
                Engine::TweenSystem::KillTweensOf(&card->Owner());
                card->Owner().SetActive(false);
            }
    for (auto* effect : Owner().GetComponentsInChildren<CardEntityParticleConversionAnimator>(true)) effect->Owner().SetActive(false);
}

} // namespace Velmora::Game
