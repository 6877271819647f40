#pragma once
#include <cstdint>
#include <memory>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Game/Card/CardClearOptions.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Kinds/IClearOptionOverride.h"
#include "Code/Game/Events/IGameEventListener.h"
#include "Code/Game/Events/Undo/IUndoableOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Audio {
class AudioCue;
}
namespace Velmora::Game::Events {
class BoardWithdrawn;
class RackWithdrawn;
} // namespace Velmora::Game::Events

namespace Velmora::Game {

class CardClearBehaviour;
class CardRevealBehaviour;
class CardEntityInput;
class ClearedCardCollection;

// The board: the cards laid out by the level, overlapping at their own places and angles. Decides
// which cards are uncovered and reveals them (one every 0.03 s, then 0.2 s before taps are taken);
// answers taps with a clear through the card's clear behaviour or with a wiggle and the error sound;
// wiggles the cards that could have been played after a rack draw; and on undo flies a card back to
// its dealt place and turns the cards it covers again face down.
class BoardCardCollection : public CardEntityCollection,
                            public Events::IGameEventListener<Events::RackWithdrawn>,
                            public Undo::IUndoableOf<Events::BoardWithdrawn> {
public:
    using CardClearOptions = Game::CardClearOptions;
    using IClearOptionOverride = Game::IClearOptionOverride;
    using CardClearEvent = Engine::Event<CardEntity&, CardClearOptions&>;

    static constexpr float REVEAL_DELAY = 0.03f;
    static constexpr float RESOLVE_SETTLE_DELAY = 0.2f;
    static constexpr float RETURN_DURATION = 0.4f;

    // Whether a board card may take part in reveals and hints; the base allows every card.
    class CardWithdrawValidator {
    public:
        virtual ~CardWithdrawValidator() = default;
        virtual bool Available(BoardCardCollection& /*board*/, CardEntity& /*card*/) { return true; }
    };

    // A gate that blocks taps on board cards while open (spelled so). Closed by whoever opened it.
    class WithdawDisabledScope {
    public:
        explicit WithdawDisabledScope(std::string reason);
        ~WithdawDisabledScope();
        WithdawDisabledScope(const WithdawDisabledScope&) = delete;
        WithdawDisabledScope& operator=(const WithdawDisabledScope&) = delete;
        void Dispose();
        const std::string& Reason() const { return m_Reason; }
        std::uint64_t Opened() const { return m_Opened; }

    private:
        std::string m_Reason;
        std::uint64_t m_Opened = 0;
        bool m_Disposed = false;
    };

    static bool WithdrawEnabled() { return DisabledScopes().empty(); }
    static const std::vector<WithdawDisabledScope*>& OpenScopes() { return DisabledScopes(); }

    CardClearEvent OnCardCleared;

    bool OrderedHorizontalReveal() const { return m_OrderedHorizontalReveal; }
    void SetOrderedHorizontalReveal(bool value) { m_OrderedHorizontalReveal = value; }
    float AdvantageWeight() const { return m_AdvantageWeight; }
    void SetAdvantageWeight(float value) { m_AdvantageWeight = value; }
    CardWithdrawValidator& WithdrawValidator() { return *m_WithdrawValidator; }
    void SetWithdrawValidator(std::unique_ptr<CardWithdrawValidator> validator);
    // The error sound of a refused tap (a packaged cue unless set).
    void SetInvalidWithdrawCue(Audio::AudioCue* cue) { m_SFXCueInvalidWithdraw = cue; }
    void SetClearedCardCollection(ClearedCardCollection* cleared);
    ClearedCardCollection* Cleared() const;

    // The tap handler of every tappable board card.
    void OnCardWantsClear(CardEntity& card, CardEntityInput& input);
    std::shared_ptr<CardClearBehaviour> GetClearBehaviour(CardEntity& card);
    void ClearCard(CardEntity& card);
    void ClearCardWithOptions(CardEntity& card, const CardClearOptions& options);

    // Starts a new resolution (stopping a running one) and returns the wait for its end.
    std::shared_ptr<Engine::IWaitCondition> ResolveUnobstructedCards(bool applyAdvantage);
    std::shared_ptr<Engine::IWaitCondition> AwaitResolve();
    bool Resolving() const { return m_Resolving; }
    bool ResolvingWithdrawn() const { return m_ResolvingWithdrawn; }

    std::vector<CardEntity*> FetchAllUnobstructedCards() const;
    template <class T>
    std::vector<T*> FetchAllUnobstructedCardsOfType() const {
        std::vector<T*> out;
        for (CardEntity* c : FetchAllUnobstructedCards())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Uncovered cards that are face up or have no revealable behaviour.
    std::vector<CardEntity*> FetchAllRevealedCards() const;
    template <class T>
    std::vector<T*> FetchAllRevealedCardsOfType() const {
        std::vector<T*> out;
        for (CardEntity* c : FetchAllRevealedCards())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Uncovered cards the default clear rule lets onto `pileTop`, in list order; none without a top.
    std::vector<CardEntity*> FetchClearableCardsFor(const CardEntity* pileTop) const;
    bool Clearable(const CardEntity* pileTop) const;
    bool Clearable(CardEntity& card) const;
    bool TryFetchClearableCardFor(const CardEntity* pileTop, CardEntity*& clearable) const;
    Engine::Bounds FetchBounds() const;
    void DEBUG_LogUnobstructed() const;

    // The reveal that replaces the face-up turn for cards of exactly this class.
    void SetRevealBehaviour(std::type_index type, CardRevealBehaviour* behaviour);
    CardRevealBehaviour* FindRevealBehaviour(const CardEntity& card);

    void OnEventRaised(const Events::RackWithdrawn& evnt) override;
    void RecordUndo(const Events::BoardWithdrawn& evnt) override;
    void PerformUndo(const Events::BoardWithdrawn& evnt) override;

protected:
    void OnCollectionAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnDeposited(CardEntity& card) override;
    void OnRemoved(CardEntity& card) override;

private:
    static std::vector<WithdawDisabledScope*>& DisabledScopes();
    static std::uint64_t NextOpening();
    Engine::Coroutine StartRoutine();
    Engine::Coroutine ClearRoutine(Engine::Handle<CardEntity> card, CardClearOptions options);
    Engine::Coroutine ResolutionRoutine(std::vector<Engine::Handle<CardEntity>> candidates, bool applyAdvantage);
    Engine::Coroutine PutBackRoutine();
    void EnableTaps(CardEntity& card);
    void DisableTaps(CardEntity& card);
    void PlayInvalidWithdraw();
    void FinishResolution();

    Engine::Handle<ClearedCardCollection> m_ClearedCardCollection;
    bool m_OrderedHorizontalReveal = false;
    Audio::AudioCue* m_SFXCueInvalidWithdraw = nullptr;
    bool m_InvalidCueLooked = false;
    float m_AdvantageWeight = 0;
    std::unique_ptr<CardWithdrawValidator> m_WithdrawValidator = std::make_unique<CardWithdrawValidator>();
    std::uint64_t m_CreatedAt = 0;

    bool m_Resolving = false;
    Engine::CoroutineHandle m_ObstructionResolutionRoutine;
    std::unique_ptr<WithdawDisabledScope> m_ObstructionResolveDisabledScope;
    std::shared_ptr<Engine::IWaitCondition> m_AwaitResolution;

    std::map<std::type_index, Engine::Handle<CardRevealBehaviour>> m_CardRevealBehaviourLookup;
    std::vector<Engine::Handle<CardEntity>> m_UnresolvedWithdrawn;
    bool m_ResolvingWithdrawn = false;
    bool m_ListeningRackWithdrawn = false;
};

} // namespace Velmora::Game
