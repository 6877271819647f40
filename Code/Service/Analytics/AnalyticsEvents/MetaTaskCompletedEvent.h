/*
 * Reports a bought restoration task together with its area, its price and the tokens left. The
 * caller supplies all of these when building the model; the common fields are added by
 * AnalyticsManager::LogEvent before the event copies everything into a record and sends it.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"

namespace Velmora::Services {

class MetaTaskCompletedEventModel : public AnalyticsEventModel {
public:
    std::string AreaID, AreaName, TaskID, TaskName;
    int TaskCost = 0;
    int NewTokenBalance = 0; // the restoration-token balance when the model is built

    MetaTaskCompletedEventModel() = default;
    // The texts are taken by value and moved into the members, so a caller can hand over
    // temporaries without a further copy.
    MetaTaskCompletedEventModel(std::string areaId, std::string areaName, std::string taskId, std::string taskName,
                                int taskCost, int newTokenBalance)
        : AreaID(std::move(areaId)), AreaName(std::move(areaName)), TaskID(std::move(taskId)),
          TaskName(std::move(taskName)), TaskCost(taskCost), NewTokenBalance(newTokenBalance) {}
    // Leaves out both ids. User level 3, area Garden, task Fence, cost 2 and balance 5 give
    // "[UserLevel: 3] [Area: Garden, Completed: Fence, Cost: 2, Balance: 5]".
    std::string ToString() const override {
        return AnalyticsText::Format("[UserLevel: {0}] [Area: {1}, Completed: {2}, Cost: {3}, Balance: {4}]",
                                     {std::to_string(UserLevel), AreaName, TaskName, std::to_string(TaskCost),
                                      std::to_string(NewTokenBalance)});
    }
};

// "meta_task_completed": A restoration task was bought.
class MetaTaskCompletedEvent : public AnalyticsEvent<MetaTaskCompletedEventModel> {
public:
    using EventModel = MetaTaskCompletedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::meta_task_completed); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        r.Text("meta_area_id", m.AreaID);
        r.Text("meta_task_id", m.TaskID);
        r.Text("meta_area_name", m.AreaName);
        r.Text("meta_task_name", m.TaskName);
        r.Integer("amount", m.TaskCost);
        // Shares its key with the level_completed event, so both report the token balance under
        // one name.
        r.Integer("new_toolbox_amount", m.NewTokenBalance);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
