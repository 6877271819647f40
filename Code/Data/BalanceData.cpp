/*
 * Keeps the balances in a map and saves, announces and reports changes to them. Deposits go
 * through SetBalance, which saves before the events are raised; withdrawals use Put, raise their
 * events and then save once. Analytics are sent for coins only, after the balance has changed.
 * Static operations reach the map through the registered instance, so that source must exist
 * before they are called.
 */
#include "Code/Data/BalanceData.h"

#include <limits>

#include "Code/Core/VLVariables.h"
#include "Code/Data/SavedValues.h"
#include "Code/Service/Analytics/AnalyticsEvents/BalanceDepositEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/BalanceWithdrawEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Data {
namespace {
// Serves only as an open or closed flag; the pointer is never dereferenced.
const BalanceData::SilentDepositScope* g_SilentScope = nullptr;

// Reads the balance itself for the event's total, so call it after the deposit has been applied.
void LogCoinsDeposited(int amount, const std::string& context) {
    Services::AnalyticsManager::LogEvent<Services::BalanceDepositEvent>(
        Services::BalanceDepositEventModel(amount, BalanceData::GetBalance(BalanceType::Coins), context));
}
void LogCoinsWithdrawn(int amount, const std::string& context) {
    Services::AnalyticsManager::LogEvent<Services::BalanceWithdrawEvent>(
        Services::BalanceWithdrawEventModel(amount, BalanceData::GetBalance(BalanceType::Coins), context));
}
} // namespace

BalanceData::BalanceEvent BalanceData::OnBalanceChanged;
BalanceData::BalanceEvent BalanceData::OnBalanceDeposited;
BalanceData::BalanceEvent BalanceData::OnBalanceWithdrawn;
BalanceData::BalanceEvent BalanceData::OnBalanceEmptied;

BalanceData::SilentDepositScope::SilentDepositScope() { g_SilentScope = this; }
BalanceData::SilentDepositScope::~SilentDepositScope() { g_SilentScope = nullptr; }

BalanceData::DepositScope::DepositScope(BalanceType type, std::string context)
    : m_Type(type), m_Context(std::move(context)) {}

// Depositing 50 and then 30 saves twice and raises two pairs of events, while the destructor
// reports a single 80 for coins.
void BalanceData::DepositScope::Deposit(int amount) {
    if (amount <= 0) return;
    m_Deposited = SavedValues::ClampedSum(m_Deposited, amount);
    SetBalance(m_Type, SavedValues::ClampedSum(GetBalance(m_Type), amount));
    OnBalanceDeposited.Raise(m_Type);
    OnBalanceChanged.Raise(m_Type);
}

BalanceData::DepositScope::~DepositScope() {
    // Each deposit saved itself; the scope only reports the sum.
    if (m_Type == BalanceType::Coins) LogCoinsDeposited(m_Deposited, m_Context);
}

// Looked up on every call rather than cached: the registry may be rebuilt (tests), and a cached
// reference would then dangle.
BalanceData& BalanceData::Instance() { return DataSource::OfType<BalanceData>(); }

void BalanceData::ResetForTests() { g_SilentScope = nullptr; }

bool BalanceData::SilentScopeOpen() { return g_SilentScope != nullptr; }

// A type with no entry counts as a balance of 0.
int BalanceData::Get(BalanceType type) const {
    auto it = m_BalanceLookup.find(type);
    return it == m_BalanceLookup.end() ? 0 : it->second;
}

int BalanceData::GetBalance(BalanceType type) { return Instance().Get(type); }

// Stores the value as given, without a range check, and raises no event; callers do both where
// needed.
void BalanceData::SetBalance(BalanceType type, int balance) {
    Instance().m_BalanceLookup[type] = balance;
    Instance().SaveImmediate();
}

bool BalanceData::CanWithdraw(BalanceType type, int amount) {
    // Widened to 64 bits so that the subtraction cannot overflow for extreme amounts. Withdrawing
    // exactly the whole balance is allowed: 10 - 10 is 0.
    return static_cast<int64_t>(GetBalance(type)) - amount >= 0;
}

// The context is unused here, so coins deposited directly through this method send no analytics
// event; DepositCoins adds that.
void BalanceData::Deposit(BalanceType type, const std::string&, int amount) {
    if (amount <= 0) return;
    SetBalance(type, SavedValues::ClampedSum(GetBalance(type), amount));
    if (!SilentScopeOpen()) {
        OnBalanceDeposited.Raise(type);
        OnBalanceChanged.Raise(type);
    }
}

void BalanceData::DepositCoins(const std::string& context, int amount) {
    // Deposit makes the same check but returns nothing, so without this one a zero amount would
    // still be logged. An open silent scope mutes the balance events, not this analytics report.
    if (amount <= 0) return;
    Deposit(BalanceType::Coins, context, amount);
    LogCoinsDeposited(amount, context);
}

void BalanceData::DepositRestorationTokens(const std::string& context, int amount) {
    Deposit(BalanceType::RestorationToken, context, amount);
}

void BalanceData::Widthraw(BalanceType type, int amount) {
    const int64_t b = GetBalance(type);
    const int64_t after = b - amount;
    // Overdrawing is reported but not refused. With a balance of 100 and an amount of 150, after
    // is -50, the error is logged and the balance ends at 0.
    if (after < 0)
        Engine::Log::Error(Engine::TextFormat::Format(
            "Withdrawal of {0} would result in negative {1} balance. Please ensure user has available balance via "
            "the CanWithdraw(amount) API before invoking a withdrawal",
            amount, BalanceTypeName(type)));
    Put(type, SavedValues::ClampedSum(b, -static_cast<int64_t>(amount)));
    // Put touches memory only, so a negative intermediate value is corrected before anything is
    // saved or announced.
    if (GetBalance(type) < 0) Put(type, 0);
    OnBalanceWithdrawn.Raise(type);
    OnBalanceChanged.Raise(type);
    // The balance is read again, so a deposit made by a listener of the two events above counts.
    // Withdrawing from an already empty balance raises this event too.
    if (GetBalance(type) <= 0) OnBalanceEmptied.Raise(type);
    DataSourceHandler::Save<BalanceData>();
}

void BalanceData::WithdrawCoins(const std::string& context, int amount) {
    Widthraw(BalanceType::Coins, amount);
    LogCoinsWithdrawn(amount, context);
}

void BalanceData::WithdrawRestorationTokens(const std::string&, int amount) {
    Widthraw(BalanceType::RestorationToken, amount);
}

// Writes the map directly, so loading raises no balance events and triggers no save. Both values
// are set before the wait for the next frame.
Engine::Coroutine BalanceData::Load(const Config::ConfigSource*) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    m_BalanceLookup[BalanceType::Coins] =
        SavedValues::LoadClampedInt(SAVE_ID_BALANCE_COIN, VLVariables::BALANCE_DEFAULT, 0, MAX);
    m_BalanceLookup[BalanceType::RestorationToken] = SavedValues::LoadClampedInt(SAVE_ID_BALANCE_RESTORATION, 0, 0, MAX);
    co_await Engine::NextFrame{};
}

void BalanceData::Save() {
    Engine::Prefs::SetInt(SAVE_ID_BALANCE_COIN, Get(BalanceType::Coins));
    Engine::Prefs::SetInt(SAVE_ID_BALANCE_RESTORATION, Get(BalanceType::RestorationToken));
}

} // namespace Velmora::Data
