// Manual tool: each special card in action, rendered headless at half the reference size and written as
// PNGs for checking by eye (key flight, rope hit, extra deal, rank shift, tornado).
//
//   specialsheet [DIR]   (default /tmp)

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Code/App/ProgramIdentity.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "tools/tablefixture/TableFixture.h"

using namespace Velmora;
using Data::Card::CardRank;
using Data::Card::CardSuit;

namespace {

// Seconds per simulated frame, so the frame counts below read as hundredths of a second: Step(40)
// advances 0.4 s.
constexpr float DT = 0.01f;
constexpr int W = 540, H = 960;

// A cue that plays nothing, so the table can run its effects without sound. The second overload
// clears the source and returns false, so a caller is not left with an unset pointer.
class QuietCue : public Audio::SFXCue {
public:
    void Invoke() override {}
    bool Invoke(Audio::AudioCueSource*& source) override {
        source = nullptr;
        return false;
    }
};

using Record = std::shared_ptr<const Data::Card::CardModel>;

// The defaults put the card upright at the origin, which is enough for rack records; board records
// pass their own place.
Record Rank(CardSuit suit, CardRank rank, float x = 0, float y = 0, float angle = 0,
            std::vector<Data::Card::CardBehaviourType> behaviours = {}) {
    auto record = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank));
    record->SetPosition({x, y});
    record->SetAngle(angle);
    record->SetBehaviours(behaviours);
    return record;
}

template <class M>
Record Plain(float x, float y, float angle = 0) {
    auto record = std::make_shared<M>();
    record->SetPosition({x, y});
    record->SetAngle(angle);
    return record;
}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame(DT, nullptr);
}

// Tests the condition before each frame, so one that already holds costs no frame. It gives up
// without a sign after maxFrames (2000 frames are 20 s at DT), so the caller goes on either way.
template <class F>
void StepUntil(F done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step(1);
}

} // namespace

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    const std::string dir = argc > 1 ? argv[1] : "/tmp";
    // A fixed seed, set before the table is built, keeps random choices the same from run to run.
    Engine::Random::Seed(1234);
    Engine::SoftwareRenderTarget target(W, H);
    if (!target.Valid()) {
        std::fprintf(stderr, "specialsheet: no software surface\n");
        return 1;
    }

    auto shift = std::make_shared<Data::Card::RankShiftRankCardModel>(Data::Card::CardFace::From(CardSuit::Spades, CardRank::Nine));
    shift->SetPosition({0, 2.5f});
    auto extra = std::make_shared<Data::Card::ExtraCardModel>();
    extra->SetPosition({2, 2.5f});
    extra->SetCardCount(3);
    // The order of the board records matters: boardCard picks by index, with the key at 0, the
    // roped Six (TwoHitpoints) at 2 and the Four at 5. The Four at y 2.8 overlaps the extra card
    // at y 2.5 in the same column, so the extra card stays covered until the Four is played.
    // Adding or moving a record means checking the taps below.
    auto level = Data::LevelDataObject::Create(
        {Plain<Data::Card::KeyCardModel>(-2, 0, 15), Plain<Data::Card::LockCardModel>(2, 0, -10),
         Rank(CardSuit::Clubs, CardRank::Six, -2, 2.5f, 0, {Data::Card::CardBehaviourType::TwoHitpoints}), shift, extra,
         Rank(CardSuit::Clubs, CardRank::Four, 2, 2.8f), Plain<Data::Card::SuitCardModel>(-2, -2),
         Plain<Data::Card::MegaCardModel>(0, -2)},
        {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Three), Rank(CardSuit::Hearts, CardRank::Two),
         Plain<Data::Card::TornadoCardCardModel>(0, 0), Rank(CardSuit::Hearts, CardRank::Ace)});

    Tools::TableFixture table;
    table.LevelNumber = 1;
    QuietCue quiet;
    table.Build(*level);
    table.SetCues(&quiet, &quiet, &quiet, &quiet);
    table.Begin();
    StepUntil([&] { return table.Settled(); });

    // Waits until board and rack both accept a withdrawal, no draw is running and undo is
    // available again, then runs two more frames. Each move below starts from this settled state.
    auto idle = [&] {
        StepUntil([&] {
            return Game::BoardCardCollection::WithdrawEnabled() && Game::RackedCardCollection::WithdrawEnabled() &&
                   !table.Rack->Drawing() && !Game::Undo::UndoHandler::UndoUnavailable();
        });
        Step(2);
    };
    // Draws the scene as it stands without advancing time, so the Step before a call decides which
    // moment is shown. A failed write is reported and the run continues.
    auto shoot = [&](const std::string& name) {
        Engine::RenderSystem::DrawFrame(target.Context());
        const std::string path = dir + "/" + name;
        if (target.SavePng(path)) std::printf("screenshot: %s\n", path.c_str());
        else std::fprintf(stderr, "specialsheet: could not write %s\n", path.c_str());
    };
    // Looks the card up afresh on each call; at() throws on an index past the end.
    auto boardCard = [&](size_t i) { return table.Layout->BoardCards().at(i).Get(); };

    idle();
    shoot("special-table.png");
    Tools::TableFixtureDriver::Tap(*boardCard(0)); // the key
    // A fixed step rather than idle, which would run on until the movement is over.
    Step(40);
    shoot("special-key-flight.png");
    idle();
    Tools::TableFixtureDriver::Tap(*boardCard(2)); // the rope's first hit
    Step(25);
    shoot("special-rope-hit.png");
    idle();
    Tools::TableFixtureDriver::Tap(*boardCard(5)); // the Four onto the Three drawn for free uncovers the extra card
    Step(60);
    shoot("special-extra-deal.png");
    idle();
    table.Rack->WithdrawTopCard(); // a draw shifts the Nine
    idle();
    shoot("special-rank-shift.png");
    // Draws until the tornado is the rack's first card but leaves it undrawn, so its own draw can
    // be pictured midway. An empty rack also ends the loop, and then the tornado picture is
    // skipped.
    while (table.Rack->First() && !dynamic_cast<Game::TornadoCard*>(table.Rack->First())) {
        table.Rack->WithdrawTopCard();
        idle();
    }
    if (table.Rack->First()) {
        table.Rack->WithdrawTopCard();
        Step(120);
        shoot("special-tornado.png");
        idle();
    }
    shoot("special-after.png");
    Engine::SceneManager::ResetForTests();
    return 0;
}
