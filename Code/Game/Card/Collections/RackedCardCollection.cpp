/*
 * Runs the rack from deal to draw to undo. A tap on the first card passes the checks in
 * OnRackedCardWantsWithdraw, then Withdraw starts DrawRoutine, which holds m_Drawing while it
 * records the undo step, informs listeners and takes the card out. Removal leads through
 * OnWithdrawn to ResolveOutdatedPositions, whose slide closes the gap, and the draw waits for that
 * slide. Undo comes in through the two PerformUndo overloads. Draws requested by tap are also
 * blocked by the static list of open scopes, which every rack shares.
 */
#include "Code/Game/Card/Collections/RackedCardCollection.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Audio/AudioCue.h"
#include "Code/Audio/AudioCueProvider.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Animation/CardMotion.h"
#include "Code/Game/Card/Animation/CardWiggleAnimation.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableFlip.h"
#include "Code/Game/Card/CardEntityInput.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/RackDeposited.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Card/Special/CardWithdrawBehaviour.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Game {

namespace {
// Holds the rack by handle, so a rack destroyed in the middle of a draw ends the wait instead of
// leaving the waiter hanging.
class WhileFlag : public Engine::IWaitCondition {
public:
    WhileFlag(Engine::Handle<RackedCardCollection> rack) : m_Rack(std::move(rack)) {}
    bool KeepWaiting() override {
        auto* r = m_Rack.Get();
        return r && r->Drawing();
    }

private:
    Engine::Handle<RackedCardCollection> m_Rack;
};

// Clears the running-draw flag however the draw routine ends.
struct DrawGuard {
    bool* flag;
    ~DrawGuard() { *flag = false; }
};
} // namespace

// Built on first use and shared by all racks. It stores plain pointers, so a scope has to take
// itself out before it dies, which its destructor does.
std::vector<RackedCardCollection::WithdawDisabledScope*>& RackedCardCollection::DisabledScopes() {
    static std::vector<WithdawDisabledScope*> scopes;
    return scopes;
}

RackedCardCollection::WithdawDisabledScope::WithdawDisabledScope(std::string reason) : m_Reason(std::move(reason)) {
    DisabledScopes().push_back(this);
}
RackedCardCollection::WithdawDisabledScope::~WithdawDisabledScope() { Dispose(); }
// Can be called more than once: PutBackRoutine closes its gate by hand and the destructor then
// calls this again. Erasing a scope that OnCollectionAwake already cleared from the list does
// nothing.
void RackedCardCollection::WithdawDisabledScope::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    auto& list = DisabledScopes();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void RackedCardCollection::OnCollectionAwake() {
    // Gates of an earlier rack are forgotten when a rack is made.
    DisabledScopes().clear();
}

// Registering the same kind again replaces the earlier factory. The two names go only into the
// log; the lookup in DrawRoutine uses the type alone.
void RackedCardCollection::RegisterWithdrawBehaviour(std::type_index kind, const std::string& behaviourName, const std::string& kindName,
                                                     WithdrawBehaviourFactory factory) {
    Engine::Log::Info("[Rack] Registering " + behaviourName + " for " + kindName);
    m_WithdrawBehaviours[kind] = std::move(factory);
}

void RackedCardCollection::OnStart() {
    // The casts choose which of the two IUndoPerformer bases is handed over, so each event type
    // reaches its own PerformUndo.
    Undo::UndoHandler::Subscribe<Events::RackDeposited>(static_cast<Undo::IUndoPerformer<Events::RackDeposited>*>(this));
    Undo::UndoHandler::Subscribe<Events::RackWithdrawn>(static_cast<Undo::IUndoPerformer<Events::RackWithdrawn>*>(this));
}

// Slots run towards smaller x and larger z. With spacing 0.15, index 0 lies 0.15 to the right of
// the rack's own position, index 1 on it and index 14 lies 1.95 to the left. Indices past the
// maximum share the last slot, so index 20 gives the position of 14 and sorting priority alone
// tells those cards apart.
Engine::Vector3 RackedCardCollection::RackPosition(int index) const {
    if (index > m_MaxRackPositionIndex) return RackPosition(m_MaxRackPositionIndex);
    Engine::Vector3 p = GetTransform().Position();
    return {p.x - m_RackCardSpacing * static_cast<float>(index - 1), p.y, p.z + 0.1f * static_cast<float>(index)};
}

void RackedCardCollection::EnableTaps(CardEntity& card) {
    CardEntityInput* input = card.EnableInput();
    // Clearing this rack's key first keeps a single handler when taps are enabled twice on one
    // card.
    input->OnSelected.RemoveAll(this);
    input->OnSelected.AddKeyed(this, [this](CardEntity& c, CardEntityInput& i) { OnRackedCardWantsWithdraw(&c, i); });
}

void RackedCardCollection::DisableTaps(CardEntity& card) {
    if (CardEntityInput* input = card.FetchInput()) {
        input->OnSelected.RemoveAll(this);
        card.DisableInput();
    }
}

// Expects the card to be counted already, since its slot is CardCount() - 1. The third card goes
// to index 2 with priority -6; the next slide or resolving Insert changes that to the -4 of
// SortingOrderForPosition(2).
void RackedCardCollection::OnDeposited(CardEntity& card) {
    card.GetTransform().SetPosition(RackPosition(CardCount() - 1));
    card.Owner().SetParent(&Owner(), true);
    if (CardCount() == 1) EnableTaps(card);
    card.SetSortingPriority(-2 * CardCount());
    card.SetSortingLayer(SORTING_LAYER_RACKED());
}

// Expects the card to have left the collection, because the slide and First() both look at what
// remains. If a card from further back was taken, the first card still has its input and is left
// alone.
void RackedCardCollection::OnWithdrawn(CardEntity& card) {
    ResolveOutdatedPositions();
    DisableTaps(card);
    if (CardEntity* first = First())
        if (!first->HasInput()) EnableTaps(*first);
}

void RackedCardCollection::OnRackedCardWantsWithdraw(CardEntity* card, CardEntityInput& /*input*/) {
    if (!card) throw std::runtime_error("can't withdraw target card as card reference does not exist");
    // A refusal lists the reason of each open scope. If a running draw is the sole cause, the
    // message carries no reasons.
    if (!WithdrawEnabled() || m_Drawing) {
        std::string message = "[Rack] withdraw disabled";
        for (auto* scope : DisabledScopes()) message += "\n   " + scope->Reason();
        Engine::Log::Info(message);
        return;
    }
    // The card on top of the cleared pile can refuse to be covered by a rack draw. It wiggles as
    // an answer to the tap and the rack stays unchanged.
    if (CardEntity* top = ClearedCardCollection::ClearableTargetCard())
        if (top->RefusesRackDrawOnTop()) {
            CardEntityAnimator::Of(*top).Play(std::make_shared<CardWiggleAnimation>(*top));
            return;
        }
    WithdrawOptions options;
    options.BreakStreak = card->BreaksStreak();
    Withdraw(*card, options);
}

// Takes the same path as a tap, so gates, a running draw and a refusing cleared card stop it too.
// Does nothing on an empty rack.
void RackedCardCollection::WithdrawTopCard() {
    CardEntity* first = First();
    if (!first) return;
    CardEntityInput* input = first->FetchInput();
    if (!input) input = first->EnableInput();
    OnRackedCardWantsWithdraw(first, *input);
}

// Returns without waiting for the draw to finish; callers that need the result in place use
// AwaitWithdrawCompletion. The handle lets the routine notice that the card was destroyed in the
// meantime.
CardEntity* RackedCardCollection::Withdraw(CardEntity& card, WithdrawOptions options) {
    m_CurrentWithdrawRoutine = StartCoroutine(DrawRoutine(Engine::Handle<CardEntity>(&card), options));
    return &card;
}

std::shared_ptr<Engine::IWaitCondition> RackedCardCollection::AwaitWithdrawCompletion() {
    return std::make_shared<WhileFlag>(Engine::Handle<RackedCardCollection>(this));
}

Engine::Coroutine RackedCardCollection::DrawRoutine(Engine::Handle<CardEntity> handle, WithdrawOptions options) {
    m_Drawing = true;
    DrawGuard guard{&m_Drawing};
    // The search runs at most once per rack: the flag is set before looking, so a missing cue is
    // not searched for on every draw. A cue given through SetRevealCue skips it.
    if (!m_RevealCueLooked && !m_SFXCueReveal) {
        m_RevealCueLooked = true;
        for (auto& cue : Audio::AudioCueProvider::FetchAll())
            if (cue->Name == "SFX (Rack Draw)") m_SFXCueReveal = cue.get();
    }
    if (m_SFXCueReveal) m_SFXCueReveal->Invoke();
    CardEntity* card = handle.Get();
    if (!card) co_return;
    // The face is chosen before any event goes out, so listeners see the final card. With the
    // behaviour gone, drawing the same card again does not pick another face unless something adds
    // it back. Without a provider the card keeps the face it has.
    if (auto* rank = dynamic_cast<RankCard*>(card); rank && rank->Behaviours().Contains<Card::RandomBehaviour>()) {
        if (auto* provider = CardFaceProvider::Instance()) rank->SetFace(provider->Provide<RackedCardCollection>(*this, rank));
        rank->Behaviours().Remove<Card::RandomBehaviour>();
    }
    {
        // Both scopes stay open across the special behaviour's wait below, so what it does belongs
        // to the same undo step and no undo can cut in halfway.
        Undo::UndoHandler::RecordUndoScope record("rack withdraw");
        Undo::UndoHandler::UndoUnavailabilityScope unavailable;
        if (!SilentlyWithdraw()) Events::GameEventHandler::RaiseEvent(std::make_shared<Events::RackWithdrawn>(card));
        // The handle is read again before each step because listeners may destroy the card.
        if ((card = handle.Get())) OnWithdraw.Raise(*card, options);
        // A listener of OnWithdraw may already have moved the card elsewhere, hence the Contains
        // check. The qualified call is the plain removal, not the overload that starts a draw.
        if ((card = handle.Get()) && Contains(*card)) CardEntityCollection::Withdraw(*card);
        // Special draws of card kinds (the tornado's) run inside this step until they complete.
        if ((card = handle.Get()))
            if (auto it = m_WithdrawBehaviours.find(std::type_index(typeid(*card))); it != m_WithdrawBehaviours.end())
                if (CardWithdrawBehaviour* behaviour = it->second()) {
                    auto done = behaviour->Withdraw(*this, *card);
                    co_await done;
                }
        // Closed before the wait for the slide, which therefore lies outside the recorded step.
        unavailable.Dispose();
        record.Dispose();
    }
    while (m_PositionResolution.Running()) co_await Engine::NextFrame{};
    m_CurrentWithdrawRoutine = {};
    m_Drawing = false;
    co_await Engine::NextFrame{};
}

void RackedCardCollection::ResolveOutdatedPositions() {
    // Two slides at once would both write positions. The new one starts from where the cards are
    // now, so stopping the old one midway causes no jump.
    m_PositionResolution.Stop();
    m_PositionResolution = StartCoroutine(SlideRoutine());
}

// Takes start and target positions once, then blends between them. Priorities change at once,
// before the cards move. An empty slot is skipped but still counts, so the cards behind it keep
// their index.
Engine::Coroutine RackedCardCollection::SlideRoutine() {
    struct Entry {
        Engine::Handle<CardEntity> card;
        Engine::Vector3 from, to;
    };
    std::vector<Entry> entries;
    auto cards = Cards();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (!cards[static_cast<size_t>(i)]) continue;
        CardEntity* c = cards[static_cast<size_t>(i)];
        entries.push_back({Engine::Handle<CardEntity>(c), c->GetTransform().Position(), RackPosition(i)});
        c->SetSortingPriority(SortingOrderForPosition(i));
    }
    Engine::Handle<RackedCardCollection> self(this);
    auto wait = std::make_shared<WaitForDurationWithCallback>(SLIDE_DURATION, [self, entries](float e, float d) {
        auto* rack = self.Get();
        // A zero duration gives t = 1 and puts the cards straight on their targets. After 0.1 s of
        // 0.25 s, t is 0.4, and a card going from x -0.15 to 0 is at -0.09.
        float t = std::clamp(d > 0 ? e / d : 1.0f, 0.0f, 1.0f);
        for (auto& entry : entries) {
            CardEntity* c = entry.card.Get();
            // A card that leaves the rack during the slide is let go, so that its next motion is
            // not overwritten.
            if (!c || !rack || !rack->Contains(*c)) continue;
            c->GetTransform().SetPosition(entry.from + (entry.to - entry.from) * t);
        }
    });
    co_await wait;
}

// A negative index throws; an index at or past the end appends, so index 7 in a rack of five cards
// becomes 5. With resolve set, every card jumps to its slot without a slide. PutBackRoutine passes
// false because it animates the move itself.
void RackedCardCollection::Insert(CardEntity& card, int index, bool resolve) {
    if (index < 0)
        throw std::runtime_error(Engine::TextFormat::Format("can't insert card at index: {0} as it is not within range: 0...{1}", index,
                                                            CardCount() - 1));
    if (index < CardCount()) {
        if (index == 0) {
            // Taps must leave the old first card before the insertion pushes it to index 1, where
            // First() no longer finds it.
            if (CardEntity* first = First()) DisableTaps(*first);
        }
        DepositAtIndex(card, index);
        if (index == 0) EnableTaps(card);
    } else {
        Deposit(card);
    }
    if (resolve) {
        auto cards = Cards();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i)
            if (CardEntity* c = cards[static_cast<size_t>(i)]) {
                c->GetTransform().SetPosition(RackPosition(i));
                c->SetSortingLayer(SORTING_LAYER_RACKED());
                c->SetSortingPriority(SortingOrderForPosition(i));
            }
    }
    card.Owner().SetParent(&Owner(), true);
}

// Cards fly in 0.05 s apart and join the collection together at the end, so CardCount() does not
// include them while they fly. Handles are kept because a card may be destroyed during the waits.
Engine::Coroutine RackedCardCollection::DepositCardsRoutine(std::vector<CardEntity*> input) {
    std::vector<Engine::Handle<CardEntity>> cards(input.begin(), input.end());
    int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        CardEntity* card = cards[static_cast<size_t>(i)].Get();
        if (!card) continue;
        if (!card->Owner().GetComponent<PersistantRackedCard>()) card->Owner().AddComponent<PersistantRackedCard>();
        card->GetTransform().SetRotation(Engine::Quaternion::EulerZ(-25.0f));
        CardMotion::RotateTo(*this, card->Owner(), Engine::Quaternion::Identity(), 0.35f);
        CardMotion::MoveTo(*this, card->Owner(), RackPosition(count - 1 - i), 0.35f);
        co_await Engine::WaitSeconds{0.05f};
    }
    // Together with the last 0.05 s of the loop this makes 0.35 s, the length of the last card's
    // flight.
    co_await Engine::WaitSeconds{0.3f};
    for (auto& h : cards)
        if (CardEntity* c = h.Get()) Deposit(*c);
}

void RackedCardCollection::PerformUndo(const Events::RackWithdrawn& evnt) {
    CardEntity* card = evnt.Withdrawn();
    if (!card) return;
    // Undos of the same frame gather in this queue, and one PutBackRoutine handles them together
    // after its wait for the end of the frame.
    m_UnresolvedWithdrawn.emplace_back(card);
    if (!m_ResolvingWithdrawn) StartCoroutine(PutBackRoutine());
    CardEntityAnimator::Of(*card).StopAllAnimations();
}

Engine::Coroutine RackedCardCollection::PutBackRoutine() {
    m_ResolvingWithdrawn = true;
    WithdawDisabledScope gate("rack withdraw undo");
    Undo::UndoHandler::UndoUnavailabilityScope unavailable;
    co_await Engine::EndOfFrame{};
    std::vector<Engine::Handle<CardEntity>> putBack;
    int order = 0;
    // Each card goes in at index 0, so the last one queued ends up first. If A and then B were
    // drawn, undoing both queues B, then A, and the rack again starts with A, B.
    for (auto& h : m_UnresolvedWithdrawn) {
        CardEntity* card = h.Get();
        if (!card) continue;
        if (!card->Owner().ActiveSelf()) card->Owner().SetActive(true);
        Engine::Log::Info("[Rack] take back: " + card->Owner().Name());
        Card::RevealableBehaviour* revealable = nullptr;
        if (card->Revealable(revealable)) Card::RevealableFlip::Conceal(*revealable);
        // Insert can move the card, as it does on an empty rack through OnDeposited. Restoring the
        // position makes the slide start where the card was lying.
        Engine::Vector3 at = card->GetTransform().Position();
        Insert(*card, 0, false);
        // The slide changes priorities but not layers, so returning cards stay on the path layer
        // until the loop after the wait puts them back.
        card->SetSortingLayer(SORTING_LAYER_PATH());
        card->SetSortingPriority(order);
        card->GetTransform().SetPosition(at);
        order -= 2;
        putBack.push_back(h);
    }
    // The wait below polls the member, so if another call replaces this slide it waits for the
    // newer one.
    ResolveOutdatedPositions();
    while (m_PositionResolution.Running()) co_await Engine::NextFrame{};
    for (auto& h : putBack)
        if (CardEntity* c = h.Get()) c->SetSortingLayer(SORTING_LAYER_RACKED());
    gate.Dispose();
    unavailable.Dispose();
    m_ResolvingWithdrawn = false;
    m_UnresolvedWithdrawn.clear();
}

void RackedCardCollection::PerformUndo(const Events::RackDeposited& evnt) {
    CardEntity* card = evnt.Deposited();
    if (!card) return;
    Engine::Log::Info("[Rack] <color=yellow>removing deposited " + card->Owner().Name() + " from rack</color>");
    Engine::Handle<CardEntity> h(card);
    // The card drops two units and is then switched off, not destroyed. The callback goes through
    // a handle because the card may be gone by then.
    CardMotion::MoveTo(*this, card->Owner(), card->GetTransform().Position() + Engine::Vector3{0, -2, 0}, 0.3f, [h] {
        if (auto* c = h.Get()) c->Owner().SetActive(false);
    });
    if (Contains(*card)) {
        Remove(*card);
        // Closes the gap and passes taps on to the new first card, as after a draw.
        OnWithdrawn(*card);
    }
}

} // namespace Velmora::Game
