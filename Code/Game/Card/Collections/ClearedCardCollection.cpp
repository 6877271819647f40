/*
 * Keeps the pile's top card, the published clear target and the cards' visibility in step. A
 * deposit passes through the base class into OnDeposited, which makes the card the target; a
 * removal passes into OnRemoved, which shows the next card and announces it. The target is stored
 * before OnCardBecameClearable is raised, so subscribers can read it. An animated deposit also
 * tracks the newest flight, whose end hides the cards below the top. The undo methods go through
 * the same base calls and so leave the target to the hooks.
 */
#include "Code/Game/Card/Collections/ClearedCardCollection.h"

#include <stdexcept>
#include <typeinfo>

#include "Code/Game/Card/Animation/CardEntityAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/Animation/CardMotion.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/ClearedWithdrawn.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/Events/WildCardPurchase.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

namespace {
// Prefers the scene object's name; the fallback is the dynamic type's name as typeid spells it,
// which may be mangled.
std::string ClassName(const CardEntity& card) {
    std::string name = typeid(card).name();
    return card.Owner().Name().empty() ? name : card.Owner().Name();
}
[[noreturn]] void ThrowNotClearable(const CardEntity& card) {
    throw std::runtime_error(ClassName(card) +
                             " doesn't implement CardEntity.IClearableCard interface. CardEntity instance must be of type "
                             "CardEntity.IClearableCard to be deposited to ClearedCardCollection");
}
} // namespace

CardEntity* ClearedCardCollection::ClearableTargetCard() {
    auto* pile = s_Instance.Get();
    return pile ? pile->m_ClearableTargetCard.Get() : nullptr;
}

ClearedCardCollection* ClearedCardCollection::Find() {
    if (auto* p = s_Instance.Get()) return p;
    return Engine::SceneManager::FindComponent<ClearedCardCollection>(true);
}

void ClearedCardCollection::OnStart() {
    // The class has one performer base per event type, and each cast picks the base that belongs
    // to the event being subscribed.
    Undo::UndoHandler::Subscribe<Events::ClearedWithdrawn>(static_cast<Undo::IUndoPerformer<Events::ClearedWithdrawn>*>(this));
    Undo::UndoHandler::Subscribe<Events::RackWithdrawn>(static_cast<Undo::IUndoPerformer<Events::RackWithdrawn>*>(this));
    Undo::UndoHandler::Subscribe<Events::BoardClear>(static_cast<Undo::IUndoPerformer<Events::BoardClear>*>(this));
    Undo::UndoHandler::Subscribe<Events::WildCardPurchase>(static_cast<Undo::IUndoPerformer<Events::WildCardPurchase>*>(this));
}

void ClearedCardCollection::DepositAnimated(CardEntity& card, std::shared_ptr<CardEntityAnimation> animation) {
    // Only the newest flight may hide cards. If B is deposited while A still flies, A's landing
    // hides nothing and B's landing hides everything below the top. A null animation also drops
    // the pending hide.
    if (m_ClearAnimation) m_ClearAnimation->OnComplete.Remove(m_ClearAnimationListener);
    m_ClearAnimation = animation;
    if (animation) {
        Engine::Handle<ClearedCardCollection> self(this);
        // The listener is stored inside the animation, so a shared pointer captured here would
        // make the animation keep itself alive.
        std::weak_ptr<CardEntityAnimation> weak = animation;
        m_ClearAnimationListener = animation->OnComplete.Add([self, weak] {
            auto* pile = self.Get();
            auto a = weak.lock();
            if (!pile || !a || pile->m_ClearAnimation != a) return;
            a->OnComplete.Remove(pile->m_ClearAnimationListener);
            // The local pointer still holds the animation here, so it outlives this reset until
            // the listener returns.
            pile->m_ClearAnimation.reset();
            pile->HideBelowTop();
        });
        CardEntityAnimator::Of(card).PlayAnimation(animation);
    }
    // Runs after the flight has started, so the card is already the top and the target while it is
    // still in the air.
    Deposit(card);
}

void ClearedCardCollection::HideBelowTop() {
    auto cards = Cards();
    // Comparing i + 1 avoids size() - 1, which would wrap around on an empty pile. With 4 cards,
    // indices 0 to 2 are hidden.
    for (size_t i = 0; i + 1 < cards.size(); ++i)
        if (cards[i]) cards[i]->Owner().SetActive(false);
}

// An empty pile clears the target and raises no event. The cause is used only for the text of the
// exception.
void ClearedCardCollection::AnnounceTop(const CardEntity& cause) {
    CardEntity* top = Last();
    if (!top) {
        m_ClearableTargetCard.Reset();
        return;
    }
    auto* clearable = dynamic_cast<CardEntity::IClearableCard*>(top);
    if (!clearable) ThrowNotClearable(cause);
    m_ClearableTargetCard.Reset(top);
    OnCardBecameClearable.Raise(*this, *clearable);
}

void ClearedCardCollection::OnDeposited(CardEntity& card) {
    auto* clearable = dynamic_cast<CardEntity::IClearableCard*>(&card);
    if (!clearable) ThrowNotClearable(card);
    m_ClearableTargetCard.Reset(&card);
    if (card.HasInput()) card.DisableInput();
    card.Owner().SetParent(&Owner(), true);
    card.SetSortingLayer(SORTING_LAYER_CLEARED());
    // The base has already inserted the card, so the count includes it: the third card gets 6,
    // above the second's 4.
    card.SetSortingPriority(2 * CardCount());
    OnCardBecameClearable.Raise(*this, *clearable);
}

void ClearedCardCollection::OnRemoved(CardEntity& card) {
    // The removed card is already off the list, so this is the new top. HideBelowTop may have
    // deactivated it, and it must be visible before it is announced.
    if (CardEntity* top = Last()) {
        if (!dynamic_cast<CardEntity::IClearableCard*>(top)) ThrowNotClearable(card);
        top->Owner().SetActive(true);
    }
    AnnounceTop(card);
}

// Withdraw calls this after OnRemoved has announced once, so the top is read again after the
// OnCardWithdrawn subscribers have run.
void ClearedCardCollection::OnWithdrawn(CardEntity& card) { AnnounceTop(card); }

void ClearedCardCollection::LogCurrentClearableTarget() const {
    if (CardEntity* top = m_ClearableTargetCard.Get()) Engine::Log::Info("[Cleared] target: " + top->ToString());
}

void ClearedCardCollection::PerformUndo(const Events::BoardClear& evnt) {
    CardEntity* card = evnt.Cleared();
    if (!card || !Contains(*card)) return;
    // Withdraw, unlike the Remove used for the rack undo, also raises OnCardWithdrawn unless a
    // scope silences it.
    Withdraw(*card);
    if (CardEntity* top = Last())
        if (!top->Owner().ActiveSelf()) top->Owner().SetActive(true);
}

void ClearedCardCollection::PerformUndo(const Events::RackWithdrawn& evnt) {
    CardEntity* card = evnt.Withdrawn();
    // Remove updates the top and the target through OnRemoved but raises no withdrawal event.
    if (card && Contains(*card)) Remove(*card);
}

void ClearedCardCollection::PerformUndo(const Events::ClearedWithdrawn& evnt) {
    CardEntity* card = evnt.Withdrawn();
    if (!card) return;
    Engine::Log::Info("[Cleared] take back: " + card->Owner().Name());
    // The card comes back from the discard pile, which hid it.
    if (!card->Owner().ActiveSelf()) card->Owner().SetActive(true);
    // Appends on top, so the card is the clear target again before its move to the pile begins.
    Deposit(*card);
    CardMotion::MoveTo(*this, card->Owner(), GetTransform().Position(), 0.35f);
}

void ClearedCardCollection::PerformUndo(const Events::WildCardPurchase& evnt) {
    Engine::Log::Info("[Cleared] Undo<WildCardPurchase>");
    WildCard* card = evnt.Purchased();
    if (!card) return;
    // The move's callback runs later, when the card may be gone, so it holds a handle instead of
    // the raw pointer.
    Engine::Handle<WildCard> h(card);
    CardMotion::MoveTo(*this, card->Owner(), card->GetTransform().Position() + Engine::Vector3{0, -5, 0}, 0.35f, [h] {
        if (auto* c = h.Get()) c->Owner().SetActive(false);
    });
    // The price comes back once: the refund record goes with the refund.
    if (auto* refundable = card->Owner().GetComponent<WildCard::Refundable>()) {
        refundable->Refund();
        refundable->RefundAmount = 0;
        Engine::SceneObject::Destroy(refundable);
    }
    // The card leaves the list at once, without waiting for its move down to end, so the card
    // below becomes the target immediately.
    if (Contains(*card)) Remove(*card);
}

} // namespace Velmora::Game
