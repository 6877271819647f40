/*
 * Gives static access to the consumable banks by type. A call goes to the registered handler,
 * searches its list for a bank of the requested type and throws if there is none. Deposits and
 * withdrawals made here change and save the bank first and log the analytics event afterwards;
 * calling the bank directly skips the event.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/Data/DataSource.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableConsumedEvent.h"
#include "Code/Service/Analytics/AnalyticsEvents/ConsumableRecievedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"

namespace Velmora::Data {

// Owns the six consumable banks, loads and saves them, and offers the operations by bank type that
// also log the analytics events of a deposit or a withdrawal.
class ConsumableHandler : public DataSource, public ILoadable, public ISaveable {
public:
    ConsumableHandler();

    static ConsumableHandler& HandlerInstance() { return DataSource::OfType<ConsumableHandler>(); }
    // The banks in their fixed order: wild cards, undos, continues, windmill, three wild cards, clear face-ups.
    std::vector<ConsumableBank*> ConsumableBanks() const;

    template <class T>
    static T& Fetch() {
        if (T* bank = Find<T>()) return *bank;
        throw std::runtime_error("failed to return ConsumableBank of type " + TypeExtensions::ToPrettyType<T>());
    }
    template <class T>
    static int FetchConsumableCount() { return Require<T>().Count(); }
    template <class T>
    static bool CanWithdraw(int amount = 1) { return Require<T>().CanWithdraw(amount); }
    template <class T>
    static void DepositConsumable(const std::string& context, int amount = 1) {
        auto& bank = Require<T>();
        bank.Deposit(context, amount);
        // Logged after the deposit, so bank.Count() is the new balance, while amount is what was
        // asked for even if the sum was clamped.
        Services::AnalyticsManager::LogEvent<Services::ConsumableRecievedEvent>(
            Services::ConsumableRecievedEventModel(amount, bank.Count(), context, bank.ConsumableIdentifier()));
    }
    template <class T>
    static void WithdrawConsumable(const std::string& context, int amount = 1) {
        // Does not test the balance; code that must not overdraw calls CanWithdraw<T>()
        // beforehand.
        auto& bank = Require<T>();
        bank.Withdraw(amount);
        Services::AnalyticsManager::LogEvent<Services::ConsumableConsumedEvent>(
            Services::ConsumableConsumedEventModel(amount, bank.Count(), context, bank.ConsumableIdentifier()));
    }

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

private:
    template <class T>
    static T* Find() {
        // The first bank that casts to T wins, so the list order matters when T is a base class.
        // Find<BoosterConsumableBank>() passes over wild cards, undos and continues and returns
        // the windmill bank.
        for (auto* b : HandlerInstance().ConsumableBanks())
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    template <class T>
    static T& Require() {
        // A missing bank is an error for the operations above, so they can use the reference
        // without a null check.
        if (T* bank = Find<T>()) return *bank;
        throw std::runtime_error("no ConsumableBank instance of type " + TypeExtensions::ToPrettyType<T>() +
                                 " found in bank collection");
    }

    // Filled in the constructor and not replaced by the code here, which is why the list can hand
    // out their raw pointers unchecked.
    std::unique_ptr<WildCardConsumable> m_BankWildcards;
    std::unique_ptr<UndoConsumable> m_BankUndos;
    std::unique_ptr<ContinueConsumable> m_BankContinues;
    std::unique_ptr<WindmillBoosterConsumable> m_BankBoosterWindmill;
    std::unique_ptr<ThreeWildCardsBoosterConsumable> m_BankBoosterThreeWildCards;
    std::unique_ptr<ClearFaceupsBoosterConsumable> m_BankBoosterClearFaceups;
};

} // namespace Velmora::Data
