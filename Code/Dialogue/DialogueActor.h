#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Graphics/DialoguePortraitArt.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Dialogue {

// One speaker of the conversations: an authoring name and the portraits it can show. Its portraits are
// drawn by code from the actor's look and each expression's face.
class DialogueActor {
public:
    static constexpr const char* TYPE = "DialogueActor";

    struct ActorExpression {
        std::string ExpressionName;
        std::shared_ptr<Engine::UI::UiSprite> ExpressionSprite;
    };

    const std::string& Name() const { return m_ActorName; }
    const std::vector<ActorExpression>& Expressions() const { return m_Expressions; }
    // The expression at index, or null when the index lies outside the actor's expressions.
    const ActorExpression* Expression(int index) const;

    // The packaged actor at path, read once and shared; null (with an error line) when missing or unreadable.
    static std::shared_ptr<DialogueActor> Load(std::string_view path);
    // Throws Data::ConfigException on a member of the wrong kind.
    static std::shared_ptr<DialogueActor> FromJson(const nlohmann::json& object, std::string_view file);

    std::string m_ActorName = "name";
    std::vector<ActorExpression> m_Expressions;
    Graphics::DialoguePortraitArt::Look m_Look;
};

} // namespace Velmora::Dialogue
