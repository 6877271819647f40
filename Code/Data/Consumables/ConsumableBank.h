/*
 * Defines a saved counter and the concrete kinds built on it. A kind supplies an identifier, from
 * which the preference key follows, and may override the starting count; the counting, events and
 * saving are shared. Booster kinds add a question about availability, answered in one place for
 * the three of them.
 */
#pragma once
#include <string>

#include "Code/Data/DataSource.h"
#include "Engine/Core/Event.h"

namespace Velmora::Data {

// A saved counter of one consumable kind, under "{identifier}_Count". Owned by ConsumableHandler,
// not registered itself.
class ConsumableBank : public DataSource, public ILoadable, public ISaveable {
public:
    using ConsumableBankEvent = Engine::Event<>;
    ConsumableBankEvent OnDeposited, OnWithdrawn;

    int Count() const { return m_Count; }
    // Changes memory only: no event is raised and nothing is stored until Save() runs.
    void SetCount(int value) { m_Count = value; }
    // Part of the saved key, so changing a returned string leaves the player's old count behind
    // under the old key.
    virtual std::string ConsumableIdentifier() const = 0;
    virtual int DefaultCount() const { return 0; }
    std::string SaveID() const { return ConsumableIdentifier() + "_Count"; }

    void Deposit(const std::string& context) { Deposit(context, 1); }
    void Deposit(const std::string& context, int total);
    void Withdraw() { Withdraw(1); }
    void Withdraw(int total);
    // Computed in 64 bits so that the subtraction cannot overflow. With a count of 3, a total of 3
    // leaves 0 and passes, while 4 leaves -1 and fails. Withdraw() does not ask this itself, so
    // the caller does.
    bool CanWithdraw(int total) const { return static_cast<long long>(m_Count) - total >= 0; }
    void Clear();

    Engine::Coroutine Load(const Config::ConfigSource* configSource) override;
    void Save() override;

private:
    int m_Count = 0;
};

// A pre-level booster bank: offered only while Available().
class BoosterConsumableBank : public ConsumableBank {
public:
    virtual bool Available() const = 0;
};

class WildCardConsumable final : public ConsumableBank {
public:
    std::string ConsumableIdentifier() const override { return "Wildcard"; }
};
class UndoConsumable final : public ConsumableBank {
public:
    std::string ConsumableIdentifier() const override { return "Undo"; }
};
class ContinueConsumable final : public ConsumableBank {
public:
    std::string ConsumableIdentifier() const override { return "Continue"; }
};
// Boosters are available once the boosters gate is open.
class UnlockedBoosterBank : public BoosterConsumableBank {
public:
    bool Available() const override;
};
class WindmillBoosterConsumable final : public UnlockedBoosterBank {
public:
    // The identifier does not match the class name. It yields the key "Booster.LuckyDice_Count",
    // so aligning the two would lose saved counts.
    std::string ConsumableIdentifier() const override { return "Booster.LuckyDice"; }
};
class ThreeWildCardsBoosterConsumable final : public UnlockedBoosterBank {
public:
    std::string ConsumableIdentifier() const override { return "Booster.ThreeWildcards"; }
};
class ClearFaceupsBoosterConsumable final : public UnlockedBoosterBank {
public:
    std::string ConsumableIdentifier() const override { return "Booster.ClearFaceUps"; }
};

} // namespace Velmora::Data
