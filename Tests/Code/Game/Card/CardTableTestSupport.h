/*
 * Gives card tests a clean engine and two helpers that turn records into live card entities. Rank
 * builds a rank card record and hands it to Make, which runs it through the card templates.
 */
#pragma once
#include <memory>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {

// Cards made from records through the card templates, on a clean engine.
class CardTableFixture : public EngineFixture {
protected:
    // Returns null when the templates yield no card. A given name goes onto the owning scene
    // object, where log texts and journals read it.
    static Game::CardEntity* Make(const Data::Card::CardModel& record, const std::string& name = {}) {
        Game::CardEntity* card = Game::CardTemplates::CreateFromRecord(record);
        if (card && !name.empty()) card->Owner().SetName(name);
        return card;
    }
    static Game::CardEntity* Rank(Data::Card::CardSuit suit, Data::Card::CardRank rank, const std::string& name = {},
                                  Engine::Vector2 at = {0, 0}) {
        // The place must be in the record before Make creates the entity from it.
        Data::Card::RankCardModel record(Data::Card::CardFace::From(suit, rank));
        record.SetPosition(at);
        return Make(record, name);
    }
};

} // namespace Velmora::Tests
