/*
 * Declares the key card: a kind with no face or suit that brings its own clear options and can be
 * reset.
 */
#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Game/Card/Kinds/IClearOptionOverride.h"
#include "Code/Game/Card/Kinds/IKeyCard.h"
#include "Code/Game/Card/Kinds/IResettable.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {
// A declaration is enough, as the base names the renderer only through a handle and pointers; the
// source includes the full class.
class KeyCardRenderer;
}

namespace Velmora::Game {

// Opens the lock card when both are uncovered.
class KeyCard : public CardKindOf<KeyCard, Data::Card::KeyCardModel, Rendering::KeyCardRenderer>,
                public IClearOptionOverride,
                public IKeyCard,
                public IResettable {
public:
    using KeyCardModel = Data::Card::KeyCardModel;

    Data::Card::ClearSubject ToClearSubject() const override;
    std::string ToString() const override;
    // Hands out the member itself, so a change made through the reference stays with this card.
    CardClearOptions& Options() override { return m_Options; }
    // Alpha back to 1.
    void Reset() override;

protected:
    void OnCardModelProvided(const KeyCardModel& model) override;

private:
    // One set per card, with all three values false at the start.
    CardClearOptions m_Options{false, false, false};
};

extern template class CardKindOf<KeyCard, Data::Card::KeyCardModel, Rendering::KeyCardRenderer>;

} // namespace Velmora::Game
