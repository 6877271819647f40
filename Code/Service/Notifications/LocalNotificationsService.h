#pragma once
#include <cstdint>
#include <type_traits>

#include "Code/Service/IService.h"
#include "Code/Service/Notifications/LocalNotification.h"
#include "Engine/Core/Component.h"

namespace Velmora::Services {

// Schedules the game's reminder notifications. Each online start cancels every notification of the game,
// registers the one channel "general" and schedules seven reminders from one hour to thirty days ahead,
// so a player who comes back before a reminder is due never sees it.
class LocalNotificationsService : public Engine::Component, public IService {
public:
    using LocalNotification = Services::LocalNotification;
    static constexpr const char* CHANNEL_ID = "general";

    bool Initialised() const override { return m_Initialised; }
    Engine::Coroutine Initialise(const Config::ConfigSource* configSource) override;

    // `date` is a local wall-clock time in seconds (see LocalWallClock).
    template <class T>
    static void Schedule(std::int64_t date) {
        static_assert(std::is_base_of_v<LocalNotification, T>);
        T notification;
        Schedule(notification, date);
    }
    static void Schedule(const LocalNotification& input, std::int64_t date);
    // The device's local time as wall-clock seconds (local time counted as if it were UTC), read anew on
    // every call from the engine's clock.
    static std::int64_t LocalWallClock();

    // Logs app_opened_from_notification when the application was launched from a notification.
    void OpenedFromNotification();

private:
    Engine::Coroutine Prepare();
    bool m_Initialised = false;
};

} // namespace Velmora::Services
