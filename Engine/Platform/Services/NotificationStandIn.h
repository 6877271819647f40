#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; // the platform's importance value; 4 is high
};

// One scheduled notification. The fire time is a local wall-clock time (seconds counted as if local time
// were UTC), so "10:00 plus 24 hours" is 10:00 on the next day whatever the time zone does.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTimeLocal = 0;
};

// Formats a local wall-clock time as "YYYY-MM-DDTHH:MM:SS".
std::string FormatLocalWallClock(std::int64_t localSeconds);

// The local stand-in of the device's notification scheduler. The schedule belongs to the platform, not
// the game: it is kept in "notifications.json" in the folder it is given, read back when the folder is
// set and rewritten (through a temporary file and a rename) after every change, so it survives the
// process. An unreadable schedule file is logged and taken as an empty schedule.
class NotificationStandIn {
public:
    static NotificationStandIn& Instance();

    void SetFolder(const std::string& folder);
    const std::string& FilePath() const { return m_path; }

    // Platform operations.
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications() { m_displayed.clear(); }
    void RegisterNotificationChannel(const NotificationChannel& channel);
    int SendNotification(ScheduledNotification notification); // returns the id given to it
    // The notification that launched the application, if any (set by tests or the command line).
    std::optional<int> LastNotificationIntent() const { return m_launchedFrom; }
    void SetLaunchedFromNotification(std::optional<int> id) { m_launchedFrom = id; }

    const std::vector<ScheduledNotification>& Scheduled() const { return m_scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return m_channels; }
    void ResetForTests();

private:
    NotificationStandIn() = default;
    void Load();
    void Save();
    std::string m_path;
    std::vector<ScheduledNotification> m_scheduled;
    std::vector<ScheduledNotification> m_displayed;
    std::vector<NotificationChannel> m_channels;
    std::optional<int> m_launchedFrom;
    int m_nextId = 1;
};

} // namespace Velmora::Engine
