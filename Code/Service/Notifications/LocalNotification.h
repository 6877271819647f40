#pragma once
#include <string>

namespace Velmora::Services {

// One reminder notification with fixed texts. The identifier and Repeatable are not sent to the platform.
class LocalNotification {
public:
    virtual ~LocalNotification() = default;
    virtual std::string Identifier() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual bool Repeatable() const { return m_Repeatable; }

protected:
    bool m_Repeatable = false;
};

} // namespace Velmora::Services
