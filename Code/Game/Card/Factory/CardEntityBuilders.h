/*
 * Gives the typed builders their body, which instantiates the template of T and passes it to the
 * shared build steps, and maps a registered kind's entry to its builder.
 */
#pragma once
#include "Code/Game/Card/CardKinds.h"
#include "Code/Game/Card/Factory/CardEntityBuilder.h"
#include "Engine/Core/Templates.h"

namespace Velmora::Game::Card {

template <class T, CardBuildForm Form>
T* CardEntityBuilderOf<T, Form>::Build(const Data::Card::CardModel& record) {
    T* card = Engine::Templates::Instantiate<T>(nullptr, false);
    // BuildCardEntity returns the pointer it was given, or null, so the downcast holds.
    return static_cast<T*>(BuildCardEntity(card, record, Form));
}

// The builder of a registered kind.
template <class Entry>
using CardEntityBuilderFor = CardEntityBuilderOf<typename Entry::Type, Entry::FORM>;

} // namespace Velmora::Game::Card
