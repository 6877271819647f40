#pragma once
// Plays one packaged level the way a player would: taps on the cards' inputs, the rack's first card for a
// draw, undo through the undo handler. By default the level is played on the real level road, in the game
// mode its type is played in (LevelSession: the side-scrolling mode's reach and scroll, streak rewards,
// the score and stars of the win); `Table::Fixture` plays it on the bare table instead (the table fixture,
// no game mode). Two players share the table:
//   - Search(): depth-first with undo, board clears before draws, states seen once; it stops at the
//     first emptied board or after a node cap. Shows that a level can be cleared with its rack.
//   - Greedy(): any card the rules let go (picked at random, as a player who does not look ahead
//     would), else a draw; no undo. Its win rate per band of levels is the campaign's difficulty curve.
// No continues and no boosters: only the cards the level comes with, less the rack's last (drawing it
// opens the out-of-cards offer). Shared by the content test and the level benchmark.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Code/Audio/SFXCue.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "tools/levelplay/RecordCover.h"
#include "Code/Game/Card/Behaviour/CardClearBehaviour.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/GameMode/Table/CardTable.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Random/Random.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"
#include "tools/levelplay/LevelSession.h"
#include "tools/tablefixture/TableFixture.h"

namespace Velmora::Tools {

class LevelPlayer {
public:
    struct Result {
        bool Dealt = false;   // the table dealt and settled with a card on the pile
        bool Emptied = false; // the board was cleared
        int Nodes = 0;        // moves tried (search) or made (greedy)
        int Frames = 0;
        // On the level road, once an emptied board's win has been played out: the win's score (the game's
        // and the rack's) and stars as the mode's results hold them; -1 otherwise.
        int Score = -1;
        int Stars = -1;
    };

    enum class Table { Session, Fixture };

    // The table frame step. Longer than a display frame: every wait and flight of the table is timed in
    // seconds, so the moves come out the same, only in fewer frames.
    static constexpr float STEP = 1.0f / 10.0f;

    LevelPlayer(std::shared_ptr<const Data::LevelDataObject> level, int levelNumber, unsigned seed, Table table = Table::Session)
        : m_Level(std::move(level)), m_LevelNumber(levelNumber), m_Seed(seed), m_Source(table), m_Pick(seed) {}
    ~LevelPlayer() { Reset(); }

    Result Search(int nodeCap) {
        Result result;
        if (!(result.Dealt = Deal())) return Finish(result);
        m_Seen.clear();
        result.Emptied = SearchFrom(nodeCap, result.Nodes);
        if (result.Emptied) PlayOutWin(result);
        return Finish(result);
    }

    Result Greedy() {
        Result result;
        if (!(result.Dealt = Deal())) return Finish(result);
        for (;;) {
            if (m_Piles.Board->CardCount() == 0) {
                result.Emptied = true;
                PlayOutWin(result);
                break;
            }
            const auto moves = Moves();
            if (moves.empty()) break;
            // Board clears come first in the list and a draw, when there is one, last.
            std::size_t clears = moves.size();
            if (!moves.back().Get()) --clears;
            m_Pick = m_Pick * 6364136223846793005ull + 1442695040888963407ull;
            Play(clears ? moves[static_cast<std::size_t>((m_Pick >> 33) % clears)] : moves.back());
            ++result.Nodes;
        }
        return Finish(result);
    }

    // The number of rack cards the level deals (empty entries are skipped).
    static int RackCards(const Data::LevelDataObject& level) {
        int count = 0;
        for (const auto& record : level.RackedCards()) count += record ? 1 : 0;
        return count;
    }

private:
    class SilentCue : public Audio::SFXCue {
    public:
        void Invoke() override {}
        bool Invoke(Audio::AudioCueSource*& source) override {
            source = nullptr;
            return false;
        }
    };

    // A move: a board card to tap, or none for the rack's first card.
    using Move = Engine::Handle<Game::CardEntity>;

    // The handles of the table being played, from whichever source dealt it.
    struct Piles {
        Engine::Handle<Game::CardTable> Cards;
        Engine::Handle<Game::BoardCardCollection> Board;
        Engine::Handle<Game::RackedCardCollection> Rack;
        Engine::Handle<Game::ClearedCardCollection> Cleared;
        Engine::Handle<Game::CardCollectionLayoutHandler> Layout;
        bool Valid() const { return Cards && Board && Rack && Cleared && Layout; }
    };

    bool Deal() {
        Reset();
        Engine::Random::Seed(m_Seed);
        MapCovers();
        m_WinScore = m_WinStars = -1;
        if (m_Source == Table::Session) {
            m_Session.Start(m_Level, m_LevelNumber);
            m_Completed = Game::GameSessionHandler::OnSessionCompleted.Add([this](Game::GameMode& mode) {
                if (auto results = mode.FetchResults()) {
                    m_WinScore = results->Score();
                    m_WinStars = results->Stars;
                }
            });
            Game::PileTableDriver* table = nullptr;
            for (int i = 0; i < 4000 && !(table = LevelSession::Table()); ++i) Frame();
            if (!table || !table->Table()) return false;
            m_Mode.Reset(LevelSession::Mode());
            Game::CardTable* cards = table->Table();
            m_Piles = {Engine::Handle<Game::CardTable>(cards), Engine::Handle<Game::BoardCardCollection>(cards->Board()),
                       Engine::Handle<Game::RackedCardCollection>(cards->Rack()), Engine::Handle<Game::ClearedCardCollection>(cards->Cleared()),
                       Engine::Handle<Game::CardCollectionLayoutHandler>(cards->Layout())};
            return m_Piles.Valid() && Idle() && m_Piles.Cleared->CardCount() > 0;
        }
        m_Table.LevelNumber = m_LevelNumber;
        // The game's own table (the game mode's table driver over the card table builder); shadows off, as
        // they only change the look.
        m_Table.Build(*m_Level, 1080.0f / 1920.0f, false);
        m_Table.SetCues(&m_Cue, &m_Cue, &m_Cue, &m_Cue);
        m_Piles = {m_Table.Cards, m_Table.Board, m_Table.Rack, m_Table.Cleared, m_Table.Layout};
        m_Table.Begin();
        for (int i = 0; i < 4000 && !m_Table.Settled(); ++i) Frame();
        return m_Table.Settled() && Idle() && m_Table.Cleared->CardCount() > 0;
    }

    // The table takes a move now.
    bool Ready() const {
        if (m_Source == Table::Session) return m_Piles.Valid() && m_Mode && m_Piles.Cards->Ready();
        return m_Table.Ready();
    }

    // On the level road: runs the win to the session's completion, where the mode's results are final.
    void PlayOutWin(Result& result) {
        if (m_Source != Table::Session) return;
        for (int i = 0; i < 2000 && m_WinStars < 0; ++i) Frame();
        result.Score = m_WinScore;
        result.Stars = m_WinStars;
    }

    void Reset() {
        if (m_Completed) {
            Game::GameSessionHandler::OnSessionCompleted.Remove(*m_Completed);
            m_Completed.reset();
        }
        if (m_Source == Table::Session) LevelSession::Stop();
        m_Piles = {};
        m_Mode.Reset(nullptr);
        Engine::SceneManager::ResetForTests();
        Engine::Scheduler::Clear();
        Engine::Time::Reset();
        Engine::Input::Reset();
        m_Table.Bus.reset();
    }

    Result Finish(Result result) {
        result.Frames = m_Frames;
        Reset();
        return result;
    }

    void Frame() {
        Engine::FrameLoop::RunFrame(STEP, nullptr);
        ++m_Frames;
    }

    // Runs frames until the table takes a move again, with pointer input on (the lock and key clear and
    // the tornado turn it off while they run).
    bool Idle() {
        for (int i = 0; i < 4000; ++i) {
            if (Ready() && UI::Input::ExtendedInputModule::IsInputEnabled()) {
                Frame();
                Frame();
                return true;
            }
            Frame();
        }
        return false;
    }

    // The moves the table accepts now: board cards first, those that uncover the most cards before the
    // others (front cards before those behind them on a tie), a wild card last as it is worth keeping;
    // then a draw, while the rack holds more than one card. Drawing the rack's last card opens the
    // out-of-cards offer at once in the game, before any board card could be cleared onto it, and from
    // there only a continue (which these players never take) goes on; so the last card is never drawn,
    // and a board counts as cleared only when it empties with a card still left in the rack.
    std::vector<Move> Moves() {
        struct Candidate {
            Game::CardEntity* card;
            int uncovers;
            int order;
        };
        std::vector<Candidate> clears;
        std::vector<Move> wild;
        auto& board = *m_Piles.Board;
        const auto& dealt = m_Piles.Layout->BoardCards();
        std::vector<bool> present(dealt.size());
        for (std::size_t i = 0; i < dealt.size(); ++i) present[i] = dealt[i].Get() && board.Contains(*dealt[i].Get());
        const auto tappable = m_Piles.Cards->TappableBoardCards();
        for (int i = static_cast<int>(dealt.size()) - 1; i >= 0; --i) {
            Game::CardEntity* card = dealt[static_cast<std::size_t>(i)].Get();
            if (!card || !present[static_cast<std::size_t>(i)] || std::find(tappable.begin(), tappable.end(), card) == tappable.end())
                continue;
            if (!board.WithdrawValidator().Available(board, *card)) continue;
            // A lock or key goes only with its partner uncovered (the rule would refuse it with an error line).
            if (dynamic_cast<Game::LockCard*>(card) && board.FetchAllUnobstructedCardsOfType<Game::KeyCard>().empty()) continue;
            if (dynamic_cast<Game::KeyCard*>(card) && board.FetchAllUnobstructedCardsOfType<Game::LockCard>().empty()) continue;
            if (!board.GetClearBehaviour(*card)->Clearable(board, *card)) continue;
            if (dynamic_cast<Game::WildCard*>(card)) {
                wild.emplace_back(card);
                continue;
            }
            int uncovers = 0;
            for (std::size_t k = 0; k < dealt.size(); ++k) {
                if (!present[k] || !(m_Covers[k] >> i & 1)) continue;
                bool only = true;
                for (std::size_t j = 0; j < dealt.size() && only; ++j)
                    if (static_cast<int>(j) != i && present[j] && (m_Covers[k] >> j & 1)) only = false;
                uncovers += only ? 1 : 0;
            }
            clears.push_back({card, uncovers, static_cast<int>(clears.size())});
        }
        std::stable_sort(clears.begin(), clears.end(), [](const Candidate& a, const Candidate& b) { return a.uncovers > b.uncovers; });
        std::vector<Move> moves;
        for (const auto& c : clears) moves.emplace_back(c.card);
        moves.insert(moves.end(), wild.begin(), wild.end());
        Game::CardEntity* first = m_Piles.Rack->First();
        const bool wildTop = dynamic_cast<Game::WildCard*>(m_Piles.Cleared->Last()) != nullptr;
        if (first && first->HasInput() && !wildTop && m_Piles.Rack->CardCount() > 1) moves.emplace_back();
        return moves;
    }

    // Which records lie over which (bit j of m_Covers[i]: record j hides part of record i), from the
    // records' places: the table's own test for a covered card samples the same 17 points of each face
    // (four per edge and the centre, pulled 7.5 % toward the centre). Only orders the search's moves.
    void MapCovers() {
        const auto& records = m_Level->BoardCards();
        m_Covers.assign(records.size(), 0);
        for (std::size_t i = 0; i < records.size() && i < 64; ++i)
            for (std::size_t j = i + 1; j < records.size() && j < 64; ++j)
                if (records[i] && records[j] && RecordHides(*records[j], *records[i])) m_Covers[i] |= 1ull << j;
    }

    void Play(const Move& move) {
        if (Game::CardEntity* card = move.Get()) Game::CardTable::Tap(*card);
        else m_Piles.Cards->DrawFromRack();
        Idle();
    }

    // What the table looks like to the rules: each board card still on the board with its face, side and
    // behaviours, the rack's cards and the pile's top.
    std::string Key() {
        std::string key;
        for (const auto& h : m_Piles.Layout->BoardCards()) {
            Game::CardEntity* card = h.Get();
            if (!card || !m_Piles.Board->Contains(*card)) {
                key += '-';
                continue;
            }
            key += card->ToString();
            key += static_cast<char>('0' + card->Behaviours().Count());
            key += card->HasInput() ? '+' : '.';
        }
        // The rack by its cards, not only its length: a streak reward puts a card at a random place in it,
        // so two ways to the same board can leave different racks.
        key += '|';
        for (Game::CardEntity* card : m_Piles.Rack->Cards())
            if (card) key += card->ToString();
        key += '|';
        if (Game::CardEntity* top = m_Piles.Cleared->Last()) key += top->ToString();
        return key;
    }

    bool SearchFrom(int nodeCap, int& nodes) {
        if (m_Piles.Board->CardCount() == 0) return true;
        if (!m_Seen.insert(Key()).second) return false;
        for (const Move& move : Moves()) {
            if (nodes >= nodeCap) return false;
            if (move.Get() == nullptr && !m_Piles.Rack->First()) continue;
            ++nodes;
            const std::size_t steps = UndoSteps();
            Play(move);
            // A move the table turned down changes nothing and leaves nothing to undo.
            if (UndoSteps() == steps) continue;
            if (SearchFrom(nodeCap, nodes)) return true;
            if (!Game::CardTable::Undo()) return false;
            Idle();
        }
        return false;
    }

    static std::size_t UndoSteps() {
        auto* handler = Game::Undo::UndoHandler::Instance();
        return handler ? handler->UndoEventStack().size() : 0;
    }

    std::shared_ptr<const Data::LevelDataObject> m_Level;
    int m_LevelNumber;
    unsigned m_Seed;
    Table m_Source;
    TableFixture m_Table;
    LevelSession m_Session;
    Piles m_Piles;
    Engine::Handle<Game::MainGameMode> m_Mode;
    std::optional<std::uint64_t> m_Completed;
    int m_WinScore = -1, m_WinStars = -1;
    SilentCue m_Cue;
    std::unordered_set<std::string> m_Seen;
    std::vector<std::uint64_t> m_Covers;
    int m_Frames = 0;
    // The greedy player's own choices, apart from the game's generator (which deals the random faces).
    std::uint64_t m_Pick = 0;
};

} // namespace Velmora::Tools
