/*
 * Checks how configuration and look-up assets are read, from the values the game ships to files
 * that are broken in different ways. The fixture clears the loader overrides around each test, so
 * loading goes by path below the current asset root. Tests that need their own content write a
 * file into a temporary folder, make that folder the root, and then call the same loading code the
 * game uses. Captured log lines tell a real load from a fallback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/Dictionaries/ProductBadgeAssetDictionary.h"
#include "Code/Data/Dictionaries/RewardableItemIconAssetDictionary.h"
#include "Code/Data/Dictionaries/UIParticleSpriteAssetDictionary.h"
#include "Code/Data/HourlyReward/HourlyRewardHandler.h"
#include "Code/Data/ReviewRequest/RatePopupData.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/RandomReward.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"
#include "Tests/Support/TempFolder.h"

using namespace Velmora;
using namespace Velmora::Data;
using Velmora::Engine::AssetRoot;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;

namespace {

// The configuration the game loads by path, read from the packaged assets by the data sources and look-ups
// that use it.
class ConfigurationAssetTest : public Tests::PeripheryFixture {
protected:
    // The overrides are cleared after the base SetUp, so that none set by then stays in the way of
    // reading by path.
    void SetUp() override {
        PeripheryFixture::SetUp();
        ResetLoaders();
    }
    // Undoes this class's own changes before the base class tears down. The root must be reset
    // because a test may have pointed it at a temporary folder that has already gone out of scope.
    void TearDown() override {
        ResetLoaders();
        AssetRoot::Reset();
        PeripheryFixture::TearDown();
    }
    // A null loader removes the override and brings back loading by path. A new asset type used in
    // these tests needs its line here, or an override could carry over from one test to the next.
    static void ResetLoaders() {
        Configuration::HourlyRewardConfig::SetLoaderForTests(nullptr);
        Configuration::DailyLoginBonusConfig::SetLoaderForTests(nullptr);
        RatePopupData::SetLoaderForTests(nullptr);
        RewardableItemIconAssetDictionary::SetLoaderForTests(nullptr);
        ProductBadgeAssetDictionary::SetLoaderForTests(nullptr);
        UIParticleSpriteAssetDictionary::SetLoaderForTests(nullptr);
    }
    template <class T>
    static T& Source() {
        return DataSource::OfType<T>();
    }
};

TEST_F(ConfigurationAssetTest, TheDataSourcesLoadTheShippedValuesFromThePackagedAssets) {
    LoadAll();
    const auto* hourly = Source<HourlyRewardHandler>().Config();
    ASSERT_NE(hourly, nullptr);
    // The first pair spells out its type and the other entries take it over, so it must stay a
    // std::pair.
    for (auto [level, coins] : {std::pair{1, 2500}, {11, 3500}, {25, 4000}, {60, 5000}})
        EXPECT_EQ(hourly->CoinPayoutForLevel(level), coins) << level;

    const auto* daily = Source<DailyLoginBonusHandler>().Config();
    ASSERT_NE(daily, nullptr);
    // Asserted, not just expected, because the seventh entry is read by index right below.
    ASSERT_EQ(daily->DailyPayouts().size(), 7u);
    const auto& seventh = *daily->DailyPayouts()[6];
    ASSERT_EQ(seventh.RewardCount(), 3);
    ASSERT_TRUE(seventh.Items()[0]->OfRewardType<Rewards::CoinReward>());
    EXPECT_EQ(seventh.Items()[0]->Quantity(), 500);
    ASSERT_EQ(daily->FixedPayouts().size(), 2u);
    EXPECT_EQ(daily->FixedPayouts()[0].Day, 15);
    EXPECT_EQ(daily->FixedPayouts()[1].Reward->QuickRewardViewTitle(), "Thirty Days!");

    const auto rate = RatePopupData::LoadAsset();
    EXPECT_EQ(rate->FirstRequestLevel, 25);
    EXPECT_EQ(rate->ReRequestInterval, 15);
    // This sweep is what proves that the rating asset was read: its shipped values, 25 and 15,
    // equal the fallback values, so the two checks above would pass for a missing file too. A
    // failed load logs an error.
    for (const auto& e : Log::Captured()) EXPECT_NE(e.level, LogLevel::Error) << e.text;
}

// A packaged asset that cannot be read is logged with its file and the value at fault, and then counts as
// missing: each look-up takes the fallback it has for a missing asset.
TEST_F(ConfigurationAssetTest, AnUnreadableAssetIsLoggedAndTakesTheFallbackOfAMissingOne) {
    // The path is relative to the asset root and has no extension. The logged text is a fragment
    // that must appear in an error line, and check runs the look-up and tests the fallback that
    // belongs to that asset.
    struct Case {
        const char* path;
        const char* text;
        const char* logged;
        std::function<void()> check;
    };
    // The fallbacks differ by asset: both reward configurations and the particle sprites throw,
    // the rating data returns default values, the item icon comes back as an empty string, and the
    // badge look-up returns false.
    const std::vector<Case> cases = {
        {"Configuration/[config] HourlyReward", R"({"type": "HourlyRewardConfig", )",
         "Configuration/[config] HourlyReward.json: not valid JSON",
         [] {
             EXPECT_THROW(Source<HourlyRewardHandler>().Initialise(), std::runtime_error);
         }},
        {"Configuration/[config] DailyLoginBonus",
         R"({"type": "DailyLoginBonusConfig", "m_DailyChest1": {"m_Rewards": [{"type": "GoldReward", "m_Quantity": 5}]}})",
         "m_DailyChest1.m_Rewards[0].type 'GoldReward' names no reward kind",
         [] {
             try {
                 Source<DailyLoginBonusHandler>().Initialise();
                 // Without this line a call that does not throw would pass unnoticed. The try
                 // block is used in place of EXPECT_THROW because the message is checked as well.
                 ADD_FAILURE() << "expected a throw";
             } catch (const std::exception& e) {
                 EXPECT_NE(std::string(e.what()).find("failed to resolve expected DailyLoginBonusConfig"), std::string::npos);
             }
         }},
        {"Configuration/[config] RatePopup", R"({"type": "RatePopupData", "FirstRequestLevel": 30, "ReRequestInterval": 1.5})",
         "ReRequestInterval",
         [] {
             const auto rate = RatePopupData::LoadAsset();
             // One bad value discards the whole asset. The file's own FirstRequestLevel of 30 is
             // well formed, yet the result is the default 25, because 1.5 is not accepted for the
             // interval.
             EXPECT_EQ(rate->FirstRequestLevel, 25);
             EXPECT_EQ(rate->ReRequestInterval, 15);
             EXPECT_TRUE(Log::Contains("[ReviewRequest] failed to resolve the rating configuration", LogLevel::Error));
         }},
        {"Dictionaries/AssetDictionary (RewardableItem icons)",
         R"({"type": "RewardableItemIconAssetDictionary", "m_Keys": ["CoinReward", "LivesReward"], "m_Values": ["icon.coin"]})",
         "m_Values holds 1 values for 2 keys",
         [] {
             auto coin = Rewards::RewardableItem::Create<Rewards::CoinReward>(1);
             // CoinReward does have a value in the file, but the lists differ in length, two keys
             // against one value, and that makes the entire dictionary count as missing.
             EXPECT_EQ(RewardableItemIconAssetDictionary::FetchIconForRewardItem(coin.get()), "");
         }},
        {"Dictionaries/AssetDictionary (ProductBadge templates)",
         R"({"type": "UIParticleSpriteAssetDictionary", "m_Keys": [], "m_Values": []})",
         "type expected 'ProductBadgeAssetDictionary', found 'UIParticleSpriteAssetDictionary'",
         [] {
             std::string badge;
             // The file parses and its lists agree; it is refused because its type field names
             // another dictionary.
             EXPECT_FALSE(ProductBadgeAssetDictionary::ResolveBadgeForType(Velmora::Config::ProductBadgeType::BestValue, badge));
             EXPECT_TRUE(Log::Contains("no ProductBadgeAssetDictionary referecnce was found", LogLevel::Error));
         }},
        {"Dictionaries/AssetDictionary (UIParticle icons)",
         R"({"type": "UIParticleSpriteAssetDictionary", "m_Keys": ["Coin", "Diamond"], "m_Values": ["a", "b"]})",
         "m_Keys[1] 'Diamond' names no ParticleType",
         [] {
             try {
                 // Coin is a valid key in this file. The look-up still fails, since the unknown
                 // second key rejects the dictionary as a whole.
                 UIParticleSpriteAssetDictionary::ForParticleType(UIParticleType::Coin);
                 ADD_FAILURE() << "expected a throw";
             } catch (const std::runtime_error& e) {
                 EXPECT_EQ(std::string(e.what()), "failed to resolve 'm_IconDictionary' reference.");
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh folder for each case holds just the one broken file, so no case can read what
        // another one wrote.
        Testing::TempFolder root;
        const auto file = root.Path() / (std::string(c.path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, which puts the text on disk
        // before anything reads it.
        std::ofstream(file) << c.text;
        ASSERT_TRUE(AssetRoot::SetRoot(root.Path().string()));
        ResetLoaders();
        // Cleared right before the check, so the error found afterwards must come from this case
        // and not from an earlier one.
        Log::ClearCaptured();
        c.check();
        EXPECT_TRUE(Log::Contains(c.logged, LogLevel::Error));
    }
}

TEST_F(ConfigurationAssetTest, AChestMayHoldARandomRewardWithWeightedCandidates) {
    Testing::TempFolder root;
    std::filesystem::create_directories(root.Path() / "Configuration");
    std::ofstream(root.Path() / "Configuration/[config] DailyLoginBonus.json") << R"({"type": "DailyLoginBonusConfig",
        "m_DailyChest1": {"m_Rewards": [null, {"type": "RandomReward", "m_Candidates": [
            {"Item": {"type": "CoinReward", "m_Quantity": 10}, "Weight": 2},
            {"Item": {"type": "UndoConsumableReward"}}]}]}})";
    ASSERT_TRUE(AssetRoot::SetRoot(root.Path().string()));
    const auto config = Configuration::DailyLoginBonusConfig::LoadAsset();
    ASSERT_NE(config, nullptr);
    const auto& chest = *config->DailyPayouts()[0];
    ASSERT_EQ(chest.RewardCount(), 2);
    // A null in the reward list keeps its place as an empty entry and is counted, so code that
    // walks Items() has to expect null pointers.
    EXPECT_EQ(chest.Items()[0], nullptr);
    const auto* random = dynamic_cast<const Rewards::RandomReward*>(chest.Items()[1].get());
    ASSERT_NE(random, nullptr);
    ASSERT_EQ(random->m_Candidates.size(), 2u);
    EXPECT_EQ(random->m_Candidates[0].Item->Quantity(), 10);
    EXPECT_FLOAT_EQ(random->m_Candidates[0].Weight, 2.0f);
    EXPECT_EQ(random->m_Candidates[1].Item->Quantity(), 1); // an item without a quantity holds one
    // A candidate without a weight gets 50, not zero, so leaving it out beside a weight of 2 makes
    // that candidate far heavier.
    EXPECT_FLOAT_EQ(random->m_Candidates[1].Weight, 50.0f);
    // The file describes the first chest alone, yet the seventh can still be indexed and
    // dereferenced.
    EXPECT_EQ(config->DailyPayouts()[6]->RewardCount(), 0) << "an absent daily chest is an empty one";
}

} // namespace
