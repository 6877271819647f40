/*
 * Holds a single suit and no rank, so its clear subject is built from the suit alone instead of
 * from a CardFace.
 */
#pragma once
#include "Code/Data/Card/CardModel.h"
#include "Code/Data/Card/CardSuit.h"

namespace Velmora::Data::Card {

// Record of a SuitCard. Own field: m_Suit (default Hearts).
class SuitCardModel : public CardModel {
public:
    SuitCardModel() = default;

    CardSuit Suit() const { return m_Suit; }
    void SetSuit(CardSuit suit) { m_Suit = suit; }

    CardKind Kind() const override { return CardKind::SuitCard; }
    const char* TypeName() const override { return "SuitCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    ClearSubject ToClearSubject() const override { return ClearSubject::OfSuit(m_Suit); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;

private:
    // Differs from the rank and mega card records, which start with Clubs, so code that creates a
    // record and relies on the default gets another suit here.
    CardSuit m_Suit = CardSuit::Hearts;
};

} // namespace Velmora::Data::Card
