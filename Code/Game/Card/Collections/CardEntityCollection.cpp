/*
 * Keeps an ordered list of card handles and takes changes to it through a fixed sequence of hooks
 * and events. Deposits of one card funnel into DepositAtIndex; withdrawals from either end funnel
 * into Withdraw, which relies on Remove to take the card out. Apart from the before-deposit hooks,
 * hooks and events run once the list is updated, so a listener reads the new state. Clear and
 * ReplaceCards bypass all of that. A destroyed card's handle keeps its slot and reads as null.
 */
#include "Code/Game/Card/Collections/CardEntityCollection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/SortingLayers.h"

namespace Velmora::Game {

int CardEntityCollection::SORTING_LAYER_BOARD() { return Engine::SortingLayers::IdOf(SORTING_LAYER_BOARD_ID); }
int CardEntityCollection::SORTING_LAYER_RACKED() { return Engine::SortingLayers::IdOf(SORTING_LAYER_RACKED_ID); }
int CardEntityCollection::SORTING_LAYER_CLEARED() { return Engine::SortingLayers::IdOf(SORTING_LAYER_CLEARED_ID); }
int CardEntityCollection::SORTING_LAYER_PATH() { return Engine::SortingLayers::IdOf(SORTING_LAYER_PATH_ID); }

// --- queries -------------------------------------------------------------------------------------

CardEntity* CardEntityCollection::First() const { return m_Cards.empty() ? nullptr : m_Cards.front().Get(); }
CardEntity* CardEntityCollection::Last() const { return m_Cards.empty() ? nullptr : m_Cards.back().Get(); }

// The result has one entry per slot, so position i matches index i in the pile even past a
// destroyed card.
std::vector<CardEntity*> CardEntityCollection::Cards() const {
    std::vector<CardEntity*> out;
    out.reserve(m_Cards.size());
    for (auto& h : m_Cards) out.push_back(h.Get());
    return out;
}

CardEntity* CardEntityCollection::FetchCardAt(int i) const {
    // With 3 cards, both -1 and 3 give null, so operator[] tolerates an index outside the pile.
    return i >= 0 && i < CardCount() ? m_Cards[static_cast<size_t>(i)].Get() : nullptr;
}

bool CardEntityCollection::Contains(const CardEntity& card) const {
    for (auto& h : m_Cards)
        if (h.RawUnchecked() == &card) return true;
    return false;
}

// --- changes -------------------------------------------------------------------------------------

void CardEntityCollection::Deposit(CardEntity& card) { DepositAtIndex(card, CardCount()); }

void CardEntityCollection::DepositAtIndex(CardEntity& card, int index) {
    // Taken before any hook runs, so the last step can tell whether a hook destroyed the card and
    // skip the event.
    Engine::Handle<CardEntity> keep(&card);
    OnBeforeDeposited(card);
    // Clamped after the hook because the hook may change the count. With 3 cards, index 9 becomes
    // 3 (append) and -1 becomes 0 (the bottom).
    index = std::clamp(index, 0, CardCount());
    m_Cards.insert(m_Cards.begin() + index, keep);
    OnDeposited(card);
    if (keep && !OnCardDeposited.Empty()) OnCardDeposited.Raise(*this, card);
}

// Runs the list overloads of the hooks, not the per-card ones, and hands them the caller's list
// with its nulls still in it.
void CardEntityCollection::DepositRange(const std::vector<CardEntity*>& cards) {
    std::vector<Engine::Handle<CardEntity>> keep;
    for (CardEntity* c : cards)
        if (c) keep.emplace_back(c);
    OnBeforeDeposited(cards);
    for (auto& h : keep) m_Cards.push_back(h);
    OnDeposited(cards);
    // Raised once the whole batch is in: with three cards, the first event already sees all three.
    // A card that a hook destroyed gets no event.
    for (auto& h : keep)
        if (CardEntity* c = h.Get()) OnCardDeposited.Raise(*this, *c);
}

void CardEntityCollection::LogMissing(const CardEntity& card) const {
    Engine::Log::Error(Owner().Name() + " does not contain " + card.Owner().Name() + " within collection");
}

// Returns the card even when the pile did not hold it, so the result is no proof of a removal.
CardEntity* CardEntityCollection::Remove(CardEntity& card) {
    auto it = std::find_if(m_Cards.begin(), m_Cards.end(), [&](auto& h) { return h.RawUnchecked() == &card; });
    if (it == m_Cards.end()) {
        LogMissing(card);
        return &card;
    }
    // Erased before the hook, so Last() inside OnRemoved is already the new top.
    m_Cards.erase(it);
    OnRemoved(card);
    // Checked after the hook: if OnRemoved puts a card back, the pile does not count as emptied.
    if (m_Cards.empty()) {
        OnEmptied();
        OnCollectionEmptied.Raise(*this);
    }
    return &card;
}

CardEntity* CardEntityCollection::Withdraw(CardEntity& card) {
    if (!Contains(card)) {
        // Nothing was withdrawn: no hook and no event may say otherwise.
        LogMissing(card);
        return &card;
    }
    // OnRemoved and, for the last card, the emptied hook and event run in here, so they come
    // before OnCardWithdrawn.
    Remove(card);
    if (!SilentlyWithdraw()) OnCardWithdrawn.Raise(*this, card);
    OnWithdrawn(card);
    return &card;
}

CardEntity* CardEntityCollection::WithdrawFromTop() {
    CardEntity* card = Last();
    // Also reached when the top slot's card has been destroyed, not just when the pile is empty.
    if (!card) {
        Engine::Log::Error("no cards remaining in this collection to withdraw");
        return nullptr;
    }
    return Withdraw(*card);
}

CardEntity* CardEntityCollection::WithdrawFromBottom() {
    CardEntity* card = First();
    if (!card) {
        Engine::Log::Error("no cards remaining in this collection to withdraw");
        return nullptr;
    }
    return Withdraw(*card);
}

void CardEntityCollection::ReplaceCards(const std::vector<CardEntity*>& cards) {
    m_Cards.clear();
    // Nulls are dropped, so the new list can be shorter than the input.
    for (CardEntity* c : cards)
        if (c) m_Cards.emplace_back(c);
}

std::vector<CardEntity*> CardEntityCollection::Clear() {
    std::vector<CardEntity*> out;
    out.reserve(m_Cards.size());
    while (!m_Cards.empty()) {
        // A destroyed card comes out as null, so the result is as long as the pile was.
        out.push_back(m_Cards.front().Get());
        m_Cards.erase(m_Cards.begin());
    }
    return out;
}

// --- text ----------------------------------------------------------------------------------------

namespace {
std::string Number(float v) {
    // Without this, -0.004 would print with a minus sign and differ from a true zero in the dump;
    // -0.006 still prints as -0.01.
    if (std::fabs(v) < 0.005f) v = 0; // no "-0.00"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}
} // namespace

// An empty pile gives an empty string. A destroyed card keeps its own line, so the indices after
// it do not shift.
std::string CardEntityCollection::ToString() const {
    std::string out;
    for (int i = 0; i < CardCount(); ++i) {
        CardEntity* card = FetchCardAt(i);
        out += "[" + std::to_string(i) + "] ";
        if (!card) {
            out += "<destroyed>\n";
            continue;
        }
        const Rendering::CardEntityRenderer* renderer = card->CardRenderer();
        const auto p = card->GetTransform().Position();
        float angle = card->GetTransform().Rotation().EulerZDegrees();
        out += card->ToString() + " " + (renderer ? Rendering::CardSideName(renderer->Side()) : "NoRenderer") + " (" + Number(p.x) + ", " +
               Number(p.y) + ") " + Number(angle) + "\n";
    }
    return out;
}

void CardEntityCollection::DEBUG_LOG_COLLECTION() const {
    if (Emptied()) return;
    auto name = [](CardEntity* c) { return c ? c->Owner().Name() : std::string("null"); };
    // The class is polymorphic, so typeid of *this names the concrete pile rather than this base.
    Engine::Log::Info("## " + Engine::PrettyTypeName(typeid(*this)) + " DEBUG");
    Engine::Log::Info("first: " + name(First()));
    Engine::Log::Info("last: " + name(Last()));
    Engine::Log::Info("## cards");
    for (int i = 0; i < CardCount(); ++i) Engine::Log::Info("cards[" + std::to_string(i) + "] = " + name(FetchCardAt(i)));
}

// --- SilentWithdrawScope -------------------------------------------------------------------------

CardEntityCollection::SilentWithdrawScope::SilentWithdrawScope(CardEntityCollection& target) : m_Target(&target) {
    target.m_SilentWithdrawScope = this;
}

CardEntityCollection::SilentWithdrawScope::~SilentWithdrawScope() { Dispose(); }

void CardEntityCollection::SilentWithdrawScope::Dispose() {
    // Keeps a spent scope from ending a newer one's silence: if A is disposed and B then opened on
    // the same pile, A's destructor stops here and B stays in force.
    if (m_Disposed) return;
    m_Disposed = true;
    // The handle reads null when the collection was destroyed while the scope was open.
    if (auto* target = m_Target.Get()) target->m_SilentWithdrawScope = nullptr;
}

} // namespace Velmora::Game
