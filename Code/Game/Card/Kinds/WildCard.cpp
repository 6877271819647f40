/*
 * Sets up the wild card's clear options and its plain identity, and pays back the price of a
 * bought wild card when the purchase is undone.
 */
#include "Code/Game/Card/Kinds/WildCard.h"

#include <string>

#include "Code/Game/Card/Kinds/CardKindOf.inl"
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Behaviour/DefaultClearBehaviour.h"
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardSuitExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "Code/Rendering/Card/WildCardRenderer.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"

namespace Velmora::Game {

template class CardKindOf<WildCard, Data::Card::WildCardModel, Rendering::WildCardRenderer>;

// Every wild card creates its own DefaultClearBehaviour, so changing one card's options object
// does not touch another's.
WildCard::WildCard() : m_Options(false, false, false, std::make_shared<DefaultClearBehaviour>()) {}

Data::Card::ClearSubject WildCard::ToClearSubject() const { return Data::Card::ClearSubject::Plain(Data::Card::CardKind::WildCard); }

std::string WildCard::ToString() const { return "WildCard"; }

void WildCard::OnCardModelProvided(const WildCardModel& /*model*/) {
}

// Nothing is reset after the deposit, so a second call would deposit RefundAmount again; call it
// once per undone purchase.
void WildCard::Refundable::Refund() {
    static const std::string SOURCE = "undo_refund";
    switch (RefundType) {
    case PurchaseType::Consumable: Data::ConsumableHandler::DepositConsumable<Data::WildCardConsumable>(SOURCE, RefundAmount); break;
    case PurchaseType::Coins: Data::BalanceData::DepositCoins(SOURCE, RefundAmount); break;
    }
}

} // namespace Velmora::Game
