/*
 * Decides when to ask for a rating and records the answer. The lasting state is in four preference
 * keys shared by the static methods, while an instance holds only a cached configuration.
 * Satisfied first handles a version change and then tests the ask-again flag, the level target and
 * the rated flag. Request opens the popup, and its callback writes the keys that the next
 * Satisfied call reads.
 */
#include "Code/Data/ReviewRequest/ReviewRequestAvailability.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Data/ReviewRequest/IRatePopups.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Data::Progression {

using Engine::Prefs;

namespace {
// Until a target has been stored, the configured first level applies, so a changed configuration
// still takes effect.
int CurrentTarget(const RatePopupData& config) {
    return Prefs::HasKey(ReviewRequestAvailability::KEY_LEVEL_TARGET)
               ? Prefs::GetInt(ReviewRequestAvailability::KEY_LEVEL_TARGET, config.FirstRequestLevel)
               : config.FirstRequestLevel;
}
} // namespace

const RatePopupData& ReviewRequestAvailability::Config() const {
    if (!_ratePopupData) _ratePopupData = RatePopupData::LoadAsset();
    return *_ratePopupData;
}

// Although const, this writes preferences when the version has changed. With no stored version the
// current one is assumed and nothing is reset.
bool ReviewRequestAvailability::Satisfied(const ProgressionData&) const {
    const RatePopupData& config = Config();
    const std::string current = Engine::AppInfo::VersionText();
    const std::string stored = Prefs::HasKey(KEY_VERSION) ? Prefs::GetString(KEY_VERSION, current) : current;
    if (stored != current) {
        Engine::Log::Info("<color=yellow>[ReviewRequest] version outdated; resetting request conditions</color>");
        // Storing the new version makes the reset happen once; otherwise each check would push the
        // target further.
        Prefs::SetString(KEY_VERSION, current);
        SetRequestSatisfied(false);
        SetAskAgain(true);
        // At level 40 with an interval of 15 this asks for 55; a stored target of 60 would refuse
        // it and stay.
        OverrideRequestTarget(ProgressionData::LevelNumber() + config.ReRequestInterval, config);
    }
    if (!AskAgain()) return false;
    return ProgressionData::LevelNumber() >= CurrentTarget(config) && !RequestSatisfied();
}

bool ReviewRequestAvailability::RequestSatisfied() { return Prefs::GetInt(KEY_REQUESTED, 0) > 0; }

void ReviewRequestAvailability::SetRequestSatisfied(bool value) {
    Prefs::SetInt(KEY_REQUESTED, value ? 1 : 0);
    if (value) Prefs::SetString(KEY_VERSION, Engine::AppInfo::VersionText());
}

// The key holds the opposite of the result, so a missing key means the player may be asked.
bool ReviewRequestAvailability::AskAgain() { return Prefs::GetInt(KEY_DONT_REQUEST, 0) == 0; }

void ReviewRequestAvailability::SetAskAgain(bool value) { Prefs::SetInt(KEY_DONT_REQUEST, value ? 0 : 1); }

void ReviewRequestAvailability::OverrideRequestTarget(int level, const RatePopupData& config) {
    const int target = CurrentTarget(config);
    if (level < target) {
        Engine::Log::Info(Engine::TextFormat::Format(
            "<color=yellow>[ReviewRequest] Can't override LevelTarget to: {0} as it is less than the current target of {1}</color>",
            level, target));
        return;
    }
    Prefs::SetInt(KEY_LEVEL_TARGET, level);
    Engine::Log::Info(Engine::TextFormat::Format("<color=yellow>[ReviewRequest] Overriding LevelTarget to: {0}</color>", level));
}

ReviewRequestAvailability& ReviewRequestAvailability::Registered() {
    for (auto* condition : ProgressionData::FetchFunctionalityConditions())
        if (auto* review = dynamic_cast<ReviewRequestAvailability*>(condition)) return *review;
    static ReviewRequestAvailability standIn;
    return standIn;
}

void ReviewRequestAvailability::Request() {
    // Loads the configuration anew and refreshes the registered condition's cache too. The
    // callback copies the model, which keeps the data alive until the player answers.
    const RatePopupModel model{Registered()._ratePopupData = RatePopupData::LoadAsset()};
    IRatePopups::Current().OpenRatePopup(model, [model](bool rated, bool askLater, bool askFeedback) {
        SetRequestSatisfied(rated);
        // Neither rated nor later stores "don't ask", which stops requests. Later at level 30 with
        // an interval of 15 moves the target to 45. A rating returns before the target is touched.
        SetAskAgain(askLater);
        if (rated) {
            IRatePopups::Current().OpenRateThanksPopup();
            return;
        }
        if (askFeedback)
            IRatePopups::Current().OpenRateFeedbackPopup(model, [](bool hadFeedback) {
                if (hadFeedback) IRatePopups::Current().OpenRateThanksPopup();
            });
        if (askLater) OverrideRequestTarget(ProgressionData::LevelNumber() + model.Data->ReRequestInterval, *model.Data);
    });
    Engine::Log::Info("<color=cyan>[ReviewRequest] requested</color>");
}

} // namespace Velmora::Data::Progression
