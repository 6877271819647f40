#pragma once
#include "Code/Data/Card/CardKind.h"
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

namespace Velmora::Game {

// One card kind as the factory and the templates know it: the value its records carry, its class and
// how much of the build it gets.
template <Data::Card::CardKind K, class T, Card::CardBuildForm F>
struct CardKindEntry {
    static constexpr Data::Card::CardKind KIND = K;
    static constexpr Card::CardBuildForm FORM = F;
    using Type = T;
};

template <class... Entries>
struct CardKindList {
    // f(Entry{}) for every kind, in list order.
    template <class Fn>
    static void ForEach(Fn&& f) {
        (f(Entries{}), ...);
    }
    // f(Entry{}) for the kind of that value; false when the value names no kind.
    template <class Fn>
    static bool Dispatch(Data::Card::CardKind kind, Fn&& f) {
        return ((Entries::KIND == kind ? (f(Entries{}), true) : false) || ...);
    }
};

// Every card kind, registered once here: the factory's builders, its dispatch by record and the
// templates' dispatch by record come from this list. (Each kind's look is its template in CardTemplates.)
using CardKinds = CardKindList<CardKindEntry<Data::Card::CardKind::RankCard, RankCard, Card::CardBuildForm::Full>,
                               CardKindEntry<Data::Card::CardKind::RankShiftRankCard, RankShiftRankCard, Card::CardBuildForm::Full>,
                               CardKindEntry<Data::Card::CardKind::MegaCard, MegaCard, Card::CardBuildForm::Full>,
                               CardKindEntry<Data::Card::CardKind::SuitCard, SuitCard, Card::CardBuildForm::Full>,
                               CardKindEntry<Data::Card::CardKind::ColorCard, ColorCard, Card::CardBuildForm::Full>,
                               CardKindEntry<Data::Card::CardKind::KeyCard, KeyCard, Card::CardBuildForm::Key>,
                               CardKindEntry<Data::Card::CardKind::LockCard, LockCard, Card::CardBuildForm::Plain>,
                               CardKindEntry<Data::Card::CardKind::ExtraCard, ExtraCard, Card::CardBuildForm::Plain>,
                               CardKindEntry<Data::Card::CardKind::WildCard, WildCard, Card::CardBuildForm::Plain>,
                               CardKindEntry<Data::Card::CardKind::TornadoCard, TornadoCard, Card::CardBuildForm::Plain>,
                               CardKindEntry<Data::Card::CardKind::WindmillCard, WindmillCard, Card::CardBuildForm::Plain>>;

} // namespace Velmora::Game
