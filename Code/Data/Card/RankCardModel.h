#pragma once
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a RankCard. Own fields, in order: m_Rank, m_Suit (rank before suit, the reverse of
// CardFace). Defaults: Ace of Clubs.
class RankCardModel : public CardModel {
public:
    RankCardModel() = default;
    explicit RankCardModel(Game::CardFace face) : m_Rank(face.Rank), m_Suit(face.Suit) {}

    Game::CardRank Rank() const { return m_Rank; }
    void SetRank(Game::CardRank rank) { m_Rank = rank; }
    Game::CardSuit Suit() const { return m_Suit; }
    void SetSuit(Game::CardSuit suit) { m_Suit = suit; }
    Game::CardFace Face() const { return Game::CardFace::From(m_Suit, m_Rank); }

    Game::CardKind Kind() const override { return Game::CardKind::RankCard; }
    const char* TypeName() const override { return "RankCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    Game::ClearSubject ToClearSubject() const override { return Game::ClearSubject::Rank(Face()); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;
    void CopyFaceTo(RankCardModel& copy) const;

private:
    Game::CardRank m_Rank = Game::CardRank::Ace;
    Game::CardSuit m_Suit = Game::CardSuit::Clubs;
};

} // namespace Velmora::Data::Card
