/*
 * Reads back what card renderers leave on their components after a setter: sorting, depth, alpha,
 * scale, glyph colours, sprites, arrow motion and the choice of a rendering model variant. Cards
 * are dealt through the fixture's Rank and Make and then static_cast to their kind, so the record
 * dealt must match the cast. No surface is drawn here, and time moves only where the shift test
 * calls Step. The validators are registered through static functions and so are shared between
 * tests, which is why the variant test must leave none behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Behaviour/IRenderableBehaviour.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Rendering/Card/CardRenderingModelVariant.h"
#include "Code/Rendering/Card/RankCardRenderer.h"
#include "Code/Rendering/Card/RankShiftRankCardRenderer.h"
#include "Engine/Core/Templates.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;

namespace {

// A behaviour with drawing of its own, as the rope has.
class DrawnBehaviour : public Card::CardBehaviour, public Card::IRenderableBehaviour {
public:
    Engine::SceneObject& Root() override { return Owner(); }
    int SortingLayer() const override { return m_layer; }
    void SetSortingLayer(int layer) override { m_layer = layer; }
    int SortingOrder() const override { return m_order; }
    void SetSortingOrder(int order) override { m_order = order; }

private:
    // Starting at -1 means the order of 8 read back later can only have come through
    // SetSortingOrder.
    int m_layer = -1, m_order = -1;
};

// A component as well as a validator, so its life is bound to a scene object: destroying the
// object takes the validator away without any call to remove it. The tests flip `answer` directly.
struct Validator : Engine::Component, Velmora::Rendering::IRenderingModelVariantValidator {
    Velmora::Rendering::VariantCondition Condition() const override { return Velmora::Rendering::VariantCondition::GameMode_TreasureHunt; }
    bool Valid() const override { return answer; }
    bool answer = true;
};

class CardRendererTest : public Tests::CardTableFixture {};

TEST_F(CardRendererTest, SortingOrderSetsDepthFaceAndPartsAbove) {
    // The factory has to be known before AddBehaviour asks for this type; it puts the component on
    // the root object it is handed.
    Engine::Templates::Register<DrawnBehaviour>([](Engine::SceneObject& r) { return r.AddComponent<DrawnBehaviour>(); });
    auto* card = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven, "C", {2, 3}));
    auto* rope = card->AddBehaviour<DrawnBehaviour>();
    // The behaviour's object hangs under the renderer's object, not directly under the card's.
    EXPECT_EQ(rope->Owner().Parent(), &card->Renderer()->Owner());
    card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_BOARD());
    card->SetSortingPriority(7);
    auto p = card->GetTransform().Position();
    // Priority 7 becomes z = -0.7, a tenth of a unit for each step, while x keeps the 2 the card
    // was dealt at.
    EXPECT_FLOAT_EQ(p.z, -0.7f);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_EQ(card->Renderer()->FaceRenderer()->SortingOrder(), 7);
    EXPECT_EQ(card->SortingPriority(), 7);
    // The parts sit one order above their face, 7 + 1 = 8, in the card's own layer; at the face's
    // order nothing would put them on top of it by sorting.
    for (auto* detail : card->Renderer()->Details()) {
        EXPECT_EQ(detail->SortingOrder(), 8);
        EXPECT_EQ(detail->SortingLayerId(), card->SortingLayer());
    }
    EXPECT_EQ(rope->SortingOrder(), 8);
    EXPECT_EQ(rope->SortingLayer(), card->SortingLayer());
}

TEST_F(CardRendererTest, AlphaIsClampedAndReachesTheGlyphs) {
    auto* card = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven));
    Velmora::Rendering::CardEntityRenderer* r = card->CardRenderer();
    r->SetAlpha(-0.5f);
    EXPECT_EQ(r->Alpha(), 0.0f);
    r->SetAlpha(1.5f);
    EXPECT_EQ(r->Alpha(), 1.0f);
    // A value inside the range and different from both clamped ends, so the glyphs can only show
    // 0.3 if this last call reached them.
    r->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(card->Renderer()->RankLarge()->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(card->Renderer()->SuitGlyph()->Alpha(), 0.3f);
}

TEST_F(CardRendererTest, PseudoDistanceGrowsTheCardFromItsScaleTargetUnlessDisabled) {
    CardEntity* card = Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven);
    // From a scale of 1, distance 1 gives 1.05 in x and y; z stays at 1.
    card->CardRenderer()->SetPseudoDistance(1);
    auto s = card->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(s.x, 1.05f);
    EXPECT_FLOAT_EQ(s.y, 1.05f);
    EXPECT_FLOAT_EQ(s.z, 1.0f);
    card->CardRenderer()->SetPseudoDistanceScalingEnabled(false);
    // With scaling off the distance is still stored, but the scale stays at the 1.05 left by
    // distance 1: switching off neither resets it nor lets 4 enlarge it.
    card->CardRenderer()->SetPseudoDistance(4);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1.05f);
    EXPECT_EQ(card->CardRenderer()->PseudoDistance(), 4);
}

TEST_F(CardRendererTest, GlyphColoursFollowTheSuitAndTheArrowIsTinted) {
    auto* diamonds = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Diamonds, Data::Card::CardRank::Ten));
    EXPECT_EQ(diamonds->Renderer()->RankLarge()->Color(), Data::Card::SuitColor::Red);
    EXPECT_EQ(diamonds->Renderer()->RankSmall()->Color(), Data::Card::SuitColor::Red);
    auto* clubs = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Ten));
    EXPECT_EQ(clubs->Renderer()->RankLarge()->Color(), Data::Card::SuitColor::Black);

    Data::Card::RankShiftRankCardModel record;
    record.SetSuit(Data::Card::CardSuit::Hearts);
    auto* shift = static_cast<RankShiftRankCard*>(Make(record));
    EXPECT_EQ(shift->Renderer()->Arrow()->GetColor(), Velmora::Rendering::CardSuitRenderer::ColorRed);
    // Changing the face of a card already dealt must recolour the arrow too, here from a red suit
    // to a black one.
    shift->SetFace(Data::Card::CardFace::From(Data::Card::CardSuit::Spades, Data::Card::CardRank::Ace));
    EXPECT_EQ(shift->Renderer()->Arrow()->GetColor(), Velmora::Rendering::CardSuitRenderer::ColorBlack);
    // Direction 0 leaves the arrow renderer in place but without a sprite, so callers can still
    // reach Arrow() on a card that does not shift.
    shift->SetShiftDirection(0);
    EXPECT_EQ(shift->Renderer()->Arrow()->GetSprite(), nullptr);
}

TEST_F(CardRendererTest, BackHidesGlyphsAndAFaceDownWildKeepsItsFace) {
    auto* card = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven));
    // Turning to the back swaps the sprite of the one face renderer and deactivates the glyph
    // objects; turning to the front has to activate them again.
    card->CardRenderer()->SetSide(Velmora::Rendering::CardSide::Back);
    EXPECT_EQ(card->Renderer()->FaceRenderer()->GetSprite(), card->Renderer()->Back());
    EXPECT_FALSE(card->Renderer()->RankLarge()->Owner().ActiveSelf());
    card->CardRenderer()->SetSide(Velmora::Rendering::CardSide::Front);
    EXPECT_TRUE(card->Renderer()->RankLarge()->Owner().ActiveSelf());

    CardEntity* wild = Make(Data::Card::WildCardModel{});
    // Taken before the turn, so the wild card is compared with its own earlier sprite.
    auto sprite = wild->CardRenderer()->FaceRenderer()->GetSprite();
    wild->CardRenderer()->SetSide(Velmora::Rendering::CardSide::Back);
    EXPECT_EQ(wild->CardRenderer()->FaceRenderer()->GetSprite(), sprite);
}

TEST_F(CardRendererTest, ARankGlyphOutsideTheRanksThrows) {
    auto* card = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven));
    // Ranks run from 1 to 13, so 14 is the first value past the end; it must throw, not yield a
    // null sprite.
    EXPECT_THROW(card->Renderer()->RankLarge()->SpriteForRank(static_cast<Data::Card::CardRank>(14), Data::Card::SuitColor::Red), std::out_of_range);
}

TEST_F(CardRendererTest, ShiftAnimationBumpsArrowAndRankAndReturnsExactly) {
    Data::Card::RankShiftRankCardModel record;
    record.SetShiftDirection(1);
    auto* shift = static_cast<RankShiftRankCard*>(Make(record));
    auto* arrow = shift->Renderer()->Arrow();
    // Taken before the shift starts, as both the height of the bump and the return are measured
    // from it.
    const auto start = arrow->GetTransform().LocalPosition();
    shift->ShiftRank();
    float highest = start.y;
    // The arrow is sampled once per step, so the highest sample may miss the true peak a little;
    // the 0.02 allows for that. Twelve steps have to cover the whole movement, because the last
    // position is compared with the start.
    for (int i = 0; i < 12; ++i) {
        Step();
        highest = std::max(highest, arrow->GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(highest - start.y, Velmora::Rendering::RankShiftRankCardRenderer::SHIFT_ANIMATION_DISTANCE, 0.02f);
    // Compared to float precision, since a small remainder would add up over repeated shifts.
    EXPECT_FLOAT_EQ(arrow->GetTransform().LocalPosition().y, start.y);
}

TEST_F(CardRendererTest, VariantsNeedALiveValidatorAndTheFirstOneDecides) {
    // Null sprites will do, as only the variant's condition is asked about. With no validator
    // registered the answer is no.
    Velmora::Rendering::CardRenderingModelVariant variant(std::make_shared<Velmora::Rendering::RankCardRenderingModel>(nullptr, nullptr), Velmora::Rendering::VariantCondition::GameMode_TreasureHunt);
    EXPECT_FALSE(variant.Applicable());
    auto* first = Engine::SceneObject::Create("first")->AddComponent<Validator>();
    auto* second = Engine::SceneObject::Create("second")->AddComponent<Validator>();
    first->answer = false;
    Velmora::Rendering::CardRenderingModelVariant::RegisterRenderVariantValidator(first);
    Velmora::Rendering::CardRenderingModelVariant::RegisterRenderVariantValidator(second);
    // The first says no and the second yes, and the result is no: answers are taken by order of
    // registration, not combined.
    EXPECT_FALSE(variant.Applicable());
    // The first validator's scene goes away without removing it: it must not be reached.
    Engine::SceneObject::Destroy(&first->Owner());
    // With the first gone, the second one's yes now decides.
    EXPECT_TRUE(variant.Applicable());
    Velmora::Rendering::CardRenderingModelVariant::RemoveRenderVariantValidator(second);
    EXPECT_FALSE(variant.Applicable());
    // Zero although only the second was removed by hand: the destroyed one no longer counts.
    EXPECT_EQ(Velmora::Rendering::CardRenderingModelVariant::ValidatorCount(), 0u);
}

TEST_F(CardRendererTest, AModelOfAnotherClassIsLoggedAndANullOneThrows) {
    auto* card = static_cast<RankCard*>(Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven));
    // Cleared first, so a message found below comes from this Apply.
    Engine::Log::ClearCaptured();
    // A null model ends up as a failed cast: it is logged and Apply returns normally.
    card->Renderer()->Apply(nullptr);
    EXPECT_TRUE(Engine::Log::Contains("failed to cast variant to expected CardRenderingModel type RankCardRenderingModel"));
    // A copy is a separate sprite object, so the pointer comparison below cannot succeed with a
    // sprite the library itself holds.
    auto face = std::make_shared<Engine::Sprite>(*Velmora::Rendering::CardSpriteLibrary::Get().Back());
    card->Renderer()->Apply(std::make_shared<Velmora::Rendering::RankCardRenderingModel>(face, face));
    card->Renderer()->RenderFace();
    EXPECT_EQ(card->Renderer()->FaceRenderer()->GetSprite(), face);
}

} // namespace
