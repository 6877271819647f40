/*
 * Covers the saved JSON form of card records and the way they are cloned.
 * CardModelSerializer::Write emits a type name plus fields, and Read uses that name to build the
 * matching class, keeping defaults for absent fields and rejecting bad ones with
 * CardModelFormatError. Cloning follows different rules from saving: index and health are reset,
 * and the kinds without fields of their own also lose their behaviours. Both paths must be kept up
 * when a card kind is added or gains a field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardModelFormatError.h"
#include "Code/Data/Card/CardModelSerializer.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Card/WindmillCardModel.h"

using namespace Velmora::Data::Card;
using namespace Velmora::Data::Card;
using nlohmann::json;

namespace {

// The card classes are expected to nest their records by alias; this is the shape they take.
struct RankCard {
    using RankCardModel = Velmora::Data::Card::RankCardModel;
};
// Checked at compile time, so a nested alias that stops naming the same type breaks the build and
// not a running test.
static_assert(std::is_same_v<RankCard::RankCardModel, RankCardModel>);

// Goes through text and not just a JSON object in memory, so number formatting and parsing are
// part of the trip.
std::unique_ptr<CardModel> RoundTrip(const CardModel& record) {
    return CardModelSerializer::Read(json::parse(CardModelSerializer::Write(record).dump()));
}

TEST(CardModel, SavedFieldNamesInOrder) {
    RankShiftRankCardModel shift(CardFace::From(CardSuit::Diamonds, CardRank::Seven));
    shift.SetShiftDirection(-1);
    shift.SetBehaviours({CardBehaviourType::FaceUp});
    const auto out = CardModelSerializer::Write(shift);
    std::vector<std::string> keys;
    // A plain nlohmann::json object sorts its keys, and the expected order is not alphabetical, so
    // Write has to return an order-preserving object.
    for (const auto& item : out.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "m_Position", "m_Angle", "m_Health", "m_Behaviours", "m_Rank",
                                              "m_Suit", "m_ShiftDirection"}));
    EXPECT_EQ(out["type"], "RankShiftRankCardModel");
    EXPECT_EQ(out["m_Rank"], 7);
    // Enums are saved as numbers, 2 for Diamonds and 7 for Seven. Renumbering them would change
    // the meaning of existing saved records.
    EXPECT_EQ(out["m_Suit"], 2);
    // The key is matched exactly as spelled here. Renaming it would leave records saved under this
    // name with the default count.
    EXPECT_EQ(CardModelSerializer::Write(ExtraCardModel{}).contains("m_CardCound"), true);
    EXPECT_EQ(CardModelSerializer::Write(TornadoCardCardModel{})["type"], "TornadoCardCardModel");
}

TEST(CardModel, EveryKindRoundTripsThroughTheSavedForm) {
    // One record of each kind, with fields set to values other than the defaults where the kind
    // has any, so that a field lost on the way shows up in ToString.
    std::vector<std::unique_ptr<CardModel>> records;
    auto rank = std::make_unique<RankCardModel>(CardFace::From(CardSuit::Hearts, CardRank::Queen));
    rank->SetBehaviours({CardBehaviourType::Random, CardBehaviourType::TwoHitpoints});
    records.push_back(std::move(rank));
    auto shift = std::make_unique<RankShiftRankCardModel>(CardFace::From(CardSuit::Spades, CardRank::King));
    shift->SetShiftDirection(-1);
    records.push_back(std::move(shift));
    auto mega = std::make_unique<MegaCardModel>();
    mega->SetRankA(CardRank::Five);
    mega->SetSuitA(CardSuit::Clubs);
    mega->SetRankB(CardRank::Nine);
    mega->SetSuitB(CardSuit::Hearts);
    records.push_back(std::move(mega));
    auto suit = std::make_unique<SuitCardModel>();
    suit->SetSuit(CardSuit::Spades);
    records.push_back(std::move(suit));
    auto color = std::make_unique<ColorCardModel>();
    color->SetColor(SuitColor::Black);
    records.push_back(std::move(color));
    auto extra = std::make_unique<ExtraCardModel>();
    extra->SetCardCount(5);
    records.push_back(std::move(extra));
    records.push_back(std::make_unique<WildCardModel>());
    records.push_back(std::make_unique<KeyCardModel>());
    records.push_back(std::make_unique<LockCardModel>());
    records.push_back(std::make_unique<TornadoCardCardModel>());
    records.push_back(std::make_unique<WindmillCardModel>());
    // Steps of 0.25 from -1.25 are exact in binary, so rounding cannot disturb the comparison.
    // Each of the 11 records gets its own position and angle, the last one at x = 1.25.
    float x = -1.25f;
    for (auto& r : records) {
        r->SetPosition({x, 2.5f - x});
        r->SetAngle(x * 10);
        x += 0.25f;
        const auto back = RoundTrip(*r);
        // Fatal on null, because the next lines dereference the result.
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Kind(), r->Kind());
        EXPECT_EQ(back->ToString(), r->ToString());
    }
    // Ties the hand-written list to the serializer's own: a kind registered there without a record
    // here makes the counts differ.
    EXPECT_EQ(CardModelSerializer::KnownTypeNames().size(), records.size());
}

TEST(CardModel, AbsentFieldsKeepDefaultsAndObsoleteIndexIsReadOnly) {
    // Only the second rank is given, and 12 is Queen. Its suit and the whole first face must fall
    // back to the defaults, Clubs and Ace.
    const auto record = CardModelSerializer::Read(json::parse(R"({"type":"MegaCardModel","m_Index":7,"m_RankB":12})"));
    const auto& mega = dynamic_cast<const MegaCardModel&>(*record);
    EXPECT_EQ(mega.FaceA(), CardFace::From(CardSuit::Clubs, CardRank::Ace));
    EXPECT_EQ(mega.FaceB(), CardFace::From(CardSuit::Clubs, CardRank::Queen));
    EXPECT_EQ(mega.OBSOLETE_INDEX(), 7);
    // The index is accepted on reading but not written back, so it disappears once a record is
    // saved again.
    EXPECT_FALSE(CardModelSerializer::Write(mega).contains("m_Index"));
}

TEST(CardModel, BehaviourValuesWithoutEntriesAreKept) {
    const auto record =
        CardModelSerializer::Read(json::parse(R"({"type":"RankCardModel","m_Behaviours":[4,3,1]})"));
    // Numbers without a named behaviour stay in the list, so they are neither dropped nor treated
    // as an error. The 1 in the list is FaceUp.
    EXPECT_EQ(record->Behaviours().size(), 3u);
    EXPECT_TRUE(record->HasBehaviour(CardBehaviourType::FaceUp));
    EXPECT_FALSE(record->HasBehaviour(CardBehaviourType::Random));
}

TEST(CardModel, BadSavedRecordsAreRejected) {
    // Numeric cases sit just outside the valid limits: ranks run from 1 to 13, suits from 1 to 4
    // and colours from 1 to 2. 4e38 is a valid double but exceeds the largest float, about 3.4e38,
    // so the range must be checked before narrowing. "CardModel" is refused because it is the base
    // and not a kind that can be saved.
    const char* bad[] = {
        R"({"m_Rank":1})",
        R"({"type":"SomeOtherClass"})",
        R"({"type":"CardModel"})",
        R"({"type":"RankCardModel","m_Rank":0})",
        R"({"type":"RankCardModel","m_Rank":14})",
        R"({"type":"RankCardModel","m_Suit":0})",
        R"({"type":"RankShiftRankCardModel","m_Suit":5})",
        R"({"type":"MegaCardModel","m_SuitB":-1})",
        R"({"type":"SuitCardModel","m_Suit":"Hearts"})",
        R"({"type":"ColorCardModel","m_Color":0})",
        R"({"type":"ColorCardModel","m_Color":3})",
        R"({"type":"WildCardModel","m_Angle":-4e38})",
        R"({"type":"WildCardModel","m_Angle":1e39})",
        R"({"type":"KeyCardModel","m_Position":{"x":0,"y":4e38}})",
        R"({"type":"KeyCardModel","m_Position":[0,0]})",
        R"({"type":"ExtraCardModel","m_CardCound":2.5})",
        R"({"type":"RankCardModel","m_Behaviours":1})",
        R"([1,2])",
    };
    for (const char* text : bad) {
        // Adds the input text to a failure message, since all the cases share one assertion.
        SCOPED_TRACE(text);
        // The exact exception type matters: errors raised by the JSON library itself must be
        // translated, or callers catching CardModelFormatError would miss them.
        EXPECT_THROW(CardModelSerializer::Read(json::parse(text)), CardModelFormatError);
    }
}

TEST(CardModel, ValueKindsCloneBehavioursAndFields) {
    MegaCardModel mega;
    mega.SetRankA(CardRank::Four);
    mega.SetSuitB(CardSuit::Spades);
    mega.SetPosition({0.5f, 1.5f});
    mega.SetAngle(12);
    mega.SetBehaviours({CardBehaviourType::TwoHitpoints});
    const auto copy = mega.Clone();
    // The second rank and first suit are left at their defaults, so the comparison covers a mix of
    // set and unset fields.
    EXPECT_EQ(copy->ToString(), mega.ToString());
    EXPECT_NE(copy.get(), &mega);

    RankShiftRankCardModel shift(CardFace::From(CardSuit::Hearts, CardRank::Two));
    shift.SetShiftDirection(-1);
    const auto shiftCopy = shift.Clone();
    // The shift direction belongs to the derived class. A clone made by the RankCardModel code
    // alone would fail this cast or lose the value.
    EXPECT_EQ(dynamic_cast<RankShiftRankCardModel&>(*shiftCopy).ShiftDirection(), -1);
    EXPECT_EQ(dynamic_cast<RankShiftRankCardModel&>(*shiftCopy).Face(), shift.Face());
}

TEST(CardModel, CloneNeverCopiesIndexOrHealth) {
    const auto saved = CardModelSerializer::Read(json::parse(R"({"type":"ExtraCardModel","m_Index":4,"m_Health":2})"));
    const auto copy = saved->Clone();
    // Clone starts from fresh defaults, so the saved index 4 becomes 0 and the saved health 2
    // becomes 1.
    EXPECT_EQ(copy->OBSOLETE_INDEX(), 0);
    EXPECT_EQ(copy->Health(), 1);
}

TEST(CardModel, PlainKindsCloneWithoutTheirSavedBehaviours) {
    std::vector<std::unique_ptr<CardModel>> plain;
    plain.push_back(std::make_unique<WildCardModel>());
    plain.push_back(std::make_unique<KeyCardModel>());
    plain.push_back(std::make_unique<LockCardModel>());
    plain.push_back(std::make_unique<TornadoCardCardModel>());
    plain.push_back(std::make_unique<WindmillCardModel>());
    for (auto& r : plain) {
        // Behaviours are set on purpose so their absence in the clone can be seen. Position and
        // angle are still copied, so the clone is not merely a default object.
        r->SetBehaviours({CardBehaviourType::FaceUp, CardBehaviourType::Random});
        r->SetPosition({1, 2});
        r->SetAngle(-5);
        const auto copy = r->Clone();
        EXPECT_EQ(copy->Kind(), r->Kind());
        EXPECT_TRUE(copy->Behaviours().empty()) << r->TypeName();
        EXPECT_EQ(copy->Position(), r->Position());
        EXPECT_EQ(copy->Angle(), -5.0f);
    }
}

TEST(CardModel, ChangingACloneLeavesTheSavedRecord) {
    RankCardModel saved(CardFace::From(CardSuit::Clubs, CardRank::Nine));
    saved.SetBehaviours({CardBehaviourType::Random});
    // The clone must own its behaviour list. If it shared storage with the saved record, clearing
    // the list below would also strip the original.
    auto copy = saved.Clone();
    auto& card = dynamic_cast<RankCardModel&>(*copy);
    card.SetRank(CardRank::Three);
    card.SetBehaviours({});
    card.SetPosition({9, 9});
    EXPECT_EQ(saved.Rank(), CardRank::Nine);
    EXPECT_TRUE(saved.HasBehaviour(CardBehaviourType::Random));
    // The saved record was never moved, so it must still be at the default origin after the clone
    // goes to 9, 9.
    EXPECT_EQ(saved.Position(), (Velmora::Engine::Vector2{0, 0}));
}

} // namespace
