#pragma once
#include "Code/Core/VLVariables.h"
#include "Code/Data/DataSource.h"
#include "Engine/Core/Event.h"

namespace Velmora::Data {

// Stars won towards the star chest; every STAR_CHEST_CAPACITY stars can be claimed as one chest and the
// rest carry over. A won level's stars are saved with the rest of the win (DepositWonStars).
class StarsData : public DataSource, public ILoadable, public ISaveable {
public:
    static constexpr const char* SAVE_ID_STARS = "VLData_Stars";
    static constexpr int STAR_CHEST_CAPACITY = VLVariables::STAR_CHEST_CAPACITY;

    using StarsDataEvent = Engine::Event<StarsData&>;
    static StarsDataEvent OnStarEarned, OnStarClaimReady, OnStarsClaimed;

    int Stars() const { return m_Stars; }
    // Stores without saving or events.
    void SetStars(int value) { m_Stars = value; }
    void AwardStar();
    // The stars of a won level, added and saved at the win as one group (each as AwardStar, events
    // included); the hub's star deposit only shows them flying in. Nothing for 0 or less.
    void DepositWonStars(int stars);
    bool CanClaim() const;
    void Claim();

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

private:
    int m_Stars = 0;
};

} // namespace Velmora::Data
