/*
 * Changes a consumable count and keeps it in the preferences. Deposits and withdrawals update the
 * count, raise their event and then save, in that order, so a listener sees the new count before
 * it is stored.
 */
#include "Code/Data/Consumables/ConsumableBank.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Data/SavedValues.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Data {

void ConsumableBank::Deposit(const std::string&, int total) {
    m_Count = SavedValues::ClampedSum(m_Count, total);
    OnDeposited.Raise();
    Save();
}

void ConsumableBank::Withdraw(int total) {
    // Widened before the minus sign, because negating the lowest int would overflow.
    m_Count = SavedValues::ClampedSum(m_Count, -static_cast<int64_t>(total));
    OnWithdrawn.Raise();
    Save();
    Engine::Log::Info(Engine::TextFormat::Format("{0}.Withdraw(total: {1}, count: {2})",
                                                 TypeExtensions::ToPrettyType(typeid(*this)), total, m_Count));
}

// Raises neither event, so listeners do not hear of a reset.
void ConsumableBank::Clear() {
    m_Count = 0;
    Save();
}

Engine::Coroutine ConsumableBank::Load(const Config::ConfigSource*) {
    // The default count applies only while no value is stored under the key.
    m_Count = Engine::Prefs::GetInt(SaveID(), DefaultCount());
    co_await Engine::NextFrame{};
}

void ConsumableBank::Save() { Engine::Prefs::SetInt(SaveID(), m_Count); }

bool UnlockedBoosterBank::Available() const {
    return ProgressionData::FetchFunctionalityConditionStatus<Progression::BoostersFunctionalityUnlock>();
}

} // namespace Velmora::Data
