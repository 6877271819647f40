#pragma once
// Plays one packaged level on the card table, the way a player would: taps on the cards' inputs, the
// rack's first card for a draw, undo through the undo handler. Two players share the table:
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
#include "Code/UI/Input/ExtendedInputModule.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Random/Random.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/Time/Time.h"
#include "tools/tablefixture/TableFixture.h"

namespace Velmora::Tools {

class LevelPlayer {
public:
    struct Result {
        bool Dealt = false;   // the table dealt and settled with a card on the pile
        bool Emptied = false; // the board was cleared
        int Nodes = 0;        // moves tried (search) or made (greedy)
        int Frames = 0;
    };

    // The table frame step. Longer than a display frame: every wait and flight of the table is timed in
    // seconds, so the moves come out the same, only in fewer frames.
    static constexpr float STEP = 1.0f / 20.0f;

    LevelPlayer(std::shared_ptr<const Data::LevelDataObject> level, int levelNumber, unsigned seed)
        : m_Level(std::move(level)), m_LevelNumber(levelNumber), m_Seed(seed), m_Pick(seed) {}
    ~LevelPlayer() { Reset(); }

    Result Search(int nodeCap) {
        Result result;
        if (!(result.Dealt = Deal())) return Finish(result);
        m_Seen.clear();
        result.Emptied = SearchFrom(nodeCap, result.Nodes);
        return Finish(result);
    }

    Result Greedy() {
        Result result;
        if (!(result.Dealt = Deal())) return Finish(result);
        for (;;) {
            if (m_Table.Board->CardCount() == 0) {
                result.Emptied = true;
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

    bool Deal() {
        Reset();
        Engine::Random::Seed(m_Seed);
        m_Table.LevelNumber = m_LevelNumber;
        // The game's own table (the game mode's table driver over the card table builder); shadows off, as
        // they only change the look.
        m_Table.Build(*m_Level, 1080.0f / 1920.0f, false);
        m_Table.SetCues(&m_Cue, &m_Cue, &m_Cue, &m_Cue);
        MapCovers();
        m_Table.Begin();
        for (int i = 0; i < 4000 && !m_Table.Settled(); ++i) Frame();
        return m_Table.Settled() && Idle() && m_Table.Cleared->CardCount() > 0;
    }

    void Reset() {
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
            if (m_Table.Ready() && UI::Input::ExtendedInputModule::IsInputEnabled()) {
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
        auto& board = *m_Table.Board;
        const auto& dealt = m_Table.Layout->BoardCards();
        std::vector<bool> present(dealt.size());
        for (std::size_t i = 0; i < dealt.size(); ++i) present[i] = dealt[i].Get() && board.Contains(*dealt[i].Get());
        const auto tappable = m_Table.Cards->TappableBoardCards();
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
        Game::CardEntity* first = m_Table.Rack->First();
        const bool wildTop = dynamic_cast<Game::WildCard*>(m_Table.Cleared->Last()) != nullptr;
        if (first && first->HasInput() && !wildTop && m_Table.Rack->CardCount() > 1) moves.emplace_back();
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
        else m_Table.Cards->DrawFromRack();
        Idle();
    }

    // What the table looks like to the rules: each board card still on the board with its face, side and
    // behaviours, the rack's length and the pile's top.
    std::string Key() {
        std::string key;
        for (const auto& h : m_Table.Layout->BoardCards()) {
            Game::CardEntity* card = h.Get();
            if (!card || !m_Table.Board->Contains(*card)) {
                key += '-';
                continue;
            }
            key += card->ToString();
            key += static_cast<char>('0' + card->Behaviours().Count());
            key += card->HasInput() ? '+' : '.';
        }
        key += '|' + std::to_string(m_Table.Rack->CardCount()) + '|';
        if (Game::CardEntity* top = m_Table.Cleared->Last()) key += top->ToString();
        return key;
    }

    bool SearchFrom(int nodeCap, int& nodes) {
        if (m_Table.Board->CardCount() == 0) return true;
        if (!m_Seen.insert(Key()).second) return false;
        for (const Move& move : Moves()) {
            if (nodes >= nodeCap) return false;
            if (move.Get() == nullptr && !m_Table.Rack->First()) continue;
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
    TableFixture m_Table;
    SilentCue m_Cue;
    std::unordered_set<std::string> m_Seen;
    std::vector<std::uint64_t> m_Covers;
    int m_Frames = 0;
    // The greedy player's own choices, apart from the game's generator (which deals the random faces).
    std::uint64_t m_Pick = 0;
};

} // namespace Velmora::Tools
