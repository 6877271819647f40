#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Code/Data/BalanceType.h"
#include "Code/Data/DataSource.h"
#include "Engine/Core/Event.h"

namespace Velmora::Data {

// The player's wallet: coins and restoration tokens, saved at once on every change. Almost all access
// goes through the static operations on the registered source.
class BalanceData : public DataSource, public ILoadable, public ISaveable {
public:
    static constexpr const char* SAVE_ID_BALANCE_COIN = "VLData_BalCoin";
    static constexpr const char* SAVE_ID_BALANCE_RESTORATION = "VLData_BalRestoration";

    using BalanceEvent = Engine::Event<BalanceType>;
    static BalanceEvent OnBalanceChanged, OnBalanceDeposited, OnBalanceWithdrawn, OnBalanceEmptied;

    // While one is open, deposits change and save the balance but raise no deposit or change event.
    // A single slot: opening a second replaces the first; closing either empties the slot.
    class SilentDepositScope {
    public:
        SilentDepositScope();
        ~SilentDepositScope();
        SilentDepositScope(const SilentDepositScope&) = delete;
        SilentDepositScope& operator=(const SilentDepositScope&) = delete;
    };
    // Batches deposits of one type; events per deposit, one analytics event (coins) when closed.
    class DepositScope {
    public:
        DepositScope(BalanceType type, std::string context);
        ~DepositScope();
        DepositScope(const DepositScope&) = delete;
        DepositScope& operator=(const DepositScope&) = delete;
        void Deposit(int amount);
        int Deposited() const { return m_Deposited; }

    private:
        BalanceType m_Type;
        std::string m_Context;
        int m_Deposited = 0;
    };

    static BalanceData& Instance();
    static int GetBalance(BalanceType type);
    static void SetBalance(BalanceType type, int balance);
    static bool CanWithdraw(BalanceType type, int amount);
    static void Deposit(BalanceType type, const std::string& context, int amount);
    static void DepositCoins(const std::string& context, int amount);
    static void DepositRestorationTokens(const std::string& context, int amount);
    static void Widthraw(BalanceType type, int amount);
    static void WithdrawCoins(const std::string& context, int amount);
    static void WithdrawRestorationTokens(const std::string& context, int amount);
    static bool SilentScopeOpen();

    int CoinBalance() const { return Get(BalanceType::Coins); }
    int RestorationBalance() const { return Get(BalanceType::RestorationToken); }

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

    // Empties the silent scope slot.
    static void ResetForTests();

private:
    int Get(BalanceType type) const;
    // Changes the balance in memory only; the caller saves once when its change is whole.
    static void Put(BalanceType type, int balance) { Instance().m_BalanceLookup[type] = balance; }
    std::map<BalanceType, int32_t> m_BalanceLookup{{BalanceType::Coins, 0}, {BalanceType::RestorationToken, 0}};
};

} // namespace Velmora::Data
