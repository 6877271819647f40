/*
 * Declares the record that carries a single colour and presents it to the clear rules as a colour
 * subject.
 */
#pragma once
#include "Code/Data/Card/CardModel.h"
#include "Code/Data/Card/SuitColor.h"

namespace Velmora::Data::Card {

// Record of a ColorCard. Own field: m_Color (default Red).
class ColorCardModel : public CardModel {
public:
    ColorCardModel() = default;

    SuitColor Color() const { return m_Color; }
    // Takes the value unchecked; the 1..2 range is enforced only when reading saved fields.
    void SetColor(SuitColor color) { m_Color = color; }

    CardKind Kind() const override { return CardKind::ColorCard; }
    const char* TypeName() const override { return "ColorCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    // Built anew on each call, so a later SetColor shows in the next subject, not in earlier ones.
    ClearSubject ToClearSubject() const override { return ClearSubject::OfColor(m_Color); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;

private:
    SuitColor m_Color = SuitColor::Red;
};

} // namespace Velmora::Data::Card
