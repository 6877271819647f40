/*
 * Checks how the star count and the settings switches behave when loaded, changed and saved. Stars
 * raise events as they are earned and claimed, and a claim costs 20 of them; settings raise an
 * event per setter call and store their switches as text. Tests make changes through the live data
 * source and look in Prefs for what was saved.
 */
#include <gtest/gtest.h>

#include "Code/Data/SettingsData.h"
#include "Code/Data/StarsData.h"
#include "Tests/Code/Data/DataTestFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using namespace Velmora::Engine;

namespace {
class StarsAndSettingsTest : public Tests::DataFixture {
protected:
    StarsData& Stars() { return DataSource::OfType<StarsData>(); }
    SettingsData& Settings() { return DataSource::OfType<SettingsData>(); }
};
} // namespace

TEST_F(StarsAndSettingsTest, FreshStartDefaultsWriteNothing) {
    LoadAll();
    EXPECT_EQ(Stars().Stars(), 0);
    EXPECT_TRUE(Settings().MusicEnabled());
    EXPECT_TRUE(Settings().SFXEnabled());
    // The defaults come from the sources themselves; loading must not write them back, so a
    // missing key still means that nothing was saved.
    EXPECT_FALSE(Prefs::HasKey("VLData_Stars"));
    EXPECT_FALSE(Prefs::HasKey("VLData_SettingsMusicEnabled"));
    EXPECT_FALSE(Prefs::HasKey("VLData_SettingsSFXEnabled"));
}

TEST_F(StarsAndSettingsTest, TwentiethAndLaterStarsAnnounceTheChest) {
    std::vector<std::string> seen;
    auto a = Connect(StarsData::OnStarEarned, [&](StarsData& s) { seen.push_back("earned " + std::to_string(s.Stars())); });
    auto b = Connect(StarsData::OnStarClaimReady, [&](StarsData& s) { seen.push_back("ready " + std::to_string(s.Stars())); });
    // SetStars raises neither event, so the list starts with the first award: 19 + 1 = 20.
    Stars().SetStars(19);
    Stars().AwardStar();
    Stars().AwardStar();
    EXPECT_EQ(seen, (std::vector<std::string>{"earned 20", "ready 20", "earned 21", "ready 21"}));
    EXPECT_EQ(Prefs::GetInt("VLData_Stars"), 21);
}

TEST_F(StarsAndSettingsTest, ClaimCarriesTheRestOver) {
    int claimed = 0;
    auto c = Connect(StarsData::OnStarsClaimed, [&](StarsData&) { ++claimed; });
    Stars().SetStars(23);
    EXPECT_TRUE(Stars().CanClaim());
    Stars().Claim();
    // A claim takes 20 and keeps the rest: 23 - 20 = 3. Exactly 20 is already enough, as the last
    // check shows.
    EXPECT_EQ(Stars().Stars(), 3);
    EXPECT_FALSE(Stars().CanClaim());
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Prefs::GetInt("VLData_Stars"), 3);
    Stars().SetStars(20);
    EXPECT_TRUE(Stars().CanClaim());
}

TEST_F(StarsAndSettingsTest, EverySetterRaisesAndSavesEvenWithoutChange) {
    int changed = 0;
    Settings().OnSettingsChanged.Add([&](SettingsData&) { ++changed; });
    Settings().SetMusicEnabled(false);
    EXPECT_EQ(Prefs::GetString("VLData_SettingsMusicEnabled"), "False");
    // Just the music was switched, yet the save writes the sound switch too.
    EXPECT_EQ(Prefs::GetString("VLData_SettingsSFXEnabled"), "True");
    EXPECT_EQ(changed, 1);
    Settings().SetMusicEnabled(false);
    EXPECT_EQ(changed, 2);
    Settings().SetSFXVolume(0.3f);
    EXPECT_EQ(changed, 3);
}

struct SwitchText {
    const char* stored;
    bool expected;
};
class SettingsSwitchText : public StarsAndSettingsTest, public ::testing::WithParamInterface<SwitchText> {};
TEST_P(SettingsSwitchText, LoadReadsSwitchTextsCaseInsensitively) {
    Prefs::SetString("VLData_SettingsMusicEnabled", GetParam().stored);
    // Sound is on by default, so reading it as off shows that the load really took the stored
    // texts.
    Prefs::SetString("VLData_SettingsSFXEnabled", "False");
    LoadOne(Settings());
    EXPECT_EQ(Settings().MusicEnabled(), GetParam().expected);
    EXPECT_FALSE(Settings().SFXEnabled());
}
// A text that spells false in any letter case switches off; "maybe" is no switch text and leaves
// the music on.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsSwitchText,
                         ::testing::Values(SwitchText{"True", true}, SwitchText{"false", false}, SwitchText{"FALSE", false},
                                           SwitchText{"true", true}, SwitchText{"maybe", true}, SwitchText{"", true}));
