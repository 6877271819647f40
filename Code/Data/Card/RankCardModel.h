/*
 * Holds one rank and one suit, and builds the CardFace and the clear subject from them on each
 * call. It also serves as a base class: the field overrides and the face copy are protected so
 * that a derived record can call them from its own versions.
 */
#pragma once
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a RankCard. Own fields, in order: m_Rank, m_Suit (rank before suit, the reverse of
// CardFace). Defaults: Ace of Clubs.
class RankCardModel : public CardModel {
public:
    RankCardModel() = default;
    // Explicit, so a CardFace never turns into a record silently in a call or an assignment.
    explicit RankCardModel(CardFace face) : m_Rank(face.Rank), m_Suit(face.Suit) {}

    CardRank Rank() const { return m_Rank; }
    void SetRank(CardRank rank) { m_Rank = rank; }
    CardSuit Suit() const { return m_Suit; }
    void SetSuit(CardSuit suit) { m_Suit = suit; }
    // The suit goes first here, the reverse of the field order below.
    CardFace Face() const { return CardFace::From(m_Suit, m_Rank); }

    CardKind Kind() const override { return CardKind::RankCard; }
    const char* TypeName() const override { return "RankCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    ClearSubject ToClearSubject() const override { return ClearSubject::Rank(Face()); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;
    void CopyFaceTo(RankCardModel& copy) const;

private:
    CardRank m_Rank = CardRank::Ace;
    CardSuit m_Suit = CardSuit::Clubs;
};

} // namespace Velmora::Data::Card
