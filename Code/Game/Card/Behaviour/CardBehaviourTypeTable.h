#pragma once
#include <functional>
#include <map>

#include "Code/Data/Card/CardBehaviourType.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::Game::Card {

class CardBehaviour;

// Which behaviour a record's behaviour entry creates. Each behaviour that has an entry (random,
// face-up, two hit points) registers its creator here, in one place, when its template is
// registered; an entry without a creator creates nothing.
class CardBehaviourTypeTable {
public:
    using Creator = std::function<CardBehaviour*(CardEntity& card)>;

    static void Register(Data::Card::CardBehaviourType type, Creator creator) { Table()[type] = std::move(creator); }
    static bool Has(Data::Card::CardBehaviourType type) { return Table().count(type) > 0; }
    // Only Random, FaceUp and TwoHitpoints have entries; null for every other value.
    static const Creator* Find(Data::Card::CardBehaviourType type) {
        if (type != Data::Card::CardBehaviourType::Random && type != Data::Card::CardBehaviourType::FaceUp && type != Data::Card::CardBehaviourType::TwoHitpoints)
            return nullptr;
        auto it = Table().find(type);
        return it == Table().end() ? nullptr : &it->second;
    }
    static void Clear() { Table().clear(); }

private:
    static std::map<Data::Card::CardBehaviourType, Creator>& Table() {
        static std::map<Data::Card::CardBehaviourType, Creator> table;
        return table;
    }
};

} // namespace Velmora::Game::Card
