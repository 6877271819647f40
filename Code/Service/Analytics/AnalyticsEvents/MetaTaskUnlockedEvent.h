/*
 * Reports a restoration task that has become available. It uses the same area, task and price keys
 * as the event for a bought task, but has no token balance, since nothing is paid at this point.
 * The caller fills the task data, the manager the common fields, and LogEvent joins them in one
 * record.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

class MetaTaskUnlockedEventModel : public AnalyticsEventModel {
public:
    std::string AreaID, AreaName, TaskID, TaskName; // the current area and the task that became available
    int TaskCost = 0;

    MetaTaskUnlockedEventModel() = default;
    MetaTaskUnlockedEventModel(std::string areaId, std::string areaName, std::string taskId, std::string taskName,
                               int taskCost)
        : AreaID(std::move(areaId)), AreaName(std::move(areaName)), TaskID(std::move(taskId)),
          TaskName(std::move(taskName)), TaskCost(taskCost) {}
    // UserLevel is meaningful here only after AnalyticsManager::LogEvent has filled it, which it
    // does before it asks for this text.
    std::string ToString() const override {
        return AnalyticsText::Format("[UserLevel: {0}] [Area: {1}, Unlocked: {2}, Cost: {3}]",
                                     {std::to_string(UserLevel), AreaName, TaskName, std::to_string(TaskCost)});
    }
};

// "meta_task_added": A restoration task became available through a bought task.
class MetaTaskUnlockedEvent : public AnalyticsEvent<MetaTaskUnlockedEventModel> {
public:
    using EventModel = MetaTaskUnlockedEventModel;
    // The name on the wire says "added", while the class and the debug text say "unlocked"; search
    // reports for the former.
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::meta_task_added); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("meta_area_id", m.AreaID);
        r.Text("meta_task_id", m.TaskID);
        r.Text("meta_area_name", m.AreaName);
        r.Text("meta_task_name", m.TaskName);
        r.Integer("amount", m.TaskCost);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
