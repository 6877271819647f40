/*
 * Counts stars towards a chest and announces when one is earned, ready or claimed. Each change
 * updates the count, raises its events and then saves, so handlers see the new count before it is
 * stored.
 */
#include "Code/Data/StarsData.h"

#include <limits>

#include "Code/Data/SavedValues.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data {

StarsData::StarsDataEvent StarsData::OnStarEarned;
StarsData::StarsDataEvent StarsData::OnStarClaimReady;
StarsData::StarsDataEvent StarsData::OnStarsClaimed;

void StarsData::AwardStar() {
    m_Stars = SavedValues::ClampedSum(m_Stars, 1);
    OnStarEarned.Raise(*this);
    // Raised again for each further star while the count stays at or above the capacity.
    if (m_Stars >= STAR_CHEST_CAPACITY) OnStarClaimReady.Raise(*this);
    Save();
}

void StarsData::DepositWonStars(int stars) {
    if (stars <= 0) return;
    // Groups the saves made for each star into one transaction.
    Engine::Prefs::Transaction save;
    for (int i = 0; i < stars; ++i) AwardStar();
}

bool StarsData::CanClaim() const { return static_cast<int64_t>(m_Stars) - STAR_CHEST_CAPACITY >= 0; }

void StarsData::Claim() {
    // Expects CanClaim() to hold; stars beyond the capacity carry over.
    m_Stars = SavedValues::ClampedSum(m_Stars, -STAR_CHEST_CAPACITY);
    OnStarsClaimed.Raise(*this);
    Save();
}

Engine::Coroutine StarsData::Load(const Config::ConfigSource*) {
    m_Stars = SavedValues::LoadClampedInt(SAVE_ID_STARS, 0, 0, std::numeric_limits<int32_t>::max());
    co_await Engine::NextFrame{};
}

void StarsData::Save() { Engine::Prefs::SetInt(SAVE_ID_STARS, m_Stars); }

} // namespace Velmora::Data
