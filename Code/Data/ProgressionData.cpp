/*
 * Tracks how far the player has come and owns the registry of feature gates and milestones. The
 * main index counts up to LevelProvider::MaxLevelIndex(); once it is there, LevelIndex() and
 * SetLevelIndex() work on the bonus index instead. The setters save as they go, so Load() has to
 * restore the indices, the popup flag and the tags before anything triggers a save. Gates keep no
 * state and are answered from the level numbers, while tags carry a status that Load() and Save()
 * exchange with Prefs.
 */
#include "Code/Data/ReviewRequest/ReviewRequestAvailability.h"
#include "Code/Data/ProgressionData.h"

#include <algorithm>
#include <limits>

#include "Code/Data/SavedValues.h"

#include "Code/Data/Level/LevelNumber.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Data {

using namespace Progression;

namespace Progression {
// These forward to ProgressionData so that the conditions header need not include
// ProgressionData.h, which itself includes that header.
int RegisteredMainLevelNumber() { return ProgressionData::MainLevelNumber(); }
int RegisteredLevelNumber() { return ProgressionData::LevelNumber(); }
} // namespace Progression

namespace {
// Created once, on first use, and kept for the process, in registry order.
struct Registered {
    std::vector<std::unique_ptr<FunctionalityCondition>> conditionsOwned;
    std::vector<std::unique_ptr<ProgressionTag>> tagsOwned;
    // Plain pointers into the owning vectors above, for handing out without ownership. They point
    // at the heap objects, so growth of the vectors does not move them.
    std::vector<FunctionalityCondition*> conditions;
    std::vector<ProgressionTag*> tags;
    Registered() {
        conditionsOwned.push_back(std::make_unique<ContinueFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<UndoFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<WildCardPurchaseFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<StreakFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<HourlyRewardFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<DailyLoginBonusFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<EndLevelFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<RewardedContinueFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<TapToSkipFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<ReviewRequestAvailability>());
        conditionsOwned.push_back(std::make_unique<BoostersFunctionalityUnlock>());
        conditionsOwned.push_back(std::make_unique<WelcomeOfferFunctionalityUnlock>());
        for (auto& c : conditionsOwned) conditions.push_back(c.get());

        tagsOwned.push_back(std::make_unique<PrivacyPolicyAccepted>());
        tagsOwned.push_back(std::make_unique<FirstLaunch>());
        tagsOwned.push_back(std::make_unique<HourlyRewardIntroduced>());
        tagsOwned.push_back(std::make_unique<BoostersIntroduced>());
        tagsOwned.push_back(std::make_unique<BoosterWindmillFirstUse>());
        for (auto& t : tagsOwned) tags.push_back(t.get());
    }
};
Registered& R() {
    static Registered r;
    return r;
}
} // namespace

const std::vector<FunctionalityCondition*>& ProgressionData::FetchFunctionalityConditions() { return R().conditions; }
const std::vector<ProgressionTag*>& ProgressionData::FetchProgressionTags() { return R().tags; }

// The upper bound is a valid value: it means every main level is won and switches LevelIndex() to
// the bonus index.
void ProgressionData::SetMainLevelIndex(int value) {
    m_LevelIndex = std::clamp(value, 0, LevelProvider::MaxLevelIndex());
    DataSourceHandler::Save<ProgressionData>();
}

void ProgressionData::SetBonusLevelIndex(int value) {
    m_BonusLevelIndex = std::max(value, 0);
    DataSourceHandler::Save<ProgressionData>();
}

// With a maximum of 50, main index 49 gives 49; main index 50 with bonus index 3 gives 3.
int ProgressionData::LevelIndex() const {
    return m_LevelIndex >= LevelProvider::MaxLevelIndex() ? m_BonusLevelIndex : m_LevelIndex;
}

void ProgressionData::SetLevelIndex(int value) {
    const int max = LevelProvider::MaxLevelIndex();
    if (m_LevelIndex >= max) {
        // A value still on the main scale at the first bonus level becomes 0: with a maximum of 50
        // and bonus index 0, passing 50 stores 0 and passing 1 stores 1. Once the bonus index is
        // above 0, 50 is stored as 50.
        if (value >= max && m_BonusLevelIndex <= 0) value = 0;
        m_BonusLevelIndex = value;
    } else {
        // Reaching the maximum here makes the next call write the bonus index.
        m_LevelIndex = std::clamp(value, 0, max);
    }
    DataSourceHandler::Save<ProgressionData>();
}

int ProgressionData::LevelNumber() { return Data::LevelNumber::OfIndex(DataSource::OfType<ProgressionData>().LevelIndex()).Number(); }
// Stays on the main index in bonus mode, so gates that read it do not lock again when bonus
// numbering restarts. With main index 50 and bonus index 0 this is 51, while LevelNumber() is 1.
int ProgressionData::MainLevelNumber() { return Data::LevelNumber::OfIndex(DataSource::OfType<ProgressionData>().m_LevelIndex).Number(); }

void ProgressionData::SetWasBonusPopupShowed(bool value) {
    if (m_wasBonusPopupShowed == value) return;
    m_wasBonusPopupShowed = value;
    DataSourceHandler::Save<ProgressionData>();
}

Engine::Coroutine ProgressionData::Load(const Config::ConfigSource*) {
    // The level number is the index + 1, so the bonus index stays one below the integer limit. Without
    // any main level to measure against (an unreadable level list) the saved index is kept as it is, so
    // that the next save does not write the player back to the first level.
    constexpr int32_t INDEX_MAX = std::numeric_limits<int32_t>::max() - 1;
    const int count = LevelProvider::MaxLevelIndex();
    // A saved index past the end of a shortened list is pulled back to its maximum: 60 becomes 50
    // when the maximum is 50.
    m_LevelIndex = SavedValues::LoadClampedInt(SAVE_ID_LEVEL_INDEX, 0, 0, count > 0 ? count : INDEX_MAX);
    m_BonusLevelIndex = SavedValues::LoadClampedInt(SAVE_ID_BONUS_LEVEL_INDEX, 0, 0, INDEX_MAX);
    // Stored directly: saving here, before the tags are read, would write every tag as unreached over
    // the saved milestones.
    m_wasBonusPopupShowed = Engine::Prefs::GetInt(SAVE_WAS_BONUS_POPUP_SHOWED, 0) != 0;
    // Save() writes this key along with the tags, so its absence marks a player with no saved
    // progress, and the tag keys are then not read.
    const bool everSaved = Engine::Prefs::HasKey(SAVE_ID_LEVEL_INDEX);
    for (auto* tag : FetchProgressionTags()) {
        ProgressionTagStatus status = ProgressionTagStatus::Unreached;
        if (everSaved) {
            const std::string text = Engine::Prefs::GetString(tag->Identifier(), "Unreached");
            // Unknown text is logged and counts as unreached, so one bad value does not stop the
            // load.
            if (auto parsed = ParseProgressionTagStatus(text)) status = *parsed;
            else
                Engine::Log::Error(Engine::TextFormat::Format(
                    "loaded string ({0}) could not be parsed into a ProgressionTagStatus value", text));
        }
        tag->Status = status;
    }
    // The main level list grew since the player reached bonus mode: back to main mode from a fresh bonus start.
    if (m_LevelIndex < LevelProvider::MaxLevelIndex() && m_wasBonusPopupShowed) {
        // Cleared before the call below, because that call saves and must store the reset index.
        // With index 50 and a maximum grown to 60, play goes on at main index 50.
        m_BonusLevelIndex = 0;
        SetWasBonusPopupShowed(false);
    }
    co_await Engine::NextFrame{};
}

void ProgressionData::Save() {
    Engine::Prefs::SetInt(SAVE_ID_LEVEL_INDEX, m_LevelIndex);
    Engine::Prefs::SetInt(SAVE_ID_BONUS_LEVEL_INDEX, m_BonusLevelIndex);
    Engine::Prefs::SetInt(SAVE_WAS_BONUS_POPUP_SHOWED, m_wasBonusPopupShowed ? 1 : 0);
    for (auto* tag : FetchProgressionTags()) Engine::Prefs::SetString(tag->Identifier(), ProgressionTagStatusName(tag->Status));
}

void ProgressionData::DeleteAll() {
    for (auto* tag : FetchProgressionTags()) {
        // Reset in memory as well, or the next Save() would write the old milestones back.
        tag->Status = ProgressionTagStatus::Unreached;
        if (Engine::Prefs::HasKey(tag->Identifier())) Engine::Prefs::DeleteKey(tag->Identifier());
    }
}

} // namespace Velmora::Data
