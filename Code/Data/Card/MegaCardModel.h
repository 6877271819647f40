/*
 * Keeps the ranks and suits of two faces as four separate fields and joins them into CardFace
 * values on demand. The setters change one field at a time, and the next call for a face or a
 * clear subject picks the change up.
 */
#pragma once
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a MegaCard. Own fields, in order: m_RankA, m_SuitA, m_RankB, m_SuitB; Ace of Clubs on
// both faces by default.
class MegaCardModel : public CardModel {
public:
    MegaCardModel() = default;

    CardRank RankA() const { return m_RankA; }
    void SetRankA(CardRank rank) { m_RankA = rank; }
    CardSuit SuitA() const { return m_SuitA; }
    void SetSuitA(CardSuit suit) { m_SuitA = suit; }
    CardRank RankB() const { return m_RankB; }
    void SetRankB(CardRank rank) { m_RankB = rank; }
    CardSuit SuitB() const { return m_SuitB; }
    void SetSuitB(CardSuit suit) { m_SuitB = suit; }
    // CardFace::From takes the suit first, whereas the fields and JSON keys here put the rank
    // first.
    CardFace FaceA() const { return CardFace::From(m_SuitA, m_RankA); }
    CardFace FaceB() const { return CardFace::From(m_SuitB, m_RankB); }

    CardKind Kind() const override { return CardKind::MegaCard; }
    const char* TypeName() const override { return "MegaCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    ClearSubject ToClearSubject() const override { return ClearSubject::Mega(FaceA(), FaceB()); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;

private:
    // Clone() starts from these defaults and then overwrites all four, so they remain only in
    // records that nobody has set or read into.
    CardRank m_RankA = CardRank::Ace;
    CardSuit m_SuitA = CardSuit::Clubs;
    CardRank m_RankB = CardRank::Ace;
    CardSuit m_SuitB = CardSuit::Clubs;
};

} // namespace Velmora::Data::Card
