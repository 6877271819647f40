/*
 * Builds a level's table of card piles, passes the piles' events on to the game mode, and flies
 * drawn, bought and continue cards to where they belong. PrepareLayout must come first, since it
 * fills the pile handles and hooks their events; until then the counts read zero and the card
 * operations do nothing. Deal then runs the layout and sets m_Dealt, before which deposits on the
 * board and rack go unreported. m_Flights counts the rack draws still under way, and
 * m_EmptiedAnnounced keeps an emptied board from being announced twice.
 */
#include "Code/Game/GameMode/Table/PileTableDriver.h"

#include <algorithm>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/Animation/CardClearFromRackAnimation.h"
#include "Code/Game/Card/Animation/CardEntityAnimator.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/Animation/CardMotion.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/WildCardPurchase.h"
#include "Engine/Render/Camera.h"
#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

// The mega test comes first, so a mega card is reported by its two faces even if it also counts as
// a coloured card. A card of neither kind returns the step just as it was constructed.
Streak::StreakStepCard PileTableDriver::StepOf(const CardEntity& card) {
    Streak::StreakStepCard step;
    if (const auto* mega = dynamic_cast<const MegaCard*>(&card)) {
        step.Mega = true;
        step.FirstFaceColor = mega->FaceA().Color();
        step.SecondFaceColor = mega->FaceB().Color();
    } else if (const auto* colored = dynamic_cast<const IColorCard*>(&card)) {
        step.CardColor = colored->Color();
    }
    return step;
}

// One driver holds one table: a second call logs an error and leaves the first table and its
// subscriptions as they are. If the build yields no table, the pile handles stay empty and no
// event is hooked.
void PileTableDriver::PrepareLayout(const Data::LevelDataObject& level) {
    if (m_Table) {
        Engine::Log::Error("[PileTable] a level's table was already prepared; the second one is ignored");
        return;
    }
    m_Table.Reset(CardTable::Build(Owner(), level, m_Options));
    if (!m_Table) return;
    m_Board.Reset(m_Table->Board());
    m_Rack.Reset(m_Table->Rack());
    m_Cleared.Reset(m_Table->Cleared());
    m_Layout.Reset(m_Table->Layout());
    // Weights given before the table existed were only stored in the driver, so they are handed to
    // the new piles here.
    m_Board->SetAdvantageWeight(m_BoardAdvantage);
    m_Rack->SetAdvantageWeight(m_RackAdvantage);

    // Board: a clear (scored by the game mode), then the win once nothing is left. The board raises its
    // emptied event inside the clear, before the clear's own event, so the win is told after the clear.
    m_Board->OnCardCleared.AddKeyed(this, [this](CardEntity& card, CardClearOptions& options) {
        // For the last card, the emptied event has already started AnnounceEmptiedBoard, which is
        // waiting for the next frame. This handler raises the clear, sees a count of 0 and
        // announces the win; a frame later the coroutine finds m_EmptiedAnnounced set and adds
        // nothing.
        OnCardCleared.Raise(StepOf(card), TableClearOptions{options.IncrementScore, options.IncrementStreak});
        if (m_Board && m_Board->CardCount() == 0) AnnounceBoardEmptied();
    });
    // Not every last card leaves by a clear: whatever empties the board wins the level.
    m_Board->OnCollectionEmptied.AddKeyed(this, [this](CardEntityCollection&) {
        // The coroutine puts the announcement off by a frame, because at this point a clear may
        // still be about to raise its own event.
        if (m_Dealt && !m_EmptiedAnnounced) StartCoroutine(AnnounceEmptiedBoard());
    });
    m_Rack->OnWithdraw.AddKeyed(this, [this](CardEntity& card, RackedCardCollection::WithdrawOptions options) {
        OnRackWithdrawn(card, options.BreakStreak);
    });
    m_Rack->OnCollectionEmptied.AddKeyed(this, [this](CardEntityCollection&) { OnRackEmptied.Raise(); });
    m_Rack->OnCardDeposited.AddKeyed(this, [this](CardEntityCollection&, CardEntity& card) {
        if (m_Dealt) OnRackDeposited.Raise(&card);
    });
    m_Board->OnCardWithdrawn.AddKeyed(this, [this](CardEntityCollection&, CardEntity& card) { OnBoardWithdrawn.Raise(&card); });
    m_Board->OnCardDeposited.AddKeyed(this, [this](CardEntityCollection&, CardEntity& card) {
        // A card back on the board makes its next emptying a new one. The flag is reset before the
        // deposit is reported, and also while dealing.
        m_EmptiedAnnounced = false;
        if (m_Dealt) OnBoardDeposited.Raise(&card);
    });
    m_Cleared->OnCardWithdrawn.AddKeyed(this, [this](CardEntityCollection&, CardEntity& card) { OnClearedWithdrawn.Raise(&card); });
    m_Cleared->OnCardDeposited.AddKeyed(this, [this](CardEntityCollection&, CardEntity& card) { OnClearedDeposited.Raise(&card); });
}

Engine::Coroutine PileTableDriver::Deal() {
    if (!m_Layout) co_return;
    // Completion is asked for before Begin, so even a layout that ends within Begin ends after the
    // request.
    auto dealt = m_Layout->AwaitCompletion();
    m_Layout->Begin();
    co_await dealt;
    m_Dealt = true;
}

// The count goes up before the coroutine starts, because CountedDraw only takes it down. With two
// draws in quick succession m_Flights reaches 2, and Drawing stays true until both have ended.
void PileTableDriver::OnRackWithdrawn(CardEntity& card, bool breakStreak) {
    OnRackWithdraw.Raise(breakStreak);
    ++m_Flights;
    StartCoroutine(CountedDraw(Engine::Handle<CardEntity>(&card)));
}

Engine::Coroutine PileTableDriver::CountedDraw(Engine::Handle<CardEntity> handle) {
    // The destructor lowers the count on every way out of the coroutine: a vanished card, a
    // finished flight or an exception. A plain decrement at the end would miss the early return
    // and leave Drawing true for good.
    struct FlightCount {
        int& count;
        ~FlightCount() { --count; }
    } counted{m_Flights};
    CardEntity* card = handle.Get();
    if (!card) co_return;
    // A routine set by the game mode replaces the default flight altogether. Either one is
    // awaited, so the draw stays counted until it finishes.
    if (RackWithdrawRoutine) co_await RackWithdrawRoutine(*card);
    else co_await RackFlight(*card);
}

Engine::Coroutine PileTableDriver::RackFlight(CardEntity& target) {
    Engine::Handle<CardEntity> handle(&target);
    // The scope lives in the coroutine's frame, so undo stays unavailable until the animation has
    // completed.
    Undo::UndoHandler::UndoUnavailabilityScope noUndo;
    CardEntity* card = handle.Get();
    if (!card || !m_Cleared) co_return;
    auto animation = std::make_shared<CardClearFromRackAnimation>(*card, m_Cleared.Get());
    // A clearable card joins the cleared pile with the animation as its way there. Another kind of
    // card plays the same animation but is not deposited.
    if (dynamic_cast<CardEntity::IClearableCard*>(card)) m_Cleared->Deposit(*card, animation);
    else CardEntityAnimator::Of(*card).Play(animation);
    auto landed = animation->AwaitCompletion();
    co_await landed;
}

int PileTableDriver::BoardCount() const { return m_Board ? m_Board->CardCount() : 0; }
int PileTableDriver::RackCount() const { return m_Rack ? m_Rack->CardCount() : 0; }
int PileTableDriver::ClearedCount() const { return m_Cleared ? m_Cleared->CardCount() : 0; }

int PileTableDriver::RackWildCardCount() const {
    return m_Rack ? static_cast<int>(m_Rack->FetchAllOfType<WildCard>().size()) : 0;
}

// With no card on the cleared pile there is nothing to compare the board with, so the answer is
// false.
bool PileTableDriver::BoardClearable() const {
    if (!m_Board || !m_Cleared) return false;
    const CardEntity* top = m_Cleared->Last();
    return top && m_Board->Clearable(top);
}

// A null last card stays null through dynamic_cast and so reads as false.
bool PileTableDriver::TopIsWildCard() const { return m_Cleared && dynamic_cast<WildCard*>(m_Cleared->Last()); }

void PileTableDriver::WithdrawFirstRackCard(bool breakStreak, bool silent) {
    if (!m_Rack) return;
    CardEntity* first = m_Rack->First();
    if (!first) return;
    if (silent) {
        // The scope has to be alive while Withdraw runs, and it ends with this block, so later
        // withdrawals are not silenced.
        CardEntityCollection::SilentWithdrawScope quiet(*m_Rack);
        m_Rack->Withdraw(*first, RackedCardCollection::WithdrawOptions{breakStreak});
        return;
    }
    m_Rack->Withdraw(*first, RackedCardCollection::WithdrawOptions{breakStreak});
}

// The rack's own state does not cover a card that is already on its way to the cleared pile, so
// the driver's flights are counted as well.
bool PileTableDriver::Drawing() const { return m_Flights > 0 || (m_Rack && m_Rack->Drawing()); }

Engine::Coroutine PileTableDriver::DepositContinueCards(int count) {
    if (!m_Rack || count <= 0) co_return;
    std::vector<CardEntity*> cards;
    Data::Card::RankCardModel record(Data::Card::CardFace::Default);
    record.SetBehaviours({Data::Card::CardBehaviourType::Random});
    // The count is read once, because the new cards join the rack only after the loop. With 2
    // cards racked and 3 to add, they aim at slots 2, 3 and 4 and get sorting priorities -2, -1
    // and 0.
    const int racked = m_Rack->CardCount();
    for (int i = 0; i < count; ++i) {
        CardEntity* card = Card::CardEntityFactory::Create(record);
        if (!card) continue;
        card->Owner().SetParent(&Owner(), true);
        // Just below and right of the slot it will fill, under the cards already racked.
        const Engine::Vector3 slot = m_Rack->RackPosition(racked + i);
        // For a slot at x 1.0 and y -3.0 the card appears at 1.15 and -5.0. It keeps its own z.
        card->GetTransform().SetPosition(
            {slot.x + CONTINUE_SPAWN_OFFSET_X, slot.y + CONTINUE_SPAWN_OFFSET_Y, card->GetTransform().Position().z});
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_RACKED());
        card->SetSortingPriority(i - racked);
        Rendering::CardEntityShadow::AddTo(*card);
        cards.push_back(card);
    }
    // The vector belongs to this coroutine's frame, so it stays valid while the rack works through
    // the cards.
    co_await m_Rack->DepositCardsRoutine(cards);
}

// This can only raise the weight. The stored and the live value are compared separately because
// they may differ: stored 0.3, live 0.5 and a floor of 0.4 give 0.4 and 0.5.
void PileTableDriver::RaiseRackAdvantage(float atLeast) {
    m_RackAdvantage = std::max(m_RackAdvantage, atLeast);
    if (m_Rack) m_Rack->SetAdvantageWeight(std::max(m_Rack->AdvantageWeight(), atLeast));
}

// Overwrites both weights and may lower them, unlike RaiseRackAdvantage. They are also stored, so
// the call works before PrepareLayout.
void PileTableDriver::SetAdvantages(float rack, float board) {
    m_RackAdvantage = rack;
    m_BoardAdvantage = board;
    if (m_Rack) m_Rack->SetAdvantageWeight(rack);
    if (m_Board) m_Board->SetAdvantageWeight(board);
}

// Withdrawal is disabled for as long as the caller keeps the returned pointer. A shared_ptr to
// void still destroys the real scope object when the last copy goes.
std::shared_ptr<void> PileTableDriver::DisableBoardWithdraw(const std::string& reason) {
    return std::make_shared<BoardCardCollection::WithdawDisabledScope>(reason);
}

std::shared_ptr<void> PileTableDriver::DisableRackWithdraw(const std::string& reason) {
    return std::make_shared<RackedCardCollection::WithdawDisabledScope>(reason);
}

bool PileTableDriver::BoardWithdrawEnabled() const { return BoardCardCollection::WithdrawEnabled(); }
bool PileTableDriver::RackWithdrawEnabled() const { return RackedCardCollection::WithdrawEnabled(); }

// Only the cards' objects are switched off; this method withdraws nothing from the board.
void PileTableDriver::DeactivateBoardCards() {
    if (!m_Board) return;
    for (CardEntity* card : m_Board->Cards())
        if (card) card->Owner().SetActive(false);
}

// The handlers capture this driver, so they must be gone before it is. Each pile is tested because
// it may already have been destroyed.
void PileTableDriver::Unsubscribe() {
    if (m_Board) m_Board->OnCardCleared.RemoveAll(this);
    if (m_Board) {
        m_Board->OnCardWithdrawn.RemoveAll(this);
        m_Board->OnCardDeposited.RemoveAll(this);
        m_Board->OnCollectionEmptied.RemoveAll(this);
    }
    if (m_Cleared) m_Cleared->OnCardWithdrawn.RemoveAll(this);
    if (m_Rack) {
        m_Rack->OnWithdraw.RemoveAll(this);
        m_Rack->OnCollectionEmptied.RemoveAll(this);
        m_Rack->OnCardDeposited.RemoveAll(this);
    }
    if (m_Cleared) m_Cleared->OnCardDeposited.RemoveAll(this);
}

void PileTableDriver::OnDestroy() { Unsubscribe(); }

} // namespace Velmora::Game

namespace Velmora::Game {

void PileTableDriver::PlaceBoughtWildCard(Engine::Vector2 screenPoint, int refundAmount, bool refundAsConsumable, float flight) {
    if (!m_Cleared) return;
    auto* wild = Card::CardEntityFactory::Create<WildCard>(Data::Card::WildCardModel{});
    if (!wild) return;
    wild->Owner().SetParent(&Owner(), true);
    // Without a camera the screen point cannot be converted, so the card starts at the pile
    // itself.
    Engine::Vector3 at = m_Cleared->GetTransform().Position();
    if (Engine::Camera* camera = Camera()) {
        const Engine::Vector3 p = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        at = {p.x, p.y, 0};
    }
    wild->GetTransform().SetPosition(at);
    wild->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
    Rendering::CardEntityShadow::AddTo(*wild);
    // The refund details are attached before the purchase event is raised, so its listeners can
    // already find them on the card.
    auto* refund = wild->Owner().AddComponent<WildCard::Refundable>();
    refund->RefundAmount = refundAmount;
    refund->RefundType = refundAsConsumable ? WildCard::Refundable::PurchaseType::Consumable : WildCard::Refundable::PurchaseType::Coins;
    if (Events::GameEventHandler::Instance()) Events::GameEventHandler::RaiseEvent(std::make_shared<Events::WildCardPurchase>(wild));
    StartCoroutine(BoughtWildCardFlight(Engine::Handle<CardEntity>(wild), flight));
}

// The bought card flies from the button onto the pile; undo waits until it lies there.
Engine::Coroutine PileTableDriver::BoughtWildCardFlight(Engine::Handle<CardEntity> card, float flight) {
    Undo::UndoHandler::UndoUnavailabilityScope noUndo;
    CardEntity* c = card.Get();
    if (!c || !m_Cleared) co_return;
    // The flag is shared because the motion's callback may run after this coroutine is gone.
    auto done = std::make_shared<bool>(false);
    CardMotion::MoveTo(*this, c->Owner(), m_Cleared->GetTransform().Position(), flight, [done] { *done = true; });
    // The wait also ends if the card is destroyed in flight, when the motion might never report
    // its end.
    Engine::WaitUntil landed{[done, card] { return *done || !card.Get(); }};
    co_await landed;
    if (CardEntity* landedCard = card.Get(); landedCard && m_Cleared) {
        m_Cleared->Deposit(*landedCard);
        // Zeroed after the deposit, so the position is relative to whatever parent the card has by
        // then.
        landedCard->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void PileTableDriver::AnnounceBoardEmptied() {
    if (m_EmptiedAnnounced) return;
    // Set before raising, so a listener that leads back here cannot announce the same emptying
    // again.
    m_EmptiedAnnounced = true;
    OnBoardEmptied.Raise();
}

Engine::Coroutine PileTableDriver::AnnounceEmptiedBoard() {
    co_await Engine::NextFrame{};
    // The count is read again because a card may have come back during the frame.
    if (m_Board && m_Board->CardCount() == 0) AnnounceBoardEmptied();
}

} // namespace Velmora::Game
