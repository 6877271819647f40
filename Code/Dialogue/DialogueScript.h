#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Dialogue/DialogueActor.h"
#include "Engine/Math/Color.h"

namespace Velmora::Dialogue {

// A conversation: its frames in playing order, each a speaker, an expression and a line.
class DialogueScript {
public:
    static constexpr const char* TYPE = "DialogueScript";

    struct DialogueFrame {
        std::shared_ptr<DialogueActor> m_Actor;
        std::string m_Message;
        int m_ActorExpressionIndex = 0;
        Engine::Color m_TextColor = Engine::Color::Black();

        const std::shared_ptr<DialogueActor>& Actor() const { return m_Actor; }
        const std::string& Message() const { return m_Message; }
        Engine::Color TextColor() const { return m_TextColor; }
        // The speaker's expression at the frame's index; null without a speaker or with an index outside its
        // expressions (the portrait is then hidden).
        const DialogueActor::ActorExpression* ActorExpression() const {
            return m_Actor ? m_Actor->Expression(m_ActorExpressionIndex) : nullptr;
        }
    };

    const std::vector<DialogueFrame>& Frames() const { return m_Frames; }

    // The packaged script at path; null (with an error line) when missing or unreadable. Actors are loaded by
    // the paths the frames name; a frame whose speaker cannot be read, or whose expression index lies outside
    // its speaker's expressions, is reported here and shows no portrait.
    static std::shared_ptr<DialogueScript> Load(std::string_view path);
    static std::shared_ptr<DialogueScript> FromJson(const nlohmann::json& object, std::string_view file);

    std::vector<DialogueFrame> m_Frames;
};

} // namespace Velmora::Dialogue
