#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Data::Rewards {

// One payable reward. Items never change after creation; a negative stored quantity reads as 0.
class RewardableItem {
public:
    // The drawing contract of reward renderers.
    class IRewardableItemDecorator {
    public:
        virtual ~IRewardableItemDecorator() = default;
        virtual std::string RewardName() const = 0;
        virtual bool RenderMultiplierSymbol() const = 0;
        virtual std::string QuantityString() const = 0;
    };

    virtual ~RewardableItem() = default;
    int Quantity() const { return m_Quantity < 0 ? 0 : m_Quantity; }
    virtual bool Available() const { return true; }
    // Delivers the reward; context is the analytics source text of the payout.
    virtual void Payout(const std::string& context) = 0;

    // A new in-memory item of kind T (the quantity is kept as given).
    template <class T>
    static std::shared_ptr<T> Create(int quantity) {
        auto item = std::make_shared<T>();
        static_cast<RewardableItem&>(*item).m_Quantity = quantity;
        return item;
    }
    // The item of a catalogue item type ("Coins", "Hearts", ...; exact, case-sensitive). Any other text
    // throws "Unsupported RewardeableItem type: " + type.
    static std::shared_ptr<RewardableItem> FromSerialized(const std::string& type, int quantity);

    // A new item of the kind that a configuration asset names by its class name ("CoinReward", ...,
    // "RandomReward"), with the authored quantity; null for a name that is no kind.
    static std::shared_ptr<RewardableItem> FromAsset(std::string_view kind, int quantity);

    template <class T>
    bool OfRewardType() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

protected:
    int m_Quantity = 1;
};

} // namespace Velmora::Data::Rewards
