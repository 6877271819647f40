/*
 * Deals faces from a shrinking deck and tilts the draw toward ranks next to those visible on the
 * board. Provide picks a function by the collection's type, that function reads the board or rack
 * table for the current level, and ChooseWithAdvantage rolls the chance and picks the face. A face
 * drawn from the deck is erased from it, so the order of requests affects later results. OnCreate
 * fills the deck and finds the collections these steps read.
 */
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"

#include <algorithm>
#include <set>

#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/ICardAdvantageSource.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Data/Card/CardFaceUtility.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"

namespace Velmora::Game {

namespace {
void DebugLog(const std::string& /*message*/) {} // diagnostics of the re-roll, discarded

CardFaceProvider::AdvantageTable Range(int from, int to, float chance) {
    CardFaceProvider::AdvantageTable t;
    for (int i = from; i <= to; ++i) t[i] = chance;
    return t;
}
} // namespace

const CardFaceProvider::RangedLookup& CardFaceProvider::BoardLookup() {
    // At level 10, four distinct neighbour ranks give 35 percent. From level 24 on the table is
    // empty, so each count reads as 0.
    static const RangedLookup lookup = {
        {0, {{4, 35.f}, {5, 35.f}, {6, 15.f}, {7, 15.f}}},
        {24, {}},
    };
    return lookup;
}

const CardFaceProvider::RangedLookup& CardFaceProvider::RackLookup() {
    static const RangedLookup lookup = [] {
        // Below level 6 a count of 2 gives 30 percent and 3 to 13 give 25 each; 13 is the number
        // of ranks and so the largest count.
        AdvantageTable first = Range(3, 13, 25.f);
        first[2] = 30.f;
        return RangedLookup{
            {0, first},
            {6, {{2, 30.f}, {3, 25.f}, {4, 20.f}, {5, 20.f}, {6, 20.f}, {7, 15.f}}},
            {24, {{2, 25.f}, {3, 20.f}, {4, 15.f}, {5, 15.f}, {6, 10.f}}},
            {36, {{2, 20.f}, {3, 18.f}, {4, 15.f}, {5, 10.f}}},
        };
    }();
    return lookup;
}

int CardFaceProvider::CurrentLevelNumber() const {
    // A number that was set wins, and the progression isn't asked at all.
    if (m_LevelNumber) return *m_LevelNumber;
    try {
        return Data::ProgressionData::LevelNumber();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[CardFaceProvider] no level number available, reading the first tables: ") + e.what());
        // Level 1 falls in the first range of both lookups, so dealing goes on without progression
        // data.
        return 1;
    }
}

const CardFaceProvider::AdvantageTable& CardFaceProvider::TableFor(const RangedLookup& lookup, int levelNumber) {
    static const AdvantageTable empty;
    // A level below the first minimum still gets the first table. The empty table serves only an
    // empty lookup, and is static so that the returned reference stays valid.
    const AdvantageTable* found = lookup.empty() ? &empty : &lookup.front().second;
    for (const auto& [minimum, table] : lookup) {
        // Stopping here relies on ascending minimums: in the rack lookup, level 30 passes 0, 6 and
        // 24, stops at 36 and keeps the table of 24.
        if (minimum > levelNumber) break;
        found = &table;
    }
    return *found;
}

bool CardFaceProvider::ValidateLookup(const RangedLookup& lookup, std::string& error) {
    for (const auto& entry : lookup)
        if (entry.first < 0) {
            error = "invalid level range";
            return false;
        }
    return true;
}

std::vector<Data::Card::CardFace> CardFaceProvider::FullDeck() {
    std::vector<Data::Card::CardFace> deck;
    deck.reserve(52);
    for (int r = 1; r <= 13; ++r)
        for (Data::Card::CardSuit s : {Data::Card::CardSuit::Clubs, Data::Card::CardSuit::Hearts, Data::Card::CardSuit::Diamonds, Data::Card::CardSuit::Spades})
            deck.push_back(Data::Card::CardFace::From(s, static_cast<Data::Card::CardRank>(r)));
    return deck;
}

// The key is the exact type named in Provide, so a collection class derived from one of these
// needs its own entry; without one, ProvideFor throws.
std::map<std::type_index, CardFaceProvider::AdvantageFunction>& CardFaceProvider::AdvantageFunctions() {
    static std::map<std::type_index, AdvantageFunction> functions = {
        {std::type_index(typeid(BoardCardCollection)),
         [](CardFaceProvider& p, RankCard*, const std::vector<Data::Card::CardFace>& c) {
             return p.ChooseWithAdvantage(p.FetchCurrentBoardAdvantageLookup(), c);
         }},
        {std::type_index(typeid(RackedCardCollection)),
         [](CardFaceProvider& p, RankCard*, const std::vector<Data::Card::CardFace>& c) {
             return p.ChooseWithAdvantage(p.FetchCurrentRackAdvantageLookup(), c);
         }},
    };
    return functions;
}

void CardFaceProvider::OnCreate() {
    m_Deck = FullDeck();
    s_Instance.Reset(this);
    BoardCardCollection* board = Owner().GetComponentInChildren<BoardCardCollection>(true);
    ClearedCardCollection* cleared = Owner().GetComponentInChildren<ClearedCardCollection>(true);
    // Tools that lay out a table without a game mode keep the piles elsewhere in the scene.
    if (!board) board = Engine::SceneManager::FindComponent<BoardCardCollection>(true);
    if (!cleared) cleared = Engine::SceneManager::FindComponent<ClearedCardCollection>(true);
    std::string error;
    // A lookup that fails validation is only logged, while a missing board or cleared pile ends
    // the creation with an exception.
    if (!ValidateLookup(BoardLookup(), error)) Engine::Log::Error("Failed to validate board advantage lookups. Please investigate");
    if (!ValidateLookup(RackLookup(), error)) Engine::Log::Error("Failed to validate rack advantage lookups. Please investigate");
    if (!board) throw std::runtime_error("failed to resolve mandatory BoardCardCollection component reference");
    if (!cleared) throw std::runtime_error("failed to resolve mandatory ClearedCardCollection component reference");
    SetCollections(board, cleared);
}

void CardFaceProvider::OnDestroy() {
    // If a newer provider has already taken over the instance, destroying this one must not clear
    // it.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void CardFaceProvider::SetCollections(BoardCardCollection* board, ClearedCardCollection* cleared) {
    m_Board.Reset(board);
    m_Cleared.Reset(cleared);
}

std::vector<Data::Card::CardFace> CardFaceProvider::FetchAdvantageSourceCandidates(CardEntity* exclude) const {
    std::vector<Data::Card::CardFace> out;
    BoardCardCollection* board = m_Board.Get();
    if (!board) return out;
    for (CardEntity* card : board->FetchAllUnobstructedCards()) {
        // The card that is about to get its face must not count as a source for its own
        // neighbours.
        if (card == exclude) continue;
        Card::RevealableBehaviour* revealable = nullptr;
        // A card without a revealable behaviour counts as face-up, which fits the builder removing
        // that behaviour from face-up cards.
        if (card->Revealable(revealable) && !revealable->Revealed()) continue;
        if (!board->WithdrawValidator().Available(*board, *card)) continue;
        if (auto* source = dynamic_cast<ICardAdvantageSource*>(card)) out.push_back(source->AdvantageFace());
    }
    return out;
}

Data::Card::CardFace CardFaceProvider::ProvideFor(std::type_index type, const std::string& typeName, RankCard* target) {
    std::vector<Data::Card::CardFace> candidates = FetchAdvantageSourceCandidates(target);
    auto it = AdvantageFunctions().find(type);
    if (it == AdvantageFunctions().end())
        throw std::runtime_error("CardEntityCollection of type " + typeName + " isn't currently supported");
    return it->second(*this, target, candidates);
}

Data::Card::CardFace CardFaceProvider::TakeRandomFromDeck() {
    // Both callers check that the deck holds a face first, since an empty one has no index to
    // draw.
    int index = Engine::Random::Range(0, static_cast<int>(m_Deck.size()));
    Data::Card::CardFace face = m_Deck[static_cast<size_t>(index)];
    m_Deck.erase(m_Deck.begin() + index);
    return face;
}

Data::Card::CardFace CardFaceProvider::ChooseWithAdvantage(const AdvantageTable& table, const std::vector<Data::Card::CardFace>& candidates) {
    // A set, so shared ranks count once: visible ranks 5 and 7 offer 4, 6 and 8, a count of 3. At
    // level 10 that gives 25 percent for the rack, and 0 for the board, whose table has no entry
    // for 3.
    std::set<Data::Card::CardRank> neighbours;
    for (const Data::Card::CardFace& c : candidates) {
        neighbours.insert(Data::Card::CardFaceUtility::Next(c.Rank));
        neighbours.insert(Data::Card::CardFaceUtility::Previous(c.Rank));
    }
    auto found = table.find(static_cast<int>(neighbours.size()));
    float chance = found == table.end() ? 0.0f : found->second;
    float r = Engine::Random::Value();
    if (r <= chance / 100.0f) {
        // Without candidates there is no rank to build on, and the front() further down needs at
        // least one.
        if (candidates.empty()) return RandomUniqueCard(candidates);
        if (!m_Deck.empty()) {
            // Each face is listed once, so one offered by two candidates is no likelier to come
            // first after the shuffle.
            std::vector<Data::Card::CardFace> faces;
            for (const Data::Card::CardFace& c : candidates)
                for (Data::Card::CardFace f : {Data::Card::CardFaceUtility::Next(c), Data::Card::CardFaceUtility::Previous(c)})
                    if (std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
            Engine::Random::Shuffle(faces);
            // Takes the first shuffled neighbour still in the deck. If all of them have been
            // dealt, control falls through to the step below.
            for (const Data::Card::CardFace& f : faces) {
                auto at = std::find(m_Deck.begin(), m_Deck.end(), f);
                if (at != m_Deck.end()) {
                    m_Deck.erase(at);
                    return f;
                }
            }
        }
        // Makes a neighbour of a random candidate without touching the deck, so this face may
        // repeat one dealt earlier.
        std::vector<Data::Card::CardFace> shuffled = candidates;
        Engine::Random::Shuffle(shuffled);
        const Data::Card::CardFace& pick = shuffled.front();
        return Engine::Random::Value() > 0.5f ? Data::Card::CardFaceUtility::Next(pick) : Data::Card::CardFaceUtility::Previous(pick);
    }
    if (!m_Deck.empty()) return TakeRandomFromDeck();
    return RandomUniqueCard(candidates);
}

Data::Card::CardFace CardFaceProvider::RandomUniqueCard(const std::vector<Data::Card::CardFace>& existing) {
    // Both rolls happen even when the deck supplies the face; moving them below that check would
    // shift the random sequence for later draws.
    auto suit = static_cast<Data::Card::CardSuit>(Engine::Random::Range(1, 5));
    auto rank = static_cast<Data::Card::CardRank>(Engine::Random::Range(1, 14));
    if (!m_Deck.empty()) return TakeRandomFromDeck();
    Data::Card::CardFace face = Data::Card::CardFace::From(suit, rank);
    auto contains = [&](const Data::Card::CardFace& f) { return std::find(existing.begin(), existing.end(), f) != existing.end(); };
    if (existing.empty() || !contains(face)) return face;
    // Only the suit changes and the rank stays. If each suit tried is in `existing`, the last one
    // is returned all the same.
    for (int i = 0; i < 5; ++i) {
        DebugLog("[CardFaceProvider] <color=yellow>" + face.ToString() + " already exists .. re-roll suit until unique</color>");
        face.Suit = Data::Card::CardFaceUtility::Next(face.Suit);
        if (!contains(face)) {
            DebugLog("[CardFaceProvider] <color=green>" + face.ToString() + " resolved</color>");
            return face;
        }
    }
    return face;
}

} // namespace Velmora::Game
