/*
 * Reports the start of a level session. No results exist yet, so the model builds on the plain
 * LevelEventModel, and the record holds the common fields, level identity, booster flags and
 * helping-hand tier.
 */
#pragma once
#include <string>

#include "Code/Service/Analytics/AnalyticsEvent.h"
#include "Code/Service/Analytics/AnalyticsEventName.h"
#include "Code/Service/Analytics/AnalyticsWire.h"
#include "Code/Service/Analytics/LevelEventModel.h"

namespace Velmora::Services {

class LevelStartedEventModel : public LevelEventModel {
public:
    using LevelEventModel::LevelEventModel;
    LevelStartedEventModel() = default;
    // A base class's copy constructor is not inherited through using, so this one is needed to
    // build the event model from a finished LevelEventModel.
    explicit LevelStartedEventModel(const LevelEventModel& level) : LevelEventModel(level) {}
};

// "level_started": A level session has been loaded.
class LevelStartedEvent : public AnalyticsEvent<LevelStartedEventModel> {
public:
    using EventModel = LevelStartedEventModel;
    std::string EventName() const override { return AnalyticsEventNameText(AnalyticsEventName::level_started); }
    void LogEvent(const EventModel& m) override {
        Engine::AnalyticsRecord r = AnalyticsWire::WithCommon(EventName(), m);
        m.AppendLevelIdentity(r);
        m.AppendBoosterFlags(r);
        r.Integer("helping_hand_tier", m.HelpingHandTier);
        AnalyticsWire::Send(r);
    }
};

} // namespace Velmora::Services
