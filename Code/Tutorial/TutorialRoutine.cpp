/*
 * Carries what tutorial routines share: the saved completion state, a single stage that one
 * routine holds at a time, and the reading of authored fields from JSON. The values a routine
 * already has act as defaults, and ReadAuthoredFields overwrites just those the entry names.
 */
#include "Code/Tutorial/TutorialRoutine.h"

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Game::Tutorial {

using Config::ConfigJson;

const TutorialRoutine*& TutorialRoutine::StageHolder() {
    static const TutorialRoutine* holder = nullptr;
    return holder;
}

Engine::Coroutine TutorialRoutine::TakeStage() {
    while (StageHolder() && StageHolder() != this) co_await Engine::NextFrame{};
    // No suspension lies between the last check and this assignment, so routines resumed on one
    // thread cannot both take a free stage. A routine that already holds it gets here without
    // waiting.
    StageHolder() = this;
}

// Either record is enough: with completed at 0 and invoked at 1 this is still true, so
// SetCompleted(false) alone does not undo it.
bool TutorialRoutine::Completed() const {
    const std::string id = Identifier();
    return Engine::Prefs::GetInt(id + COMPLETED_SUFFIX, 0) > 0 || Engine::Prefs::GetInt(id + INVOKED_SUFFIX, 0) > 0;
}

void TutorialRoutine::SetCompleted(bool completed) {
    Engine::Prefs::SetInt(Identifier() + COMPLETED_SUFFIX, completed ? 1 : 0);
    // The record is written before the listeners and OnComplete run, so they already find
    // Completed() true.
    if (!completed) return;
    if (!OnRoutineCompleted.Empty()) OnRoutineCompleted.Raise();
    OnComplete();
}

Engine::Vector3 TutorialRoutine::ReadVector(const nlohmann::json& entry, std::string_view key, Engine::Vector3 fallback,
                                            std::string_view file, std::string_view where) {
    const nlohmann::json* list = Config::ConfigAsset::Array(entry, key, file, where);
    if (!list) return fallback;
    if (list->size() < 2 || list->size() > 3)
        ConfigJson::Fail(file, ConfigJson::Path(where, key), "expected 2 or 3 numbers");
    // With two numbers in the list, z keeps a new vector's value, not the fallback's.
    Engine::Vector3 v;
    float* axes[] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& n = (*list)[i];
        if (!n.is_number())
            ConfigJson::Fail(file, ConfigJson::Path(where, key, i), "expected a number, found " + ConfigJson::KindOf(n));
        const double d = n.get<double>();
        // The negated form also rejects NaN; both limits are exclusive, so 10000 itself fails.
        if (!(d > -1.0e4 && d < 1.0e4)) ConfigJson::Fail(file, ConfigJson::Path(where, key, i), "is out of range");
        *axes[i] = static_cast<float>(d);
    }
    return v;
}

void TutorialRoutine::ReadAuthoredFields(const nlohmann::json& entry, std::string_view file, std::string_view where) {
    if (ConfigJson::Find(entry, "m_RoutineEnabled"))
        m_RoutineEnabled = ConfigJson::Bool(entry, "m_RoutineEnabled", file, where);
    if (ConfigJson::Find(entry, "m_DialogueText")) m_DialogueText = ConfigJson::Text(entry, "m_DialogueText", file, where);
    // The numbers must match the enum's own values because the result is cast: "BotMiddle" becomes
    // 7.
    if (ConfigJson::Find(entry, "m_DialoguePosition"))
        m_DialoguePosition = static_cast<DialoguePosition>(ConfigJson::EnumByNameOrNumber(
            entry, "m_DialoguePosition",
            {{"TopLeft", 0}, {"TopMiddle", 1}, {"TopRight", 2}, {"MidLeft", 3}, {"MidMiddle", 4}, {"MidRight", 5},
             {"BotLeft", 6}, {"BotMiddle", 7}, {"BotRight", 8}},
            "DialoguePosition", file, where));
    m_PointerOffset = ReadVector(entry, "m_PointerOffset", m_PointerOffset, file, where);
    if (ConfigJson::Find(entry, "m_DismissalDelay")) {
        m_DismissalDelay = Config::ConfigAsset::Float(entry, "m_DismissalDelay", m_DismissalDelay, file, where);
        if (m_DismissalDelay < 0 || m_DismissalDelay > 60)
            ConfigJson::Fail(file, ConfigJson::Path(where, "m_DismissalDelay"), "is out of the range 0...60");
    }
}

} // namespace Velmora::Game::Tutorial
