/*
 * Reads a conversation's frames from JSON in list order. Load passes the file through the config
 * loader to FromJson, which fills a frame from the members present, leaves defaults for absent
 * ones and resolves the speaker through DialogueActor::Load. A frame with a malformed colour, an
 * unreadable speaker or an expression index out of range is logged but still added, so its line is
 * not lost.
 */
#include "Code/Dialogue/DialogueScript.h"

#include <algorithm>

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Dialogue {

using Config::ConfigJson;

std::shared_ptr<DialogueScript> DialogueScript::FromJson(const nlohmann::json& object, std::string_view file) {
    auto script = std::make_shared<DialogueScript>();
    const nlohmann::json* list = Config::ConfigAsset::Array(object, "m_Frames", file, "");
    // No list means an empty script, returned before the no-frames warning below.
    if (!list) return script;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = ConfigJson::Path("", "m_Frames", i);
        ConfigJson::RequireObject(entry, file, where);
        DialogueFrame frame;
        if (ConfigJson::Find(entry, "m_Message")) frame.m_Message = ConfigJson::Text(entry, "m_Message", file, where);
        if (ConfigJson::Find(entry, "m_ActorExpressionIndex"))
            frame.m_ActorExpressionIndex = ConfigJson::Int32(entry, "m_ActorExpressionIndex", file, where);
        if (const nlohmann::json* color = ConfigJson::Find(entry, "m_TextColor")) {
            // The size is checked before the four elements are read; whole numbers pass too, as
            // is_number takes integers and floats.
            if (color->is_array() && color->size() == 4 && std::all_of(color->begin(), color->end(), [](const auto& v) {
                    return v.is_number();
                }))
                frame.m_TextColor = {(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                                     (*color)[3].get<float>()};
            else
                Engine::Log::Error("[DialogueScript] " + std::string(file) + ": " + where +
                                   ".m_TextColor is not four numbers; black is used");
        }
        if (ConfigJson::Find(entry, "m_Actor")) {
            const std::string actorPath = ConfigJson::Text(entry, "m_Actor", file, where);
            frame.m_Actor = DialogueActor::Load(actorPath);
        }
        // Runs after both the index and the speaker are set. With three expressions the valid
        // indexes are 0 to 2, so 3 is reported; a null speaker is skipped because a failed load
        // has already logged its error.
        if (frame.m_Actor && !frame.ActorExpression())
            Engine::Log::Error("[DialogueScript] " + std::string(file) + ": " + where + " asks for expression " +
                               std::to_string(frame.m_ActorExpressionIndex) + " of actor '" + frame.m_Actor->Name() +
                               "', which has " + std::to_string(frame.m_Actor->Expressions().size()) +
                               "; its portrait is hidden");
        script->m_Frames.push_back(std::move(frame));
    }
    if (script->m_Frames.empty()) Engine::Log::Warning("[DialogueScript] " + std::string(file) + " has no frames");
    return script;
}

std::shared_ptr<DialogueScript> DialogueScript::Load(std::string_view path) {
    auto script = Config::ConfigAsset::LoadOrNone<DialogueScript>(path, TYPE, "[DialogueScript] ", &FromJson);
    // No cache is kept here, but the actors its frames share come from the actor cache.
    if (!script) Engine::Log::Error("[DialogueScript] no script could be read at '" + std::string(path) + "'");
    return script;
}

} // namespace Velmora::Dialogue
