#pragma once
#include "Code/Data/Progression/FunctionalityCondition.h"

// The feature gates that unlock at a main level number; each is one comparison, so they share one header.
namespace Velmora::Data::Progression {

// The registered progression's MainLevelNumber and LevelNumber (defined with ProgressionData).
int RegisteredMainLevelNumber();
int RegisteredLevelNumber();

// Satisfied when the registered progression's main level number is at least LEVEL.
template <int LEVEL>
class MainLevelCondition : public FunctionalityCondition {
public:
    static constexpr int UNLOCK_LEVEL = LEVEL;
    bool Satisfied(const ProgressionData&) const override { return RegisteredMainLevelNumber() >= LEVEL; }
};

class ContinueFunctionalityUnlock final : public MainLevelCondition<3> {};
class UndoFunctionalityUnlock final : public MainLevelCondition<4> {};
class WildCardPurchaseFunctionalityUnlock final : public MainLevelCondition<4> {};
class StreakFunctionalityUnlock final : public MainLevelCondition<3> {};
class HourlyRewardFunctionalityUnlock final : public MainLevelCondition<5> {};
class DailyLoginBonusFunctionalityUnlock final : public MainLevelCondition<4> {};
class EndLevelFunctionalityUnlock final : public MainLevelCondition<5> {};
class RewardedContinueFunctionalityUnlock final : public MainLevelCondition<5> {};
class TapToSkipFunctionalityUnlock final : public MainLevelCondition<6> {};
class BoostersFunctionalityUnlock final : public MainLevelCondition<7> {};
// Not registered.
class BoosterWindmillFunctionalityUnlock final : public MainLevelCondition<18> {};
class BoosterClearFaceUpsFunctionalityUnlock final : public MainLevelCondition<13> {};

// Reads the bonus-aware level number, unlike the others.
class WelcomeOfferFunctionalityUnlock final : public FunctionalityCondition {
public:
    static constexpr int UNLOCK_LEVEL_TARGET = 12;
    bool Satisfied(const ProgressionData&) const override { return RegisteredLevelNumber() >= UNLOCK_LEVEL_TARGET; }
    bool Available() const { return true; }
};

} // namespace Velmora::Data::Progression
