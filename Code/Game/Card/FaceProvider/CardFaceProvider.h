#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Code/Data/Card/CardFace.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Game {

class BoardCardCollection;
class ClearedCardCollection;
class RackedCardCollection;
class CardEntity;
class RankCard;

// Chooses the face of a random rank card at the moment the board reveals it or the rack draws it. Deals
// from a 52-card deck without repetition; with a chance that depends on the player's level number and on
// how many distinct neighbour ranks the visible board cards offer, it gives a face one rank above or
// below a visible card in that card's suit, so that a move opens up. One provider per level (added by
// the game mode to its own object), reached through Instance(); the chance tables live for the process.
class CardFaceProvider : public Engine::Component {
public:
    // Count of distinct neighbour ranks -> chance in percent; a count that is absent means 0.
    using AdvantageTable = std::map<int, float>;
    // (minimum level number, table), ascending.
    using RangedLookup = std::vector<std::pair<int, AdvantageTable>>;
    using AdvantageFunction = std::function<Data::Card::CardFace(CardFaceProvider&, RankCard* target, const std::vector<Data::Card::CardFace>& candidates)>;

    static CardFaceProvider* Instance() { return s_Instance.Get(); }

    static const RangedLookup& BoardLookup();
    static const RangedLookup& RackLookup();
    // The level number the tables are read at: the one the table was built for (`CardTableOptions`), or
    // with none given the progression's level number, read at each question.
    void SetLevelNumber(std::optional<int> levelNumber) { m_LevelNumber = levelNumber; }
    int CurrentLevelNumber() const;
    // The table of the last entry whose minimum is not above `levelNumber` (stops at the first above).
    static const AdvantageTable& TableFor(const RangedLookup& lookup, int levelNumber);
    const AdvantageTable& FetchCurrentBoardAdvantageLookup() const { return TableFor(BoardLookup(), CurrentLevelNumber()); }
    const AdvantageTable& FetchCurrentRackAdvantageLookup() const { return TableFor(RackLookup(), CurrentLevelNumber()); }
    // "invalid level range" when an entry's minimum is below 0.
    static bool ValidateLookup(const RangedLookup& lookup, std::string& error);

    template <class T>
    Data::Card::CardFace Provide(T& /*collection*/, RankCard* target) { return Provide<T>(target); }
    template <class T>
    Data::Card::CardFace Provide(RankCard* target) { return ProvideFor(std::type_index(typeid(T)), Engine::PrettyTypeName<T>(), target); }

    // A face when no advantage applies: a random deck face while the deck holds any; otherwise a drawn
    // face re-rolled by suit until `existing` lacks it (up to five steps).
    Data::Card::CardFace RandomUniqueCard(const std::vector<Data::Card::CardFace>& existing);
    // The visible advantage faces of the board's uncovered, face-up, allowed cards, in board order.
    std::vector<Data::Card::CardFace> FetchAdvantageSourceCandidates(CardEntity* exclude) const;

    const std::vector<Data::Card::CardFace>& Deck() const { return m_Deck; }
    // A full deck again (tests and tools that sample many levels' first faces).
    void ResetDeckForTests() { m_Deck = FullDeck(); }
    BoardCardCollection* Board() const { return m_Board.Get(); }
    // The board and cleared pile the provider reads (found among the game mode's children at creation;
    // tools and tests may point it elsewhere).
    void SetCollections(BoardCardCollection* board, ClearedCardCollection* cleared);

    // The 52 faces, Ace to King, each rank in the suit order Clubs, Hearts, Diamonds, Spades.
    static std::vector<Data::Card::CardFace> FullDeck();
    // The shared advantage step of the board and rack functions.
    Data::Card::CardFace ChooseWithAdvantage(const AdvantageTable& table, const std::vector<Data::Card::CardFace>& candidates);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Data::Card::CardFace ProvideFor(std::type_index type, const std::string& typeName, RankCard* target);
    Data::Card::CardFace TakeRandomFromDeck();
    static std::map<std::type_index, AdvantageFunction>& AdvantageFunctions();

    static inline Engine::Handle<CardFaceProvider> s_Instance;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    std::vector<Data::Card::CardFace> m_Deck;
    std::optional<int> m_LevelNumber;
};

} // namespace Velmora::Game
