#pragma once
#include "Code/Data/Card/RankCardModel.h"

namespace Velmora::Data::Card {

// Record of a RankShiftRankCard: the rank record's m_Rank and m_Suit, then m_ShiftDirection
// (+1 or -1; default +1). A saved 0 is kept here and repaired by the card when it is built.
class RankShiftRankCardModel : public RankCardModel {
public:
    RankShiftRankCardModel() = default;
    explicit RankShiftRankCardModel(CardFace face) : RankCardModel(face) {}

    int ShiftDirection() const { return m_ShiftDirection; }
    void SetShiftDirection(int direction) { m_ShiftDirection = direction; }

    CardKind Kind() const override { return CardKind::RankShiftRankCard; }
    const char* TypeName() const override { return "RankShiftRankCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    ClearSubject ToClearSubject() const override { return ClearSubject::RankShift(Face()); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;

private:
    int m_ShiftDirection = 1;
};

} // namespace Velmora::Data::Card
