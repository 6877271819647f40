/*
 * Gives each milestone its own type, so that code can ask for it by class, and the key its status
 * is saved under.
 */
#pragma once
#include "Code/Data/Progression/ProgressionTag.h"

// The milestone kinds: each is nothing but its saved identifier, so they share one header.
namespace Velmora::Data::Progression {

class PrivacyPolicyAccepted : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_PrivacyPolicyAccepted"; }
};
class FirstLaunch : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_FirstLaunch"; }
};
class HourlyRewardIntroduced : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_HourlyRewardIntroduced"; }
};
// Has the same key as BoosterThreeWildCardsIntroduced; with both registered, one status would
// overwrite the other on saving.
class BoostersIntroduced : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_BOOSTER_ThreeWildCards"; }
};
class BoosterWindmillFirstUse : public ProgressionTag {
public:
    // The spelling is part of the saved key: changing it would load the milestone as unreached.
    std::string Identifier() const override { return "PTAG_BOOSTER_Windmill_FirseUse"; }
};
// Not registered: never saved or asked for.
class BoosterThreeWildCardsIntroduced : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_BOOSTER_ThreeWildCards"; }
};
// Asking ProgressionData for this type throws while the registry does not create it.
class BoosterClearFaceupsIntroduced : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_BOOSTER_ClearFaceUps"; }
};
class BoosterWindmillIntroduced : public ProgressionTag {
public:
    std::string Identifier() const override { return "PTAG_BOOSTER_Windmill_Introduced"; }
};

} // namespace Velmora::Data::Progression
