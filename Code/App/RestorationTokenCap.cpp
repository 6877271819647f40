#include "Code/App/RestorationTokenCap.h"

#include <climits>
#include <memory>

#include "Code/Data/IRestorationTokenCap.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Engine/Log/Log.h"

namespace Velmora {

namespace {
class RestorationProgressionTokenCap final : public Data::IRestorationTokenCap {
public:
    int MaxTokenBalance() const override {
        try {
            return Restoration::RestorationProgression::MaxTokenBalance();
        } catch (const std::exception& e) {
            // A restoration that cannot say what is left does not stop the win's token.
            Engine::Log::Warning(std::string("[Restoration] no token cap: ") + e.what());
            return INT_MAX;
        }
    }
};
} // namespace

void RegisterRestorationTokenCap() {
    Data::IRestorationTokenCap::SetCurrent(std::make_unique<RestorationProgressionTokenCap>());
}

} // namespace Velmora
