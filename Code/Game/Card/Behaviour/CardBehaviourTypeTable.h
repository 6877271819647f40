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

    static void Register(CardBehaviourType type, Creator creator) { Table()[type] = std::move(creator); }
    static bool Has(CardBehaviourType type) { return Table().count(type) > 0; }
    // Only Random, FaceUp and TwoHitpoints have entries; null for every other value.
    static const Creator* Find(CardBehaviourType type) {
        if (type != CardBehaviourType::Random && type != CardBehaviourType::FaceUp && type != CardBehaviourType::TwoHitpoints)
            return nullptr;
        auto it = Table().find(type);
        return it == Table().end() ? nullptr : &it->second;
    }
    static void Clear() { Table().clear(); }

private:
    static std::map<CardBehaviourType, Creator>& Table() {
        static std::map<CardBehaviourType, Creator> table;
        return table;
    }
};

} // namespace Velmora::Game::Card
