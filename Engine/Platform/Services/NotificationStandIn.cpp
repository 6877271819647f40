/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. SetFolder picks the file and loads it; each later change to channels or schedule edits the
 * lists first and then has Save write the whole state again. Load and Save must agree on the key
 * names, because Load rejects the file when one is missing. Nothing here fires a notification when
 * its time comes.
 */
#include "Engine/Platform/Services/NotificationStandIn.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "Engine/Assets/BoundedJson.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"

namespace Velmora::Engine {

std::string FormatLocalWallClock(std::int64_t localSeconds) {
    std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    // The seconds already count local time, so the UTC conversion is the right one: localtime_r
    // would add the zone offset a second time. For example, 36000 gives "1970-01-01T10:00:00" in
    // every time zone.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

NotificationStandIn& NotificationStandIn::Instance() {
    static NotificationStandIn instance;
    return instance;
}

// The lists are emptied before loading, so entries of the previous folder never mix with those of
// the new one. The id counter is not set back and can only grow.
void NotificationStandIn::SetFolder(const std::string& folder) {
    m_path = folder.empty() ? std::string() : (std::filesystem::path(folder) / "notifications.json").string();
    m_scheduled.clear();
    m_channels.clear();
    Load();
}

void NotificationStandIn::Load() {
    // A folder that cannot be entered reads as no schedule (the error-code form never throws).
    std::error_code missing;
    if (m_path.empty() || !std::filesystem::exists(m_path, missing)) return;
    const auto text = Files::ReadAll(m_path, BoundedJson::MAX_BYTES);
    // This text stands for a failed read, where Parse is not called; otherwise Parse is handed the
    // string to report its own error.
    std::string error = "unreadable or too large";
    auto parsed = text ? BoundedJson::Parse(*text, error) : std::nullopt;
    if (!parsed) {
        Log::Warning("[NotificationStandIn] unreadable schedule " + m_path + " (" + error + "); taking it as empty");
        return;
    }
    // at() throws on a missing key and get() on a wrong type, so one bad entry ends the whole
    // load.
    try {
        const nlohmann::json& j = *parsed;
        for (auto& c : j.at("channels"))
            m_channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                  c.at("description").get<std::string>(), c.at("importance").get<int>()});
        for (auto& n : j.at("notifications")) {
            ScheduledNotification s;
            s.id = n.at("id").get<int>();
            s.channel = n.at("channel").get<std::string>();
            s.title = n.at("title").get<std::string>();
            s.text = n.at("text").get<std::string>();
            s.smallIcon = n.at("smallIcon").get<std::string>();
            s.largeIcon = n.at("largeIcon").get<std::string>();
            s.fireTimeLocal = n.at("fireTimeLocalSeconds").get<std::int64_t>();
            // Keeps new ids above every loaded one: after loading ids 3 and 7 the next
            // notification gets 8.
            m_nextId = std::max(m_nextId, s.id + 1);
            m_scheduled.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("[NotificationStandIn] unreadable schedule ") + m_path + " (" + e.what() +
                     "); taking it as empty");
        // Entries read before the bad one are already in the lists, so both are cleared to avoid a
        // half-loaded schedule.
        m_scheduled.clear();
        m_channels.clear();
    }
}

// Without a path the state lives in memory only.
void NotificationStandIn::Save() {
    if (m_path.empty()) return;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["channels"] = nlohmann::ordered_json::array();
    for (auto& c : m_channels)
        j["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["notifications"] = nlohmann::ordered_json::array();
    for (auto& n : m_scheduled)
        j["notifications"].push_back({{"id", n.id},
                                      {"channel", n.channel},
                                      {"title", n.title},
                                      {"text", n.text},
                                      {"smallIcon", n.smallIcon},
                                      {"largeIcon", n.largeIcon},
                                      {"fireTime", FormatLocalWallClock(n.fireTimeLocal)},
                                      {"fireTimeLocalSeconds", n.fireTimeLocal}});
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    // The temporary file sits next to the real one, so the rename stays within one file system and
    // replaces the old schedule in one step.
    const std::string temp = m_path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out.flush();
        if (!out) {
            Log::Warning("[NotificationStandIn] could not write " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, m_path, ec);
    if (ec) Log::Warning("[NotificationStandIn] could not replace " + m_path + ": " + ec.message());
}

void NotificationStandIn::CancelAllScheduledNotifications() {
    m_scheduled.clear();
    Save();
}

void NotificationStandIn::RegisterNotificationChannel(const NotificationChannel& channel) {
    // Registering a known id again replaces that channel and moves it to the end, so ids stay
    // unique.
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    m_channels.push_back(channel);
    Save();
}

int NotificationStandIn::SendNotification(ScheduledNotification notification) {
    // Any id set by the caller is overwritten.
    notification.id = m_nextId++;
    m_scheduled.push_back(std::move(notification));
    Save();
    return m_scheduled.back().id;
}

void NotificationStandIn::ResetForTests() {
    // With the path cleared and no Save call, the reset leaves the file on disk as it was.
    m_path.clear();
    m_scheduled.clear();
    m_displayed.clear();
    m_channels.clear();
    m_launchedFrom.reset();
    m_nextId = 1;
}

} // namespace Velmora::Engine
