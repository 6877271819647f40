/*
 * Builds a card table from records, deals it and steps the engine until it is quiet. A test calls
 * BuildAndSettle, or Build and Table.Begin() to catch the deal in flight, then taps or draws and
 * calls Idle() before it reads the result. The fixed random seed and level number keep runs alike,
 * and counting cues take the place of sounds.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Audio/SFXCue.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Engine/Random/Random.h"
#include "Tests/Support/EngineFixture.h"
#include "tools/tablefixture/TableFixture.h"

namespace Velmora::Tests {

// A cue that only counts its plays.
class CountingCue : public Audio::SFXCue {
public:
    void Invoke() override { ++Plays; }
    // Counts like the plain overload, but there is no source to hand out, so the pointer is
    // cleared and the result is false.
    bool Invoke(Audio::AudioCueSource*& source) override {
        source = nullptr;
        ++Plays;
        return false;
    }
    int Plays = 0;
};

// A fixture level's table on a clean engine, stepped at 100 frames a second.
class TableScenario : public EngineFixture {
protected:
    static constexpr float DT = 0.01f;
    using Records = Data::LevelDataObject::CardModelList;

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Random::Seed(1234);
        Table.LevelNumber = 1;
    }
    void TearDown() override {
        // The bus is dropped only after the base teardown, so it stays alive while the engine
        // fixture shuts down.
        EngineFixture::TearDown();
        Table.Bus.reset();
    }

    // The record comes back as const, so a test that needs other settings has to build its own.
    static std::shared_ptr<const Data::Card::CardModel> Rank(Data::Card::CardSuit suit, Data::Card::CardRank rank, float x = 0, float y = 0,
                                                             float angle = 0, std::vector<Data::Card::CardBehaviourType> behaviours = {}) {
        auto record = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank));
        record->SetPosition({x, y});
        record->SetAngle(angle);
        record->SetBehaviours(behaviours);
        return record;
    }
    static std::shared_ptr<const Data::Card::CardModel> Wild(float x = 0, float y = 0, float angle = 0) {
        auto record = std::make_shared<Data::Card::WildCardModel>();
        record->SetPosition({x, y});
        record->SetAngle(angle);
        return record;
    }

    void Build(Records board, Records rack) {
        // Held in a member because Table.Build gets only a reference; the level then lives as long
        // as the fixture.
        Level = Data::LevelDataObject::Create(std::move(board), std::move(rack));
        Table.Build(*Level);
        Table.SetCues(&Deal, &Flip, &Invalid, &Draw);
    }
    void BuildAndSettle(Records board, Records rack) {
        Build(std::move(board), std::move(rack));
        Table.Begin();
        ASSERT_TRUE(StepUntil([&] { return Table.Settled(); }, 2000, DT));
        Idle();
    }
    // Steps until no resolution, clear, draw or put-back runs.
    void Idle() {
        // Checks board and rack locks as well as running draws and undo, since one move can pass
        // through several of them. The wait's result is not asserted, so a table that stays busy
        // for all 2000 steps shows up in the checks that follow.
        StepUntil([&] { return Game::BoardCardCollection::WithdrawEnabled() && Game::RackedCardCollection::WithdrawEnabled() &&
                               !Table.Rack->Drawing() && !Game::Undo::UndoHandler::UndoUnavailable(); },
                  2000, DT);
        Step(2, DT);
    }
    // The index is the place in the board records passed to Build, not a position on the table,
    // and it keeps its meaning after other cards have left the board. An index out of range throws
    // through at().
    Game::CardEntity* BoardCard(int i) { return Table.Layout->BoardCards().at(static_cast<size_t>(i)).Get(); }

    std::shared_ptr<Data::LevelDataObject> Level;
    Tools::TableFixture Table;
    CountingCue Deal, Flip, Invalid, Draw;
};

} // namespace Velmora::Tests
