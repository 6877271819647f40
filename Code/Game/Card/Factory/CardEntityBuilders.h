#pragma once
#include "Code/Game/Card/Factory/CardEntityBuilder.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Kinds/WindmillCard.h"
#include "Engine/Core/Templates.h"

namespace Velmora::Game::Card {

template <class T, CardBuildForm Form>
T* CardEntityBuilderOf<T, Form>::Build(const Data::Card::CardModel& record) {
    T* card = Engine::Templates::Instantiate<T>(nullptr, false);
    return static_cast<T*>(BuildCardEntity(card, record, Form));
}

class RankCardBuilder : public CardEntityBuilderOf<RankCard, CardBuildForm::Full> {};
// The rank-shift behaviour of these cards is added by the rank-shift work when it lands.
class RankShiftRankCardBuilder : public CardEntityBuilderOf<RankShiftRankCard, CardBuildForm::Full> {};
class MegaCardBuilder : public CardEntityBuilderOf<MegaCard, CardBuildForm::Full> {};
class SuitCardBuilder : public CardEntityBuilderOf<SuitCard, CardBuildForm::Full> {};
class ColorCardBuilder : public CardEntityBuilderOf<ColorCard, CardBuildForm::Full> {};
class KeyCardBuilder : public CardEntityBuilderOf<KeyCard, CardBuildForm::Key> {};
class LockCardBuilder : public CardEntityBuilderOf<LockCard, CardBuildForm::Plain> {};
class ExtraCardBuilder : public CardEntityBuilderOf<ExtraCard, CardBuildForm::Plain> {};
class WildCardBuilder : public CardEntityBuilderOf<WildCard, CardBuildForm::Plain> {};
class TornadoCardBuilder : public CardEntityBuilderOf<TornadoCard, CardBuildForm::Plain> {};
class WindmillCardBuilder : public CardEntityBuilderOf<WindmillCard, CardBuildForm::Plain> {};

} // namespace Velmora::Game::Card
