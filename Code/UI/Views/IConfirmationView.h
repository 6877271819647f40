#pragma once
#include <functional>

namespace Velmora::UI {

// A question answered through exactly one of two callbacks.
class IConfirmationView {
public:
    virtual ~IConfirmationView() = default;
    virtual std::function<void()>& OnConfirm() = 0;
    virtual std::function<void()>& OnDismiss() = 0;
};

} // namespace Velmora::UI
