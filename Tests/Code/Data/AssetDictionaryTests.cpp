/*
 * Exercises the generic key-to-value dictionary directly, then three static lookups for reward
 * icons, badge templates and particle sprites. The generic part pins equality matching, duplicate
 * keys, missing values and the pair cache. The static lookups get their dictionary through a
 * replaceable loader, so tests can supply a partial dictionary or none at all. Their failure
 * styles differ: badges log and return false, while particle sprites throw.
 */
#include "Engine/Core/TypeName.h"
#include <gtest/gtest.h>

#include "Code/Data/Dictionaries/ProductBadgeAssetDictionary.h"
#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Data/Dictionaries/UIParticleSpriteAssetDictionary.h"
#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/RandomReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"
#include "Engine/Log/Log.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Data::Rewards;
using Velmora::Config::ProductBadgeType;
using Velmora::Engine::Log;

namespace {
// Loaders are static, so each one is cleared after every test. Otherwise a stub from one test,
// possibly with captures of dead locals, would serve the next.
class AssetDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearCaptured(); }
    void TearDown() override {
        RewardableItemIconAssetDictionary::SetLoaderForTests(nullptr);
        ProductBadgeAssetDictionary::SetLoaderForTests(nullptr);
        UIParticleSpriteAssetDictionary::SetLoaderForTests(nullptr);
    }
};
using TextDictionary = AssetDictionary<std::string, std::string>;
} // namespace

TEST_F(AssetDictionaryTest, KeysSharingAClassicStringHashStillMatchOnlyThemselves) {
    // "Aa" and "BB" have the same 31-multiplier string hash; matching must be by equality.
    TextDictionary d({"Aa", "BB"}, {"first", "second"});
    // 'A' is 65, 'a' is 97 and 'B' is 66, so 65*31+97 and 66*31+66 both give 2112. A lookup by
    // hash alone would stop at "Aa" and return "first" here.
    EXPECT_EQ(d.Fetch("BB"), "second");
    EXPECT_EQ(d["Aa"], "first");
}

TEST_F(AssetDictionaryTest, FirstDuplicateWinsAndEmptyValuesAreNotPresent) {
    // Four keys but three values: "short" at index 3 has no partner, and "empty" has one that is
    // an empty string.
    TextDictionary d({"k", "k", "empty", "short"}, {"one", "two", ""});
    EXPECT_EQ(d.Fetch("k"), "one");
    // Starts with a recognisable value, so the check below proves that the lookup wrote to it.
    std::string v = "junk";
    EXPECT_TRUE(d.TryFetch("k", v));
    EXPECT_EQ(v, "one");
    EXPECT_FALSE(d.TryFetch("empty", v));
    // Fetch and TryFetch disagree on purpose-built empty entries: TryFetch reports them as absent,
    // while Fetch finds the key and returns the empty text. Fetch throws only when the key itself
    // is missing.
    EXPECT_EQ(d.Fetch("empty"), "");
    EXPECT_FALSE(d.TryFetch("short", v)) << "a key past the end of the value list reads as empty";
    EXPECT_FALSE(d.TryFetch("none", v));
    // The failed lookups have replaced the earlier "one", so callers must not expect a previous
    // value to survive a miss.
    EXPECT_EQ(v, "");
    try {
        d.Fetch("none");
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is checked too.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "failed to fetch value for key: none");
    }
    // Counts the key list as it stands, so the duplicate "k" and the key without a value are both
    // included.
    EXPECT_EQ(d.KeyPairCount(), 4);
    int n = 0;
    for (auto& [key, value] : d) (void)key, (void)value, ++n;
    EXPECT_EQ(n, 4);
    // The loop above has already walked the pairs, so the fifth one shows up only if the cached
    // list is rebuilt. Key and value are appended together to keep the two lists aligned by index.
    d.m_Keys.push_back("late");
    d.m_Values.push_back("v");
    EXPECT_EQ(d.Pairs().size(), 5u) << "the pair cache is rebuilt when the key count changes";
}

TEST_F(AssetDictionaryTest, EveryRewardKindHasAnIconAndRandomHasItsOwn) {
    // This list is written by hand, so a new reward kind is covered only once it is added here.
    // RandomReward must stay last because items.back() is used for it below.
    std::vector<std::shared_ptr<RewardableItem>> items{
        RewardableItem::Create<CoinReward>(1),           RewardableItem::Create<LivesReward>(1),
        RewardableItem::Create<LivesUnlimitedReward>(1), RewardableItem::Create<UndoConsumableReward>(1),
        RewardableItem::Create<WildCardConsumableReward>(1), RewardableItem::Create<ContinuesConsumableReward>(1),
        RewardableItem::Create<ThreeWildCardsBoosterReward>(1), RewardableItem::Create<ClearFaceUpsBoosterReward>(1),
        RewardableItem::Create<WindmillBoosterReward>(1), RewardableItem::Create<RandomReward>(1)};
    for (auto& item : items) {
        std::string icon;
        // typeid applied to a reference to a polymorphic object gives its dynamic type, so a
        // failure names the concrete reward and not RewardableItem.
        const auto& reward = *item;
        EXPECT_TRUE(RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(item.get(), icon))
            << Engine::PrettyTypeName(typeid(reward));
    }
    EXPECT_EQ(RewardableItemIconAssetDictionary::FetchIconForRewardItem(items.back().get()), "icon.random");
    std::string icon = "x";
    // A null item counts as a miss: the Try form clears the output and returns false, while the
    // Fetch form throws.
    EXPECT_FALSE(RewardableItemIconAssetDictionary::TryFetchIconForRewardItem(nullptr, icon));
    EXPECT_EQ(icon, "");
    EXPECT_THROW(RewardableItemIconAssetDictionary::FetchIconForRewardItem(nullptr), std::runtime_error);
}

TEST_F(AssetDictionaryTest, MissingIconAssetIsEmptyAndRetriedNextCall) {
    int loads = 0;
    // The lambda captures a local by reference, which works because TearDown removes the loader
    // before another test can call it.
    RewardableItemIconAssetDictionary::SetLoaderForTests([&] {
        ++loads;
        return std::shared_ptr<RewardableItemIconAssetDictionary>();
    });
    auto coin = RewardableItem::Create<CoinReward>(1);
    EXPECT_EQ(RewardableItemIconAssetDictionary::FetchIconForRewardItem(coin.get()), "");
    EXPECT_EQ(RewardableItemIconAssetDictionary::FetchIconForRewardItem(coin.get()), "");
    // Two lookups cause two loads, so a failed load is not remembered and an asset that becomes
    // available later can still be picked up.
    EXPECT_EQ(loads, 2);
}

TEST_F(AssetDictionaryTest, BadgeLookupsLogOnlyRealMisses) {
    std::string t;
    // None means that there is no badge to show, so it returns false without logging. A miss for a
    // real type must log.
    EXPECT_FALSE(ProductBadgeAssetDictionary::ResolveBadgeForType(ProductBadgeType::None, t));
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_TRUE(ProductBadgeAssetDictionary::ResolveBadgeForType(ProductBadgeType::BestValue, t));
    EXPECT_EQ(t, "ProductBadge.BestValue");
    // Holds only MostPopular, so the Percentage lookup finds a dictionary but no entry.
    ProductBadgeAssetDictionary::SetLoaderForTests(
        [] { return std::make_shared<ProductBadgeAssetDictionary>(std::vector<ProductBadgeType>{ProductBadgeType::MostPopular},
                                                                 std::vector<std::string>{"b"}); });
    EXPECT_FALSE(ProductBadgeAssetDictionary::ResolveBadgeForType(ProductBadgeType::Percentage, t));
    EXPECT_TRUE(Log::Contains("failed to resolve ProductBadge template for type: Percentage"));
    // The previous dictionary did contain MostPopular, so the failure below also proves that
    // setting a loader discards the dictionary already in use.
    ProductBadgeAssetDictionary::SetLoaderForTests([] { return std::shared_ptr<ProductBadgeAssetDictionary>(); });
    EXPECT_FALSE(ProductBadgeAssetDictionary::ResolveBadgeForType(ProductBadgeType::MostPopular, t));
    EXPECT_TRUE(Log::Contains("failed to resolve ProductBadge template as no ProductBadgeAssetDictionary referecnce was "
                              "found in the expected location"));
}

TEST_F(AssetDictionaryTest, ParticleSpritesCoverEveryTypeAndMissesAreSetUpErrors) {
    // The bound 9 is fixed by hand. A particle type numbered higher is not checked until it is
    // raised.
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(UIParticleSpriteAssetDictionary::ForParticleType(static_cast<UIParticleType>(i)).empty());
    UIParticleSpriteAssetDictionary::SetLoaderForTests([] {
        return std::make_shared<UIParticleSpriteAssetDictionary>(std::vector<UIParticleType>{UIParticleType::Coin},
                                                                 std::vector<std::string>{"c"});
    });
    // An entry missing from a loaded dictionary and a dictionary that failed to load both throw,
    // but with different messages, which tells the two set-up mistakes apart.
    try {
        UIParticleSpriteAssetDictionary::ForParticleType(UIParticleType::Heart);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "failed to fetch value for key: Heart");
    }
    UIParticleSpriteAssetDictionary::SetLoaderForTests([] { return std::shared_ptr<UIParticleSpriteAssetDictionary>(); });
    try {
        UIParticleSpriteAssetDictionary::ForParticleType(UIParticleType::Coin);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "failed to resolve 'm_IconDictionary' reference.");
    }
}
