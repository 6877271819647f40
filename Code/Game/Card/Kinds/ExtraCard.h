#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class ExtraCardRenderer;
}

namespace Velmora::Game {

// Deals its count of cards into the rack as soon as it is uncovered.
class ExtraCard : public CardKindOf<ExtraCard, Data::Card::ExtraCardModel, Rendering::ExtraCardRenderer> {
public:
    // The child that shows the count ("+3"); the level editor writes "?" into it for a random count.
    static constexpr const char* CHILD_COUNT_LABEL = "label (count)";
    using ExtraCardModel = Data::Card::ExtraCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    int CardCount() const { return m_CardCount; }
    // Stores the count and has the renderer show it ("+{0}").
    void SetCardCount(int count);

protected:
    void OnCardModelProvided(const ExtraCardModel& model) override;

private:
    int m_CardCount = 0;
};

extern template class CardKindOf<ExtraCard, Data::Card::ExtraCardModel, Rendering::ExtraCardRenderer>;

} // namespace Velmora::Game
