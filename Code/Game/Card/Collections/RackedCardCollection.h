#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <typeindex>
#include <memory>
#include <string>
#include <vector>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Events/Undo/IUndoPerformer.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Audio {
class AudioCue;
}
namespace Velmora::Game::Events {
class RackDeposited;
class RackWithdrawn;
} // namespace Velmora::Game::Events

namespace Velmora::Game {

class BoardCardCollection;
class CardWithdrawBehaviour;
class CardEntityInput;
class ClearedCardCollection;

// The rack: the row of face-down cards drawn from when no board card fits. Only the first card (index
// 0) takes taps. A draw plays the reveal sound, gives a random rank card its face, records one undo
// step, tells OnWithdraw (the game mode moves the card onto the cleared pile), takes the card out and
// slides the rest one slot forward in 0.25 s. Undo puts a drawn card back face down as the first card.
class RackedCardCollection : public CardEntityCollection,
                             public Undo::IUndoPerformer<Events::RackWithdrawn>,
                             public Undo::IUndoPerformer<Events::RackDeposited> {
public:
    static constexpr float SLIDE_DURATION = 0.25f;

    struct WithdrawOptions {
        bool BreakStreak = true;
    };

    // A gate that blocks draws while open (spelled so). Closed by whoever opened it.
    class WithdawDisabledScope {
    public:
        explicit WithdawDisabledScope(std::string reason);
        ~WithdawDisabledScope();
        WithdawDisabledScope(const WithdawDisabledScope&) = delete;
        WithdawDisabledScope& operator=(const WithdawDisabledScope&) = delete;
        void Dispose();
        const std::string& Reason() const { return m_Reason; }

    private:
        std::string m_Reason;
        bool m_Disposed = false;
    };

    // Marker of the cards DepositCardsRoutine dealt in.
    class PersistantRackedCard : public Engine::Component {};

    Engine::Event<CardEntity&, WithdrawOptions> OnWithdraw;

    static bool WithdrawEnabled() { return DisabledScopes().empty(); }
    static const std::vector<WithdawDisabledScope*>& OpenScopes() { return DisabledScopes(); }
    bool WithdrawAvailable() const { return WithdrawEnabled() && !m_Drawing; }
    bool Drawing() const { return m_Drawing; }
    bool ResolvingRackPositions() const { return m_PositionResolution.Running(); }
    bool ResolvingWithdrawn() const { return m_ResolvingWithdrawn; }

    float RackSpacing() const { return m_RackCardSpacing; }
    void SetRackSpacing(float spacing) { m_RackCardSpacing = spacing; }
    int MaxRackPositionIndex() const { return m_MaxRackPositionIndex; }
    void SetMaxRackPositionIndex(int index) { m_MaxRackPositionIndex = index; }
    float AdvantageWeight() const { return m_AdvantageWeight; }
    void SetAdvantageWeight(float value) { m_AdvantageWeight = value; }
    void SetRevealCue(Audio::AudioCue* cue) { m_SFXCueReveal = cue; }

    void OnRackedCardWantsWithdraw(CardEntity* card, CardEntityInput& input);
    void WithdrawTopCard();
    // Starts a draw at once, without the tap's checks; returns the card.
    CardEntity* Withdraw(CardEntity& card, WithdrawOptions options);
    using CardEntityCollection::Withdraw;
    // Keeps waiting while a draw runs.
    std::shared_ptr<Engine::IWaitCondition> AwaitWithdrawCompletion();

    void ResolveOutdatedPositions();
    Engine::Vector3 RackPosition(int index) const;
    static int SortingOrderForPosition(int position) { return -2 * position; }
    void Insert(CardEntity& card, int index, bool resolve);
    Engine::Coroutine DepositCardsRoutine(std::vector<CardEntity*> cards);

    // Draws of cards of exactly class K run a fresh B (a CardWithdrawBehaviour) inside the draw's step.
    using WithdrawBehaviourFactory = std::function<CardWithdrawBehaviour*()>;
    void RegisterWithdrawBehaviour(std::type_index kind, const std::string& behaviourName, const std::string& kindName,
                                   WithdrawBehaviourFactory factory);

    void PerformUndo(const Events::RackWithdrawn& evnt) override;
    void PerformUndo(const Events::RackDeposited& evnt) override;

protected:
    void OnCollectionAwake() override;
    void OnStart() override;
    void OnDeposited(CardEntity& card) override;
    void OnWithdrawn(CardEntity& card) override;

private:
    static std::vector<WithdawDisabledScope*>& DisabledScopes();
    Engine::Coroutine DrawRoutine(Engine::Handle<CardEntity> card, WithdrawOptions options);
    Engine::Coroutine SlideRoutine();
    Engine::Coroutine PutBackRoutine();
    void EnableTaps(CardEntity& card);
    void DisableTaps(CardEntity& card);

    float m_RackCardSpacing = 0.15f;
    int m_MaxRackPositionIndex = 14;
    Audio::AudioCue* m_SFXCueReveal = nullptr;
    bool m_RevealCueLooked = false;
    float m_AdvantageWeight = 0;

    std::map<std::type_index, WithdrawBehaviourFactory> m_WithdrawBehaviours;
    bool m_Drawing = false;
    Engine::CoroutineHandle m_CurrentWithdrawRoutine;
    Engine::CoroutineHandle m_PositionResolution;
    std::vector<Engine::Handle<CardEntity>> m_UnresolvedWithdrawn;
    bool m_ResolvingWithdrawn = false;
};

} // namespace Velmora::Game
