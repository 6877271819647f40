#include "Code/Game/Card/Special/RankShiftBehaviour.h"

#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Events/BoardClear.h"
#include "Code/Game/Events/RackWithdrawn.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Card {

namespace {
const char* NO_TARGET = "no m_ShiftTarget reference assigned. RankShiftBehaviour can only target RankShiftRankCards";
bool ShiftsNothing(const CardEntity* card) { return dynamic_cast<const WildCard*>(card) || dynamic_cast<const TornadoCard*>(card); }
} // namespace

BoardCardCollection* RankShiftBehaviour::FindBoard() {
    if (!s_Board) s_Board.Reset(Engine::SceneManager::FindComponent<BoardCardCollection>());
    return s_Board.Get();
}

RackedCardCollection* RankShiftBehaviour::FindRack() {
    if (!s_Rack) s_Rack.Reset(Engine::SceneManager::FindComponent<RackedCardCollection>());
    return s_Rack.Get();
}

void RankShiftBehaviour::OnPrepareBehaviour(CardEntity& /*target*/) {
    // Prepared again when undo puts the behaviour back: subscribe once.
    if (m_Subscribed) return;
    m_Subscribed = true;
    Undo::UndoHandler::Subscribe<Events::BoardClear>(static_cast<Undo::IUndoableOf<Events::BoardClear>*>(this));
    Undo::UndoHandler::Subscribe<Events::RackWithdrawn>(static_cast<Undo::IUndoableOf<Events::RackWithdrawn>*>(this));
    if (auto* board = FindBoard())
        board->OnCardCleared.AddKeyed(this, [this](CardEntity& card, CardClearOptions& options) { OnClearedCard(card, options); });
    else
        Engine::Log::Error("failed to resolve expected BoardCardCollection reference");
    auto* rack = FindRack();
    if (!rack) {
        Engine::Log::Error("failed to resolve expected RackedCardCollection reference");
        return;
    }
    rack->OnCardWithdrawn.AddKeyed(this, [this](CardEntityCollection& c, CardEntity& card) { OnRackedCardWithdrawn(c, card); });
}

void RankShiftBehaviour::Install(RankShiftRankCard& card) { m_ShiftTarget.Reset(&card); }
void RankShiftBehaviour::Reinstall(RankShiftRankCard& card) { m_ShiftTarget.Reset(&card); }
void RankShiftBehaviour::Uninstall(RankShiftRankCard& /*card*/) { m_ShiftTarget.Reset(nullptr); }

bool RankShiftBehaviour::ShiftRank() {
    RankShiftRankCard* card = m_ShiftTarget.Get();
    if (!card) {
        Engine::Log::Error(NO_TARGET);
        return false;
    }
    Data::Card::CardFace before = card->Face();
    card->ShiftRank();
    return !(card->Face() == before);
}

Engine::Coroutine RankShiftBehaviour::UnshiftRank() {
    for (int i = 0; i < UNSHIFT_FRAME_ENDS; ++i) co_await Engine::EndOfFrame{};
    if (auto* card = m_ShiftTarget.Get()) card->UnshiftRank();
    else Engine::Log::Error(NO_TARGET);
}

void RankShiftBehaviour::OnClearedCard(CardEntity& card, CardClearOptions& options) {
    CardEntity* own = Target();
    // A card counts as cleared only once it has left the board: a rope's first hit reports the
    // roped card but leaves it lying there.
    if (!m_Cleared) m_Cleared = own == &card && !(FindBoard() && FindBoard()->Contains(card));
    Engine::Log::Info("[RankShiftBehaviour] " + (own ? own->Owner().Name() : std::string("null")) + ".Cleared = " +
                      (m_Cleared ? "True" : "False"));
    const Events::BoardClear* recorded = m_LastBoardClear;
    m_LastBoardClear = nullptr;
    if (options.TickTickables && !m_Cleared && ShiftRank() && recorded) m_Shifted.insert(recorded);
}

void RankShiftBehaviour::OnRackedCardWithdrawn(CardEntityCollection& /*collection*/, CardEntity& card) {
    const Events::RackWithdrawn* recorded = m_LastRackWithdrawn;
    m_LastRackWithdrawn = nullptr;
    if (ShiftsNothing(&card)) return;
    if (ShiftRank() && recorded && recorded->Withdrawn() == &card) m_Shifted.insert(recorded);
}

// A new event may sit where a forgotten one did (a step dropped with the history): its mark goes.
void RankShiftBehaviour::RecordUndo(const Events::BoardClear& evnt) {
    m_Shifted.erase(&evnt);
    m_LastBoardClear = &evnt;
}
void RankShiftBehaviour::RecordUndo(const Events::RackWithdrawn& evnt) {
    m_Shifted.erase(&evnt);
    m_LastRackWithdrawn = &evnt;
}

void RankShiftBehaviour::PerformUndo(const Events::BoardClear& evnt) {
    if (m_Cleared && evnt.Cleared() == Target()) m_Cleared = false;
    if (m_Shifted.erase(&evnt) == 0) return;
    if (Owner().ActiveInHierarchy()) StartCoroutine(UnshiftRank());
}

void RankShiftBehaviour::PerformUndo(const Events::RackWithdrawn& evnt) {
    if (m_Shifted.erase(&evnt) == 0) return;
    if (auto* card = m_ShiftTarget.Get()) card->UnshiftRank();
    else Engine::Log::Error(NO_TARGET);
}

} // namespace Velmora::Game::Card
