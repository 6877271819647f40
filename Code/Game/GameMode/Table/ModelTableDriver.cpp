/*
 * Plays a level on plain lists of cards, with timed waits in place of moving objects.
 * PrepareLayout fills board and rack, Deal opens the table, and from then on an accepted tap
 * raises its event for the undo snapshot before it changes the lists. A random card stays
 * undecided until it is uncovered or drawn, because its face may depend on the pile's top at that
 * moment. Views watch the version number, so code that alters the lists has to raise it.
 */
#include "Code/Game/GameMode/Table/ModelTableDriver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Code/Game/Card/Model/CardBehaviourType.h"
#include "Code/Game/Card/Model/CardModel.h"
#include "Code/Game/Card/Model/ClearRules.h"
#include "Code/Game/Events/GameEventHandler.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/SessionInputScope.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"

namespace Velmora::Game {

// Takes one reason out of a gate list on destruction. Only one matching entry goes: with the same
// reason listed twice, releasing one leaves the gate shut. The list belongs to the driver, so it
// is touched only while the alive flag exists and is true; OnDestroy sets it false. Copying is
// barred because a copy would remove a second entry.
struct ModelTableDriver::Gate {
    Gate(std::weak_ptr<bool> a, std::vector<std::string>* l, std::string r) : alive(std::move(a)), list(l), reason(std::move(r)) {}
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    std::weak_ptr<bool> alive;
    std::vector<std::string>* list;
    std::string reason;
    ~Gate() {
        if (alive.expired() || !*alive.lock()) return;
        auto it = std::find(list->begin(), list->end(), reason);
        if (it != list->end()) list->erase(it);
    }
};

namespace {
std::string FaceText(CardFace face) {
    static const char* SUITS[] = {"", "C", "D", "H", "S"};
    const int suit = static_cast<int>(face.Suit);
    return CardFace::RankToString(face.Rank) + (suit >= 0 && suit <= 4 ? SUITS[suit] : "");
}
} // namespace

std::string ModelTableDriver::TableCard::Text() const {
    switch (Subject.Kind) {
    case CardKind::WildCard: return "WILD";
    case CardKind::MegaCard: return FaceText(Subject.FaceA) + "/" + FaceText(Subject.FaceB);
    case CardKind::RankCard:
    case CardKind::RankShiftRankCard: return FaceText(Subject.FaceA);
    default: return CardKindName(Subject.Kind);
    }
}

// Ids run on across levels instead of restarting. A Random behaviour only marks the card here; its
// face is drawn later.
ModelTableDriver::TableCard ModelTableDriver::FromRecord(const Data::Card::CardModel& record) {
    TableCard card;
    card.Id = m_NextId++;
    card.Subject = record.ToClearSubject();
    card.Position = record.Position();
    card.Angle = record.Angle();
    for (const auto& behaviour : record.Behaviours())
        if (behaviour == CardBehaviourType::Random) card.RandomFace = true;
    return card;
}

// Decides a card once, since the flag drops first. With advantage 0.3, a roll of 0.2 gives the
// face just after or before the top card's, and a roll of 0.5 a plain random one, as does an empty
// pile or a top that is not a RankCard. The order of the tests matters for seeded replays: an
// empty pile uses up no roll, a different top does.
void ModelTableDriver::ResolveRandomFace(TableCard& card, float advantage) {
    if (!card.RandomFace) return;
    card.RandomFace = false;
    const bool advantaged = !m_Cleared.empty() && Engine::Random::Value() < advantage &&
                            (m_Cleared.back().Subject.Kind == CardKind::RankCard);
    if (advantaged) {
        const CardFace top = m_Cleared.back().Subject.FaceA;
        card.Subject = ClearSubject::Rank(Engine::Random::Value() < 0.5f ? CardFace::Next(top) : CardFace::Previous(top));
        return;
    }
    card.Subject = ClearSubject::Rank(CardFace::Random([](int min, int max) { return Engine::Random::Range(min, max); }));
}

void ModelTableDriver::PrepareLayout(const Data::LevelDataObject& level) {
    ++m_Version;
    m_Board.clear();
    m_Rack.clear();
    m_Cleared.clear();
    for (const auto& record : level.BoardCards())
        if (record) m_Board.push_back(FromRecord(*record));
    for (const auto& record : level.RackedCards())
        if (record) m_Rack.push_back(FromRecord(*record));
    m_Dealt = false;
}

// Waits 0.05 s per board card, so 30 cards take about 1.5 s, before taps are accepted. Cards still
// covered keep their random mark until a clear uncovers them.
Engine::Coroutine ModelTableDriver::Deal() {
    for (std::size_t i = 0; i < m_Board.size(); ++i) co_await Engine::WaitSeconds{DEAL_CARD_INTERVAL};
    for (TableCard& card : m_Board)
        if (Uncovered(card)) ResolveRandomFace(card, m_BoardAdvantage);
    m_Dealt = true;
    ++m_Version;
}

// Board order is stacking order: only active cards after this one can cover it. The card is found
// by address, so pass an element of m_Board; a copy would never match and would count as
// uncovered. Offsets must be under 0.95 across and 1.4725 down, so 0.9 and 1.2 cover, while a
// neighbour 1.0 to the side does not. Angles are ignored.
bool ModelTableDriver::Uncovered(const TableCard& card) const {
    bool after = false;
    for (const TableCard& other : m_Board) {
        if (&other == &card) {
            after = true;
            continue;
        }
        if (!after || !other.Active) continue;
        if (std::fabs(other.Position.x - card.Position.x) < CARD_WIDTH * 0.95f &&
            std::fabs(other.Position.y - card.Position.y) < CARD_HEIGHT * 0.95f)
            return false;
    }
    return true;
}

bool ModelTableDriver::Accepts(const TableCard& candidate) const {
    if (m_Cleared.empty()) return false;
    return ClearRules::Decide(m_Cleared.back().Subject, candidate.Subject) == ClearRules::Verdict::Accepted;
}

std::vector<int> ModelTableDriver::ClearableIds() const {
    std::vector<int> ids;
    for (const TableCard& card : m_Board)
        if (card.Active && Uncovered(card) && Accepts(card)) ids.push_back(card.Id);
    return ids;
}

bool ModelTableDriver::BoardClearable() const { return !ClearableIds().empty(); }

int ModelTableDriver::RackWildCardCount() const {
    return static_cast<int>(std::count_if(m_Rack.begin(), m_Rack.end(), [](const TableCard& c) { return c.Wild(); }));
}

Streak::StreakStepCard ModelTableDriver::StepOf(const TableCard& card) {
    Streak::StreakStepCard step;
    switch (card.Subject.Kind) {
    case CardKind::RankCard:
    case CardKind::RankShiftRankCard: step.CardColor = card.Subject.FaceA.Color(); break;
    case CardKind::SuitCard:
        // The ace is only a carrier for the suit's color.
        if (card.Subject.Suit != CardSuit::None) step.CardColor = CardFace::From(card.Subject.Suit, CardRank::Ace).Color();
        break;
    case CardKind::ColorCard: step.CardColor = card.Subject.Color; break;
    case CardKind::MegaCard:
        step.Mega = true;
        step.FirstFaceColor = card.Subject.FaceA.Color();
        step.SecondFaceColor = card.Subject.FaceB.Color();
        break;
    default: break;
    }
    return step;
}

// The cast picks which of the two undo interfaces is registered for the event.
void ModelTableDriver::OnStart() {
    Undo::UndoHandler::Subscribe<Events::BoardClear>(static_cast<Undo::IUndoableOf<Events::BoardClear>*>(this));
    Undo::UndoHandler::Subscribe<Events::RackWithdrawn>(static_cast<Undo::IUndoableOf<Events::RackWithdrawn>*>(this));
}

// Clears and draws share one stack, so undo must run newest first to put the right table back.
void ModelTableDriver::PopSnapshot() {
    if (m_UndoSnapshots.empty()) return;
    Snapshot snapshot = std::move(m_UndoSnapshots.back());
    m_UndoSnapshots.pop_back();
    m_Board = std::move(snapshot.Board);
    m_Rack = std::move(snapshot.Rack);
    m_Cleared = std::move(snapshot.Cleared);
    ++m_Version;
}

void ModelTableDriver::PerformUndo(const Events::RackWithdrawn&) {
    PopSnapshot();
    // The drawn card is back in the rack: an open out-of-cards offer closes.
    OnRackDeposited.Raise();
}

bool ModelTableDriver::TapBoardCard(int id) {
    if (SessionInputScope::InputDisabled() || !BoardWithdrawEnabled() || !m_Dealt) return false;
    ++m_Version;
    auto it = std::find_if(m_Board.begin(), m_Board.end(), [id](const TableCard& c) { return c.Id == id; });
    if (it == m_Board.end() || !it->Active || !Uncovered(*it) || !Accepts(*it)) return false;
    TableCard cleared = *it;
    const bool wild = cleared.Wild();
    TableClearOptions options{!wild, !wild};
    // The clear, its streak step and its points form one undo group.
    Undo::UndoHandler::RecordUndoScope group("clear");
    // Raised before the lists change, so the undo snapshot still holds this card on the board.
    if (Events::GameEventHandler::Instance())
        Events::GameEventHandler::RaiseEvent(Events::BoardClear(nullptr, CardClearOptions(true, options.IncrementScore, options.IncrementStreak)));
    // Searched again because handlers ran in between and the old iterator may no longer hold.
    it = std::find_if(m_Board.begin(), m_Board.end(), [id](const TableCard& c) { return c.Id == id; });
    m_Board.erase(it);
    // Goes on the pile before newly uncovered cards are decided, so their advantage works from
    // this card.
    m_Cleared.push_back(cleared);
    // Cards the clear uncovered show their faces.
    for (TableCard& card : m_Board)
        if (card.RandomFace && Uncovered(card)) ResolveRandomFace(card, m_BoardAdvantage);
    OnClearedDeposited.Raise();
    OnCardCleared.Raise(StepOf(cleared), options);
    if (m_Board.empty()) OnBoardEmptied.Raise();
    return true;
}

bool ModelTableDriver::TapRack() {
    if (SessionInputScope::InputDisabled() || m_Rack.empty() || m_Drawing > 0 || !m_Dealt) return false;
    if (!RackWithdrawEnabled()) {
        std::string lines = "[Rack] withdraw disabled";
        for (const auto& reason : m_RackGates) lines += "\n   " + reason;
        Engine::Log::Info(lines);
        return false;
    }
    if (TopIsWildCard()) return false;
    WithdrawFirstRackCard(!m_Rack.front().Wild(), false);
    return true;
}

// Asks neither the gates nor whether a draw is running; TapRack does that for the player.
void ModelTableDriver::WithdrawFirstRackCard(bool breakStreak, bool silent) {
    if (m_Rack.empty()) return;
    ++m_Version;
    // The draw and the streak break it causes form one undo group; a silent draw records nothing.
    Undo::UndoHandler::RecordUndoScope group("draw");
    if (!silent && Events::GameEventHandler::Instance()) Events::GameEventHandler::RaiseEvent(Events::RackWithdrawn(nullptr));
    TableCard card = m_Rack.front();
    // Listeners run while the card is still counted in the rack.
    OnRackWithdraw.Raise(breakStreak);
    m_Rack.erase(m_Rack.begin());
    ++m_Drawing;
    StartCoroutine(DrawRoutine(card, breakStreak));
    if (m_Rack.empty()) OnRackEmptied.Raise();
}

// Takes the card by value because its rack entry is erased. The face is decided before the push,
// while the pile's top is still the previous card. The scope lives through the wait and holds undo
// off for the full 0.35 s.
Engine::Coroutine ModelTableDriver::DrawRoutine(TableCard card, bool /*breakStreak*/) {
    Undo::UndoHandler::UndoUnavailabilityScope flight;
    ResolveRandomFace(card, m_RackAdvantage);
    m_Cleared.push_back(card);
    ++m_Version;
    OnClearedDeposited.Raise();
    co_await Engine::WaitSeconds{DRAW_FLIGHT_DURATION};
    --m_Drawing;
}

// Five cards reach the back of the rack after 5 × 0.05 + 0.65 = 0.9 s. The default face is a
// filler: each card is decided when drawn, with the rack advantage of that time.
Engine::Coroutine ModelTableDriver::DepositContinueCards(int count) {
    std::vector<TableCard> cards;
    for (int i = 0; i < count; ++i) {
        TableCard card;
        card.Id = m_NextId++;
        card.Subject = ClearSubject::Rank(CardFace::Default);
        card.RandomFace = true;
        cards.push_back(card);
    }
    for (int i = 0; i < count; ++i) co_await Engine::WaitSeconds{0.05f};
    co_await Engine::WaitSeconds{0.35f + 0.3f};
    for (const TableCard& card : cards) {
        ++m_Version;
        m_Rack.push_back(card);
        OnRackDeposited.Raise();
    }
}

// Can lift the value but not lower it: asking for 0.25 leaves 0.4 alone.
void ModelTableDriver::RaiseRackAdvantage(float atLeast) { m_RackAdvantage = std::max(m_RackAdvantage, atLeast); }

// The reason counts for as long as the caller keeps the returned pointer; dropping it at once
// lifts it again.
std::shared_ptr<void> ModelTableDriver::DisableBoardWithdraw(const std::string& reason) {
    m_BoardGates.push_back(reason);
    return std::make_shared<Gate>(m_Alive, &m_BoardGates, reason);
}

std::shared_ptr<void> ModelTableDriver::DisableRackWithdraw(const std::string& reason) {
    m_RackGates.push_back(reason);
    return std::make_shared<Gate>(m_Alive, &m_RackGates, reason);
}

// Inactive cards stay in the list, so BoardCount does not fall; they take no taps and cover
// nothing.
void ModelTableDriver::DeactivateBoardCards() {
    ++m_Version;
    for (TableCard& card : m_Board) card.Active = false;
}

std::string ModelTableDriver::ToString() const {
    std::ostringstream out;
    for (const TableCard& card : m_Board)
        out << "board " << card.Text() << (Uncovered(card) ? " up" : " down") << "\n";
    out << "rack " << m_Rack.size() << ", top " << (Top() ? Top()->Text() : "-") << "\n";
    return out.str();
}

} // namespace Velmora::Game
