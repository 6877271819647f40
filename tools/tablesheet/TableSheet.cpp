// Renders a table of cards headless to a PNG for checking the card renderers by eye: every card kind
// face up and face down, and a small overlapping pile that shows the depth order (glyphs above their
// own card, cards of higher order above lower ones) and a half-transparent card.
//
//   tablesheet [out.png]   (default /tmp/velmora-table.png)

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Code/App/ProgramIdentity.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Card/WindmillCardModel.h"
#include "Code/Game/Card/Special/SpecialCards.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/Graphics/CardArt.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Velmora;
using namespace Velmora::Game;
namespace Records = Velmora::Data::Card;

namespace {

// Builds a small scene by hand and draws it once into an off-screen surface, without starting the
// application loop. Card records come from EveryKind() or are made in main(); the place lambda
// clones each one, turns the clone into a card entity with the next sorting priority and deposits
// it on the board. Slot() gives the positions of the two grids, while the pile uses fixed ones.
// Since priorities rise with every placement, the order of the calls decides which card covers
// which.
constexpr int WIDTH = 1200;
constexpr int HEIGHT = 1400;
constexpr float SPACING_X = 1.35f;
constexpr float SPACING_Y = 1.95f;

// The order of this list matters: main() lays the cards out by index and picks 1, 2, 3 and 5 again
// for the pile, which are the rank shift, mega, suit and wild cards. A new kind put in before
// those would change the picks.
std::vector<std::unique_ptr<Records::CardModel>> EveryKind() {
    std::vector<std::unique_ptr<Records::CardModel>> out;
    out.push_back(std::make_unique<Records::RankCardModel>(Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven)));
    auto shift = std::make_unique<Records::RankShiftRankCardModel>();
    shift->SetSuit(Data::Card::CardSuit::Spades);
    shift->SetRank(Data::Card::CardRank::Queen);
    shift->SetShiftDirection(1);
    out.push_back(std::move(shift));
    auto mega = std::make_unique<Records::MegaCardModel>();
    mega->SetSuitA(Data::Card::CardSuit::Clubs);
    mega->SetRankA(Data::Card::CardRank::Five);
    mega->SetSuitB(Data::Card::CardSuit::Hearts);
    mega->SetRankB(Data::Card::CardRank::Nine);
    out.push_back(std::move(mega));
    auto suit = std::make_unique<Records::SuitCardModel>();
    suit->SetSuit(Data::Card::CardSuit::Diamonds);
    out.push_back(std::move(suit));
    auto color = std::make_unique<Records::ColorCardModel>();
    color->SetColor(Data::Card::SuitColor::Black);
    out.push_back(std::move(color));
    out.push_back(std::make_unique<Records::WildCardModel>());
    auto extra = std::make_unique<Records::ExtraCardModel>();
    extra->SetCardCount(3);
    out.push_back(std::move(extra));
    out.push_back(std::make_unique<Records::KeyCardModel>());
    out.push_back(std::make_unique<Records::LockCardModel>());
    out.push_back(std::make_unique<Records::TornadoCardCardModel>());
    out.push_back(std::make_unique<Records::WindmillCardModel>());
    return out;
}

// Six cards a row, rows from `top` downwards, centred on x = 0.
Engine::Vector2 Slot(int index, float top) {
    // Column 2.5 is the middle of the six, so the centres run from -3.375 to 3.375. Index 11 with
    // top 4.4 gives column 5 and row 1, hence x = 2.5 * 1.35 = 3.375 and y = 4.4 - 1.95 = 2.45.
    const int column = index % 6, row = index / 6;
    return {(static_cast<float>(column) - 2.5f) * SPACING_X, top - static_cast<float>(row) * SPACING_Y};
}

} // namespace

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    const std::string out = argc > 1 ? argv[1] : "/tmp/velmora-table.png";
    Engine::SoftwareRenderTarget target(WIDTH, HEIGHT);
    if (!target.Valid()) {
        std::fprintf(stderr, "tablesheet: no software surface\n");
        return 1;
    }

    auto* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(6.0f);
    // The cast is needed: 1200 / 1400 in integers is 0. The view is 12 units high, twice the
    // orthographic size, and so about 10.29 wide, which leaves a margin beyond the outer columns.
    camera->SetAspect(static_cast<float>(WIDTH) / HEIGHT);

    const Engine::Image felt = Graphics::CardArt::Backdrop(WIDTH, HEIGHT);
    auto* backdrop = Engine::SceneObject::Create("Backdrop")->AddComponent<Engine::SpriteRenderer>();
    // 1400 pixels over 12 units is about 116.7 pixels per unit, so the backdrop just fills the
    // camera's view. The 12 is twice the orthographic size and has to change with it.
    backdrop->SetSprite(Engine::Sprite::FromPixels(felt.Width(), felt.Height(), felt.Bytes(), {0.5f, 0.5f},
                                                   static_cast<float>(HEIGHT) / 12.0f));
    backdrop->SetSortingLayerName("Background");

    auto* board = Engine::SceneObject::Create("Board")->AddComponent<CardEntityCollection>();
    const int layer = CardEntityCollection::SORTING_LAYER_BOARD();
    int order = 0;
    auto place = [&](const Records::CardModel& record, Velmora::Rendering::CardSide side, Engine::Vector2 at, float angle = 0) {
        // A clone takes the position and angle because one record is placed several times: face
        // up, face down and, for some, once more in the pile.
        auto copy = record.Clone();
        copy->SetPosition(at);
        copy->SetAngle(angle);
        CardEntity* card = CardTemplates::CreateFromRecord(*copy);
        card->SetSortingLayer(layer);
        // Priorities run 2, 4, 6 and so on, so a later card lies above all earlier ones and one
        // number stays free between neighbours.
        card->SetSortingPriority(order += 2);
        card->CardRenderer()->SetSide(side);
        board->Deposit(*card);
        return card;
    };

    Card::SpecialCards::RegisterTemplates();
    const auto kinds = EveryKind();
    // The face-up rows sit at y = 4.4 and 2.45. A third row would land at 0.5, on top of the
    // face-down grid that starts at 0.4.
    for (size_t i = 0; i < kinds.size(); ++i) place(*kinds[i], Velmora::Rendering::CardSide::Front, Slot(static_cast<int>(i), 4.4f));
    // A card that takes two hits wears its rope.
    Records::RankCardModel roped(Data::Card::CardFace::From(Data::Card::CardSuit::Spades, Data::Card::CardRank::Six));
    // The eleven kinds take indices 0 to 10, so this card gets index 11, the last place of the
    // second row. The behaviour goes on the finished entity, not on the record.
    place(roped, Velmora::Rendering::CardSide::Front, Slot(static_cast<int>(kinds.size()), 4.4f))->AddBehaviour<Card::TwoHitpointBehaviour>();
    for (size_t i = 0; i < kinds.size(); ++i) place(*kinds[i], Velmora::Rendering::CardSide::Back, Slot(static_cast<int>(i), 0.4f));

    // A small pile: each card above the one before, the third one half transparent.
    Records::RankCardModel a(Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::King));
    Records::RankCardModel b(Data::Card::CardFace::From(Data::Card::CardSuit::Diamonds, Data::Card::CardRank::Ace));
    Records::RankCardModel c(Data::Card::CardFace::From(Data::Card::CardSuit::Spades, Data::Card::CardRank::Two));
    place(a, Velmora::Rendering::CardSide::Front, {-3.6f, -4.3f}, 8);
    place(b, Velmora::Rendering::CardSide::Front, {-2.9f, -4.6f}, -6);
    CardEntity* faded = place(c, Velmora::Rendering::CardSide::Front, {-2.2f, -4.35f}, 14);
    // This card has priority 52, after 48 and 50 for the two before it, so they show through where
    // it covers them.
    faded->CardRenderer()->SetAlpha(0.5f);
    // These four stand 0.8, 1.3 and 1.0 apart, closer than the grid's 1.35, and are tilted as
    // well, to show special faces overlapping.
    place(*kinds[1], Velmora::Rendering::CardSide::Front, {1.0f, -4.4f}, -10);
    place(*kinds[2], Velmora::Rendering::CardSide::Front, {1.8f, -4.5f}, 12);
    place(*kinds[3], Velmora::Rendering::CardSide::Front, {3.1f, -4.3f}, -18);
    place(*kinds[5], Velmora::Rendering::CardSide::Front, {4.1f, -4.5f}, 25);

    // The only draw of the run: whatever is to appear on the sheet has to be set up above this
    // line.
    Engine::RenderSystem::DrawFrame(target.Context());
    if (!target.SavePng(out)) {
        std::fprintf(stderr, "tablesheet: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s", board->ToString().c_str());
    std::printf("wrote %s (%d renderables)\n", out.c_str(), Engine::RenderSystem::LastDrawCount());
    return 0;
}
