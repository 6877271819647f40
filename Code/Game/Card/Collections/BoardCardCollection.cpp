/*
 * Runs the cards that lie on the board, from reveal to clear to undo. ResolveUnobstructedCards
 * starts a pass that reveals uncovered cards one after another and enables their taps; a tap then
 * reaches OnCardWantsClear, which asks the card's clear behaviour and starts ClearRoutine or plays
 * the refusal. PerformUndo queues withdrawn cards for PutBackRoutine, which flies them back and
 * hides what they cover again. The work spreads over frames in coroutines, so cards are held by
 * handle and looked up again after a wait. Scopes that disable withdrawing sit in one static list
 * shared by all boards.
 */
#include "Code/Game/Card/Collections/BoardCardCollection.h"

#include <algorithm>
#include <typeinfo>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Animation/CardMotion.h"
#include "Code/Game/Card/Animation/CardWiggleAnimation.h"
#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableFlip.h"
#include "Code/Game/Card/CardEntityExtensions.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"
#include "Code/Game/Card/Special/CardRevealBehaviour.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Events/BoardWithdrawn.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Code/Game/Utility/ObstructionDummy.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Game {

namespace {
// The object's name, which CardTemplates::CreateFromRecord sets to the name of the kind; on an
// object named otherwise this returns that other name.
std::string KindName(const CardEntity& card) { return card.Owner().Name(); }

// For log text alone. A class derived from DefaultClearBehaviour is reported under the base name
// too, since the cast accepts it.
std::string BehaviourName(const CardClearBehaviour* behaviour) {
    if (!behaviour) return "null";
    if (dynamic_cast<const DefaultClearBehaviour*>(behaviour)) return "DefaultClearBehaviour";
    // Dereferencing gives the dynamic type. The text is implementation-defined and often mangled,
    // so nothing should compare against it.
    std::string name = typeid(*behaviour).name();
    return name;
}

// Waits for as long as the watched flag is true. The flag is read through the pointer on every
// check, so the bool has to outlive the wait; AwaitResolve passes a member of the board.
class FlagWait : public Engine::IWaitCondition {
public:
    explicit FlagWait(const bool* flag) : m_Flag(flag) {}
    bool KeepWaiting() override { return *m_Flag; }

private:
    const bool* m_Flag;
};

class NeverWait : public Engine::IWaitCondition {
public:
    bool KeepWaiting() override { return false; }
};
} // namespace

// --- gates ---------------------------------------------------------------------------------------

std::vector<BoardCardCollection::WithdawDisabledScope*>& BoardCardCollection::DisabledScopes() {
    // Holds plain pointers and owns none of the scopes: a scope enters its address when it is
    // built and takes it out in Dispose.
    static std::vector<WithdawDisabledScope*> scopes;
    return scopes;
}

// One counter numbers both boards and scopes, so their ages can be compared without a clock. The
// first number given out is 1.
std::uint64_t BoardCardCollection::NextOpening() {
    static std::uint64_t openings = 0;
    return ++openings;
}

BoardCardCollection::WithdawDisabledScope::WithdawDisabledScope(std::string reason)
    : m_Reason(std::move(reason)), m_Opened(NextOpening()) {
    // The list keeps this address, so the scope has to stay where it was built until it is
    // disposed.
    DisabledScopes().push_back(this);
}

BoardCardCollection::WithdawDisabledScope::~WithdawDisabledScope() { Dispose(); }

// May be called early and is called again by the destructor; the flag turns the second call into a
// no-op. A scope that StartRoutine has already dropped from the list can still be disposed,
// because the removal then finds nothing.
void BoardCardCollection::WithdawDisabledScope::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    auto& list = DisabledScopes();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// --- life ----------------------------------------------------------------------------------------

void BoardCardCollection::OnCollectionAwake() { m_CreatedAt = NextOpening(); }

void BoardCardCollection::OnStart() { StartCoroutine(StartRoutine()); }

void BoardCardCollection::OnDestroy() {
    // The flag is set at the very end of StartRoutine, so a board destroyed during the deal has no
    // subscription to give back.
    if (m_ListeningRackWithdrawn) Events::GameEventHandler::Unsubscribe<Events::RackWithdrawn>(this);
}

// Brings the board into play in steps: drop old gates, join the undo system, wait for the layout,
// wait for a first card on the cleared pile, and then listen for rack draws. Without a layout
// handler it stops before the first subscription.
Engine::Coroutine BoardCardCollection::StartRoutine() {
    // Gates left open by an earlier board are forgotten; gates opened since this board was made (the
    // settlement opens its own in this very frame, perhaps before this runs) stay.
    auto& scopes = DisabledScopes();
    // If an old scope has number 4, this board 5 and a newer scope 6, then 4 leaves the list and 6
    // stays. The old scope is just taken off the list, not disposed.
    scopes.erase(std::remove_if(scopes.begin(), scopes.end(), [this](WithdawDisabledScope* s) { return s->Opened() < m_CreatedAt; }),
                 scopes.end());
    auto* layout = Owner().GetComponent<CardCollectionLayoutHandler>();
    if (!layout) {
        Engine::Log::Error("failed to resolve GameBoardLayoutHandler component reference");
        co_return;
    }
    // The cast picks the base that handles BoardWithdrawn. This comes before the layout wait, so
    // undo is joined while cards are still being dealt.
    Undo::UndoHandler::Subscribe<Events::BoardWithdrawn>(static_cast<Undo::IUndoableOf<Events::BoardWithdrawn>*>(this));
    auto layoutDone = layout->AwaitCompletion();
    co_await layoutDone;
    while (!Cleared() || Cleared()->CardCount() == 0) co_await Engine::EndOfFrame{};
    // Left until last because the hint in OnEventRaised compares board cards with the pile's
    // target, which needs a card on the pile.
    Events::GameEventHandler::Subscribe<Events::RackWithdrawn>(this);
    m_ListeningRackWithdrawn = true;
}

void BoardCardCollection::SetWithdrawValidator(std::unique_ptr<CardWithdrawValidator> validator) {
    // A null argument restores the default validator, since the resolve pass and the hint
    // dereference this member without a check.
    m_WithdrawValidator = validator ? std::move(validator) : std::make_unique<CardWithdrawValidator>();
}

void BoardCardCollection::SetClearedCardCollection(ClearedCardCollection* cleared) { m_ClearedCardCollection.Reset(cleared); }

// The pile that was set explicitly wins; if none was set or its handle has become empty, the
// lookup falls back to Find on each call.
ClearedCardCollection* BoardCardCollection::Cleared() const {
    if (auto* c = m_ClearedCardCollection.Get()) return c;
    return ClearedCardCollection::Find();
}

// --- hooks ---------------------------------------------------------------------------------------

void BoardCardCollection::OnDeposited(CardEntity& card) {
    // Taps are not enabled here. ResolutionRoutine does that for uncovered cards and
    // PutBackRoutine for cards returned by undo.
    card.Owner().SetParent(&Owner(), true);
    card.SetSortingLayer(SORTING_LAYER_BOARD());
    card.SetObstructable(true);
}

void BoardCardCollection::OnRemoved(CardEntity& card) { DisableTaps(card); }

void BoardCardCollection::EnableTaps(CardEntity& card) {
    CardEntityInput* input = card.EnableInput();
    // Clearing this board's own entry first keeps a repeated call from adding a second one, which
    // would make a single tap start two clears.
    input->OnSelected.RemoveAll(this);
    input->OnSelected.AddKeyed(this, [this](CardEntity& c, CardEntityInput& i) { OnCardWantsClear(c, i); });
}

// Undoes EnableTaps and does nothing for a card without an input. The subscription is removed
// before the input is disabled, while the pointer is still good to use.
void BoardCardCollection::DisableTaps(CardEntity& card) {
    if (CardEntityInput* input = card.FetchInput()) {
        input->OnSelected.RemoveAll(this);
        card.DisableInput();
    }
}

// --- taps and clears -----------------------------------------------------------------------------

void BoardCardCollection::PlayInvalidWithdraw() {
    // The cue list is searched once. If the cue is missing, the flag stops further searches and
    // later refusals stay silent; if several cues share the name, the last one is kept.
    if (!m_InvalidCueLooked && !m_SFXCueInvalidWithdraw) {
        m_InvalidCueLooked = true;
        for (auto& cue : Audio::AudioCueProvider::FetchAll())
            if (cue->Name == "SFX (Invalid Move)") m_SFXCueInvalidWithdraw = cue.get();
    }
    if (m_SFXCueInvalidWithdraw) m_SFXCueInvalidWithdraw->Invoke();
}

// Handles a tap. It is ignored while withdrawing is disabled; otherwise the card is either
// cleared, or it wiggles and the refusal cue plays.
void BoardCardCollection::OnCardWantsClear(CardEntity& card, CardEntityInput& /*input*/) {
    if (!WithdrawEnabled()) return;
    // Ends a wiggle left from an earlier tap or hint, so it does not run into the clear or the
    // next wiggle.
    CardEntityAnimator::Of(card).StopAllAnimations();
    std::shared_ptr<CardClearBehaviour> behaviour = GetClearBehaviour(card);
    // The question is asked here because ClearCard does not ask it; code that calls ClearCard
    // directly skips this test.
    if (behaviour->Clearable(*this, card)) {
        ClearCard(card);
        return;
    }
    CardEntityAnimator::Of(card).Play(std::make_shared<CardWiggleAnimation>(card));
    PlayInvalidWithdraw();
}

// Does not return null: a card with no override, or with one that has no behaviour, gets a new
// default. The new default is not stored in the card's options.
std::shared_ptr<CardClearBehaviour> BoardCardCollection::GetClearBehaviour(CardEntity& card) {
    if (auto* o = dynamic_cast<IClearOptionOverride*>(&card))
        if (o->Options().Behaviour) return o->Options().Behaviour;
    return std::make_shared<DefaultClearBehaviour>();
}

// Picks the options for a clear: the card's own if it overrides them, otherwise the shared
// defaults.
void BoardCardCollection::ClearCard(CardEntity& card) {
    if (auto* o = dynamic_cast<IClearOptionOverride*>(&card)) {
        CardClearOptions& options = o->Options();
        if (!options.Behaviour) {
            Engine::Log::Warning("<color=yellow>" + KindName(card) +
                                 " overrides card clearing options, but didn't provide a behaviour. Is this intentional? </color>");
            // Written through the reference into the card's own options, so a later clear finds it
            // and the warning is not repeated.
            options.Behaviour = std::make_shared<DefaultClearBehaviour>();
        }
        ClearCardWithOptions(card, options);
        return;
    }
    ClearCardWithOptions(card, CardClearOptions::Default());
}

void BoardCardCollection::ClearCardWithOptions(CardEntity& card, const CardClearOptions& options) {
    StartCoroutine(ClearRoutine(Engine::Handle<CardEntity>(&card), options));
}

// Both parameters are taken by value because the coroutine runs on after its caller has returned,
// and a reference would not keep the options alive. The undo scope lives in the coroutine's frame,
// so undo stays unavailable until the routine ends.
Engine::Coroutine BoardCardCollection::ClearRoutine(Engine::Handle<CardEntity> handle, CardClearOptions options) {
    CardEntity* card = handle.Get();
    if (!card) co_return;
    // The shared default options carry no behaviour: every clear gets a behaviour of its own, so that
    // two overlapping clears each wait for their own flight.
    Undo::UndoHandler::UndoUnavailabilityScope unavailable;
    // Listeners get this copy, so replacing a field in it does not alter the options stored on the
    // card or the shared defaults.
    CardClearOptions copy(options);
    if (!copy.Behaviour) copy.Behaviour = std::make_shared<DefaultClearBehaviour>();
    card->OnBeforeCleared.Raise(copy);
    co_await Engine::EndOfFrame{};
    // The card may have been destroyed during the frame wait, so the old pointer must not be used
    // again.
    card = handle.Get();
    if (!card) co_return;
    // The behaviour was filled in above, so this catches a listener of OnBeforeCleared that
    // emptied it.
    if (!copy.Behaviour) {
        Engine::Log::Error(KindName(*card) + " clear invoked without valid CardClearBehaviour instance");
        co_return;
    }
    // A local owner keeps this behaviour alive for the completion wait, even if a later listener
    // puts another one into the options.
    std::shared_ptr<CardClearBehaviour> behaviour = copy.Behaviour;
    Engine::Log::Info("[Board] ClearCard<" + BehaviourName(behaviour.get()) + ">");
    behaviour->Clear(*this, *card, copy);
    // A clear that ended at once with the card still on the board was refused: nothing to tell.
    if (CardEntity* c = handle.Get(); c && !(behaviour->Complete() && Contains(*c))) OnCardCleared.Raise(*c, copy);
    // Holds the routine, and with it the undo scope, until the behaviour reports that it is
    // complete.
    auto done = std::make_shared<CardClearBehaviour::CompletionWait>(*behaviour);
    co_await done;
}

// --- resolution ----------------------------------------------------------------------------------

std::shared_ptr<Engine::IWaitCondition> BoardCardCollection::AwaitResolve() {
    // One wait object serves all callers. It watches the flag and not a particular pass, so a wait
    // handed out earlier also covers a pass that is restarted.
    if (!m_AwaitResolution) m_AwaitResolution = std::make_shared<FlagWait>(&m_Resolving);
    return m_AwaitResolution;
}

// Shared ending of a pass. It runs inside the resolution routine, so the routine's handle is
// emptied and not stopped.
void BoardCardCollection::FinishResolution() {
    m_ObstructionResolutionRoutine = {};
    m_ObstructionResolveDisabledScope.reset();
    m_Resolving = false;
}

// Starts a reveal pass over the uncovered cards and returns the wait for its end. A call during a
// running pass replaces that pass, so callers need not check first.
std::shared_ptr<Engine::IWaitCondition> BoardCardCollection::ResolveUnobstructedCards(bool applyAdvantage) {
    if (m_Resolving) {
        // The old scope has to go before the new routine starts, because that routine opens its
        // own and warns if one is still there.
        m_ObstructionResolveDisabledScope.reset();
        m_ObstructionResolutionRoutine.Stop();
        m_ObstructionResolutionRoutine = {};
        m_Resolving = false;
    }
    // The selection is made now but worked through over many frames, hence handles and the second
    // look at each card in the routine.
    std::vector<Engine::Handle<CardEntity>> candidates;
    for (CardEntity* card : Cards())
        if (card && m_WithdrawValidator->Available(*this, *card) && !CardEntityObstructionUtility::IsObstructed(*card))
            candidates.emplace_back(card);
    // An empty board starts no pass, so the flag stays false and the returned wait has nothing to
    // wait for.
    if (CardCount() > 0) m_ObstructionResolutionRoutine = StartCoroutine(ResolutionRoutine(std::move(candidates), applyAdvantage));
    return AwaitResolve();
}

Engine::Coroutine BoardCardCollection::ResolutionRoutine(std::vector<Engine::Handle<CardEntity>> candidates, bool /*applyAdvantage*/) {
    m_Resolving = true;
    if (m_ObstructionResolveDisabledScope) Engine::Log::Warning("<color=red> m_ObstructionResolveDisabledScope already exists ... </color>");
    // Kept in a member and not in the coroutine's frame, so that ResolveUnobstructedCards can
    // release it when it cuts the pass short.
    m_ObstructionResolveDisabledScope = std::make_unique<WithdawDisabledScope>("unobstruction resolve");
    // Reveals from left to right. The sort is stable, so cards with equal x keep their board
    // order: x values 2, -1, 2 become -1 and then the two 2s as they were. An empty handle counts
    // as x = 0.
    if (m_OrderedHorizontalReveal)
        std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
            float ax = a ? a->GetTransform().Position().x : 0, bx = b ? b->GetTransform().Position().x : 0;
            return ax < bx;
        });
    co_await Engine::EndOfFrame{};
    for (size_t i = 0; i < candidates.size(); ++i) {
        CardEntity* card = candidates[i].Get();
        // Earlier reveals take time, and meanwhile this card may have been destroyed or have left
        // the board.
        if (!card || !Contains(*card)) continue;
        // Kinds with a reveal of their own (the extra card) are handed to it. When that changed the
        // board, the pass starts over on the board as it now is (in this routine: stopping it from
        // inside would destroy the running frame).
        if (CardRevealBehaviour* special = FindRevealBehaviour(*card)) {
            Engine::Handle<CardRevealBehaviour> specialHandle(special);
            while (specialHandle && !specialHandle->Available()) co_await Engine::EndOfFrame{};
            // After waiting for the behaviour to become available, both it and the card are
            // checked again; the card pointer is refreshed in the same condition.
            if (!specialHandle || !(card = candidates[i].Get()) || !Contains(*card)) continue;
            // The card count is the measure of change: 12 before and 14 after the reveal restarts
            // the pass, 12 and 12 moves on to the next candidate.
            int remembered = CardCount();
            auto revealed = specialHandle->Reveal(*this, *card);
            co_await revealed;
            if (CardCount() != remembered) {
                Engine::Log::Info("[Board] board was mutated during reveal routine, restarting ubstruction resolve");
                // Cards that were added or removed change what is covered, so the old selection is
                // thrown away and made anew by the same rules as in ResolveUnobstructedCards.
                candidates.clear();
                for (CardEntity* c : Cards())
                    if (c && m_WithdrawValidator->Available(*this, *c) && !CardEntityObstructionUtility::IsObstructed(*c))
                        candidates.emplace_back(c);
                if (m_OrderedHorizontalReveal)
                    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
                        float ax = a ? a->GetTransform().Position().x : 0, bx = b ? b->GetTransform().Position().x : 0;
                        return ax < bx;
                    });
                // This is the largest size_t value; the loop's ++i wraps it round to 0, so the new
                // list is read from its first card.
                i = static_cast<size_t>(-1);
                co_await Engine::EndOfFrame{};
                continue;
            }
            // A card handled by its own reveal behaviour skips the flip and EnableTaps below.
            co_await Engine::WaitSeconds{REVEAL_DELAY};
            continue;
        }
        Card::RevealableBehaviour* revealable = nullptr;
        if (card->Revealable(revealable)) {
            // A card that is face up or already turning is passed over without a delay, and its
            // taps are left as they are.
            if (revealable->Revealed() || revealable->Revealing()) continue;
            RankCard* rank = dynamic_cast<RankCard*>(card);
            // A random card gets its face just before it is turned over. The behaviour is then
            // removed, so a later pass does not replace the face, and this happens even when there
            // is no provider.
            if (rank && rank->Behaviours().Contains<Card::RandomBehaviour>()) {
                if (auto* provider = CardFaceProvider::Instance()) rank->SetFace(provider->Provide<BoardCardCollection>(*this, rank));
                rank->Behaviours().Remove<Card::RandomBehaviour>();
            }
            Card::RevealableFlip::Reveal(*revealable);
            if (auto* r = card->CardRenderer()) r->SetAlpha(r->Alpha());
        }
        // Cards that cannot be revealed come straight here. The check leaves an input that is
        // already enabled alone.
        if (!card->HasInput()) EnableTaps(*card);
        // Spaces the reveals out: five cards revealed in a row take five delays, followed by the
        // settle delay once.
        co_await Engine::WaitSeconds{REVEAL_DELAY};
    }
    // The gate stays closed and waiting callers are held for this last pause too; FinishResolution
    // then releases both.
    co_await Engine::WaitSeconds{RESOLVE_SETTLE_DELAY};
    FinishResolution();
}

void BoardCardCollection::SetRevealBehaviour(std::type_index type, CardRevealBehaviour* behaviour) {
    // A second behaviour for the same type replaces the first. The board keeps a handle and does
    // not own the behaviour.
    m_CardRevealBehaviourLookup[type] = Engine::Handle<CardRevealBehaviour>(behaviour);
}

CardRevealBehaviour* BoardCardCollection::FindRevealBehaviour(const CardEntity& card) {
    // The table's builder gives the extra card's entry; a board without one leaves extra cards lying.
    auto it = m_CardRevealBehaviourLookup.find(std::type_index(typeid(card)));
    // The lookup uses the card's exact dynamic type, so an entry for a base class does not cover
    // its derived kinds. A missing entry or an empty handle gives null, and the resolution pass
    // then treats the card like any other.
    return it == m_CardRevealBehaviourLookup.end() ? nullptr : it->second.Get();
}

// --- queries -------------------------------------------------------------------------------------

std::vector<CardEntity*> BoardCardCollection::FetchAllUnobstructedCards() const {
    // Looks at obstruction alone, so face-down cards are included and the withdraw validator is
    // not asked.
    std::vector<CardEntity*> out;
    for (CardEntity* card : Cards())
        if (card && !CardEntityObstructionUtility::IsObstructed(*card)) out.push_back(card);
    return out;
}

std::vector<CardEntity*> BoardCardCollection::FetchAllRevealedCards() const {
    std::vector<CardEntity*> out;
    for (CardEntity* card : FetchAllUnobstructedCards()) {
        Card::RevealableBehaviour* revealable = nullptr;
        // A card without a revealable behaviour counts as revealed. One that is still turning over
        // is left out until Revealed becomes true.
        if (!card->Revealable(revealable) || revealable->Revealed()) out.push_back(card);
    }
    return out;
}

// Uses the rule of DefaultClearBehaviour for every card, not the behaviour a card may bring
// itself. Without a pile top the result is empty.
std::vector<CardEntity*> BoardCardCollection::FetchClearableCardsFor(const CardEntity* pileTop) const {
    std::vector<CardEntity*> out;
    if (!pileTop) return out;
    for (CardEntity* card : FetchAllUnobstructedCards())
        if (DefaultClearBehaviour::Clearable(*card, pileTop)) out.push_back(card);
    return out;
}

// The same test as FetchClearableCardsFor, but it stops at the first match in board order. On
// false, `clearable` is null and not left at its old value.
bool BoardCardCollection::TryFetchClearableCardFor(const CardEntity* pileTop, CardEntity*& clearable) const {
    clearable = nullptr;
    if (!pileTop) return false;
    for (CardEntity* card : Cards())
        if (card && !CardEntityObstructionUtility::IsObstructed(*card) && DefaultClearBehaviour::Clearable(*card, pileTop)) {
            clearable = card;
            return true;
        }
    return false;
}

bool BoardCardCollection::Clearable(const CardEntity* pileTop) const {
    CardEntity* found = nullptr;
    return TryFetchClearableCardFor(pileTop, found);
}

// The given card plays the part of the pile top: the result is true if some uncovered board card
// could be cleared onto it. A card the pile does not accept logs an error and gives false.
bool BoardCardCollection::Clearable(CardEntity& card) const {
    if (!ClearedCardCollection::Accepts(card)) {
        Engine::Log::Error("can't validate if card is clearable as it doesn't implement the CardEntity.IClearableCard interface");
        return false;
    }
    return Clearable(&card);
}

// Takes in all four turned corners of each card, so a tilted card counts with its full extent. A
// card without a face sprite makes the corner lookup throw, and the exception passes through here.
Engine::Bounds BoardCardCollection::FetchBounds() const {
    Engine::Bounds bounds{};
    for (CardEntity* card : Cards()) {
        if (!card) continue;
        Engine::Vector2 p[4];
        CardEntityExtensions::FetchBounds(*card, p[0], p[1], p[2], p[3]);
        for (auto& q : p) bounds.Encapsulate(Engine::Vector3{q.x, q.y, 0});
    }
    return bounds;
}

void BoardCardCollection::DEBUG_LogUnobstructed() const {
    for (CardEntity* card : FetchAllUnobstructedCards()) Engine::Log::Info("[unobstructed] " + card->Owner().Name());
}

// --- hint and undo -------------------------------------------------------------------------------

void BoardCardCollection::OnEventRaised(const Events::RackWithdrawn& /*evnt*/) {
    // After a rack draw, the cards that now fit the pile wiggle as a hint. If there is no target
    // the list is empty and nothing moves.
    for (CardEntity* card : FetchClearableCardsFor(ClearedCardCollection::ClearableTarget()))
        if (m_WithdrawValidator->Available(*this, *card)) CardEntityAnimator::Of(*card).Play(std::make_shared<CardWiggleAnimation>(*card));
}

// Logs and stores nothing: the place to return to is read from the card's layout cache when the
// undo is performed.
void BoardCardCollection::RecordUndo(const Events::BoardWithdrawn& evnt) {
    if (CardEntity* card = evnt.Withdrawn()) Engine::Log::Info("[Board] RecordWithdraw(" + card->Owner().Name() + ")");
}

void BoardCardCollection::PerformUndo(const Events::BoardWithdrawn& evnt) {
    CardEntity* card = evnt.Withdrawn();
    if (!card) return;
    // The card is queued and not moved at once, and the flag keeps a second routine from starting
    // while one is at work.
    m_UnresolvedWithdrawn.emplace_back(card);
    if (!m_ResolvingWithdrawn) StartCoroutine(PutBackRoutine());
    Engine::Log::Info("[Board] UndoWithdraw(" + card->Owner().Name() + ")");
}

Engine::Coroutine BoardCardCollection::PutBackRoutine() {
    m_ResolvingWithdrawn = true;
    std::vector<Engine::Handle<CardEntity>> snapshot;
    // Taken before the deposits below, so the returning cards are not among those checked for
    // being covered.
    for (CardEntity* c : Cards()) snapshot.emplace_back(c);
    Undo::UndoHandler::UndoUnavailabilityScope unavailable;
    // Gives further undone cards a frame to join the queue before it is worked off.
    co_await Engine::EndOfFrame{};

    // What is needed to fly one card home, plus the dummy that holds its place in the meantime.
    struct Returning {
        Engine::Handle<CardEntity> card;
        Engine::Handle<ObstructionDummy> dummy;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        int order;
    };
    std::vector<Returning> returning;
    while (!m_UnresolvedWithdrawn.empty()) {
        Engine::Handle<CardEntity> h = m_UnresolvedWithdrawn.front();
        m_UnresolvedWithdrawn.erase(m_UnresolvedWithdrawn.begin());
        CardEntity* card = h.Get();
        if (!card) continue;
        // A card without a layout cache (not dealt) stays where it is, measured on the board.
        Engine::Vector3 position = card->GetTransform().Position() - GetTransform().Position();
        Engine::Quaternion rotation = card->GetTransform().Rotation();
        int order = card->SortingPriority();
        if (auto* cache = card->Owner().GetComponent<CardLayoutCache>()) {
            // Cached places are relative to the board, which is why the fallback above subtracts
            // the board's position and the dummy below adds it: a board at (1, 2) and a cached (3,
            // 0) put the dummy at (4, 2).
            position = cache->Position();
            rotation = cache->Rotation();
            order = cache->SoringOrder();
        }
        Engine::Vector3 e = rotation.EulerAngles();
        Engine::Log::Info(Engine::TextFormat::Format("[Board] returning {0} to board (pos: {1}, rot: {2})", card->Owner().Name(),
                                                     Engine::TextFormat::Format("({0}, {1}, {2})", position.x, position.y, position.z),
                                                     Engine::TextFormat::Format("({0}, {1}, {2})", e.x, e.y, e.z)));
        Deposit(*card);
        // The dummy stands at the target place while the card itself is still elsewhere, so
        // obstruction can be tested before the flight.
        ObstructionDummy* dummy = CardEntityObstructionUtility::CreateDummy(*card);
        if (dummy) {
            dummy->GetTransform().SetPosition(GetTransform().Position() + position);
            dummy->GetTransform().SetRotation(rotation);
        }
        returning.push_back({h, Engine::Handle<ObstructionDummy>(dummy), position, rotation, order});
    }
    // The dummies stand for three frames before the obstruction of the other cards is read.
    for (int i = 0; i < 3; ++i) co_await Engine::EndOfFrame{};
    for (auto& h : snapshot) {
        CardEntity* card = h.Get();
        // Picks the cards that could be tapped before the undo and are now covered by a returning
        // one; they lose their taps and are turned face down again.
        if (!card || !card->HasInput() || !CardEntityObstructionUtility::IsObstructed(*card)) continue;
        DisableTaps(*card);
        Card::RevealableBehaviour* revealable = nullptr;
        if (card->Revealable(revealable) && (revealable->Revealed() || revealable->Revealing()))
            Card::RevealableFlip::Conceal(*revealable);
    }
    for (auto& r : returning) {
        // The dummy has done its work once the covered cards are dealt with, and it goes before
        // the card flies to the same place.
        if (auto* d = r.dummy.Get()) d->Dispose();
        CardEntity* card = r.card.Get();
        if (!card) continue;
        if (!card->Owner().ActiveSelf()) card->Owner().SetActive(true);
        // Needed here because OnDeposited leaves taps off.
        EnableTaps(*card);
        CardMotion::RotateTo(*this, card->Owner(), r.rotation, RETURN_DURATION);
        CardMotion::ScaleTo(*this, card->Owner(), card->ScaleTarget(), RETURN_DURATION);
        card->SetSortingPriority(r.order);
        // The card flies on the path layer and drops to the board layer when it lands. The
        // priority is already the one it has at its place.
        card->SetSortingLayer(SORTING_LAYER_PATH());
        // The landing callback runs later, when the card may be gone, so it captures a handle by
        // value and not the pointer.
        Engine::Handle<CardEntity> ch = r.card;
        CardMotion::MoveTo(*this, card->Owner(), r.position, RETURN_DURATION, [ch] {
            if (auto* c = ch.Get()) c->SetSortingLayer(SORTING_LAYER_BOARD());
        }, true);
    }
    // Turn, scale and move share this duration, so the flag falls and undo opens again once the
    // flights have had their time.
    co_await Engine::WaitSeconds{RETURN_DURATION};
    m_ResolvingWithdrawn = false;
}

} // namespace Velmora::Game
