/*
 * Declares the lock card, built like the other kinds on CardKindOf, with clear options held per
 * card and a Reset.
 */
#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/IClearOptionOverride.h"
#include "Code/Game/Card/Kinds/ILockCard.h"
#include "Code/Game/Card/Kinds/IResettable.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
class LockCardRenderer;
}

namespace Velmora::Game {

// Opened by the key card when both are uncovered.
class LockCard : public CardKindOf<LockCard, Data::Card::LockCardModel, Rendering::LockCardRenderer>,
                 public IClearOptionOverride,
                 public ILockCard,
                 public IResettable {
public:
    using LockCardModel = Data::Card::LockCardModel;

    // Holds the kind only, as the card has no rank, suit or colour to match by.
    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    // The reference points into the card, so it must not be kept longer than the card lives.
    CardClearOptions& Options() override { return m_Options; }
    // Alpha back to 1.
    void Reset() override;

protected:
    void OnCardModelProvided(const LockCardModel& model) override;

private:
    CardClearOptions m_Options{false, false, false};
};

// Keeps other sources from instantiating the base themselves; LockCard.cpp does it once, where the
// definitions from CardKindOf.inl are visible.
extern template class CardKindOf<LockCard, Data::Card::LockCardModel, Rendering::LockCardRenderer>;

} // namespace Velmora::Game
