#pragma once
#include "Code/Data/Card/CardModel.h"
#include "Engine/Core/Component.h"

namespace Velmora::Game {

class CardEntity;

namespace Card {

// How much of the build a kind gets: the full build (rendering variant, revealable, record behaviours,
// back shown, randomised, face-up honoured), the key build (no variant, no randomisation), or the plain
// build (placed and given its record only, showing the side its template shows).
enum class CardBuildForm { Full, Key, Plain };

// Shared steps of every builder; T is the kind.
CardEntity* BuildCardEntity(CardEntity* card, const Data::Card::CardModel& record, CardBuildForm form);

// The builder of one card kind: a component under the card factory's object that turns a record into
// a card of kind T from the kind's template.
template <class T>
class CardEntityBuilder : public Engine::Component {
public:
    virtual T* Build(const Data::Card::CardModel& record) = 0;
};

template <class T, CardBuildForm Form>
class CardEntityBuilderOf : public CardEntityBuilder<T> {
public:
    T* Build(const Data::Card::CardModel& record) override;
};

} // namespace Card
} // namespace Velmora::Game
