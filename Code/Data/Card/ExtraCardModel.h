#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of an ExtraCard. Own field: m_CardCound (saved under that spelling; accessor CardCount),
// the number of rank cards it deals into the rack; default 3.
class ExtraCardModel : public CardModel {
public:
    // The largest count a level may give (larger counts are lowered to it when read).
    static constexpr int MAX_CARD_COUNT = 10;

    ExtraCardModel() = default;

    int CardCount() const { return m_CardCound; }
    void SetCardCount(int count) { m_CardCound = count; }

    CardKind Kind() const override { return CardKind::ExtraCard; }
    const char* TypeName() const override { return "ExtraCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;

private:
    int m_CardCound = 3;
};

} // namespace Velmora::Data::Card
