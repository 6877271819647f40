#pragma once
#include <climits>
#include <memory>

namespace Velmora::Data {

// How many restoration tokens are still worth holding: the total cost of every restoration task not yet
// completed. A won level pays its token only while the balance is below it. Implemented by the restoration
// progression; with nothing registered there is no cap (every eligible win pays its token).
class IRestorationTokenCap {
public:
    virtual ~IRestorationTokenCap() = default;
    virtual int MaxTokenBalance() const = 0;

    static IRestorationTokenCap* Current() { return s_Current.get(); }
    static void SetCurrent(std::unique_ptr<IRestorationTokenCap> cap) { s_Current = std::move(cap); }
    // The registered cap, or INT_MAX (no cap) while none is.
    static int MaxTokenBalanceOrUncapped() { return s_Current ? s_Current->MaxTokenBalance() : INT_MAX; }

private:
    static inline std::unique_ptr<IRestorationTokenCap> s_Current;
};

} // namespace Velmora::Data
