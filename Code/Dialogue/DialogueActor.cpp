/*
 * Turns an actor's JSON into a name, a look and a list of expressions with portraits. Load looks
 * in a path cache first and otherwise has the config loader call FromJson. FromJson settles the
 * look before it reads the expressions, because each portrait is bound to the look as it stands
 * then. Malformed colours and unknown styles or face names are logged and replaced by a default,
 * so the rest of the actor survives.
 */
#include "Code/Dialogue/DialogueActor.h"

#include <map>

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Engine/Log/Log.h"

namespace Velmora::Dialogue {

using Config::ConfigJson;
using Art = Graphics::DialoguePortraitArt;

namespace {
// A portrait is painted when it is first shown: an actor's faces that a conversation never shows cost nothing.
std::shared_ptr<Engine::UI::UiSprite> PortraitOf(const Art::Look& look, Art::Face face) {
    // look and face are captured by value because painting may happen long after FromJson has
    // returned.
    return Engine::UI::UiSprite::Painted(Art::SIZE, Art::SIZE, [look, face] {
        const Engine::Image image = Art::Paint(look, face);
        const std::uint8_t* bytes = image.Bytes();
        // Four bytes a pixel; the cast comes first so that the product is computed in size_t.
        return std::vector<std::uint8_t>(bytes, bytes + static_cast<size_t>(image.Width()) * image.Height() * 4);
    });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB"; anything else keeps the fallback, with an error line.
Engine::Color ColorOf(const nlohmann::json& look, const char* key, Engine::Color fallback, std::string_view file) {
    const nlohmann::json* value = ConfigJson::Find(look, key);
    if (!value) return fallback;
    // A value that is not a string becomes empty text and so fails the length check like a
    // malformed colour.
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    int rgb[3] = {0, 0, 0};
    bool ok = text.size() == 7 && text[0] == '#';
    for (int i = 0; ok && i < 3; ++i) {
        // For #1A2B3C the first pass reads '1' and 'A': 1 * 16 + 10 = 26. A bad digit gives -1,
        // which clears ok and ends the loop.
        const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        ok = hi >= 0 && lo >= 0;
        rgb[i] = hi * 16 + lo;
    }
    if (!ok) {
        Engine::Log::Error("[DialogueActor] " + std::string(file) + ": m_Look." + key +
                           " is not a colour of the form #RRGGBB; the default colour is used");
        return fallback;
    }
    return Engine::Color::RGBA8(rgb[0], rgb[1], rgb[2]);
}
} // namespace

const DialogueActor::ActorExpression* DialogueActor::Expression(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Expressions.size())) return nullptr;
    return &m_Expressions[static_cast<size_t>(index)];
}

std::shared_ptr<DialogueActor> DialogueActor::FromJson(const nlohmann::json& object, std::string_view file) {
    auto actor = std::make_shared<DialogueActor>();
    if (ConfigJson::Find(object, "m_ActorName")) actor->m_ActorName = ConfigJson::Text(object, "m_ActorName", file, "");
    if (const nlohmann::json* look = ConfigJson::Find(object, "m_Look")) {
        ConfigJson::RequireObject(*look, file, "m_Look");
        Art::Look& l = actor->m_Look;
        // The current value is passed as the fallback, so a missing or malformed key leaves the
        // default colour.
        l.Skin = ColorOf(*look, "skin", l.Skin, file);
        l.HairColor = ColorOf(*look, "hair", l.HairColor, file);
        l.Outfit = ColorOf(*look, "outfit", l.Outfit, file);
        l.Backdrop = ColorOf(*look, "backdrop", l.Backdrop, file);
        if (ConfigJson::Find(*look, "style")) {
            const std::string style = ConfigJson::Text(*look, "style", file, "m_Look");
            if (auto hair = Art::HairNamed(style)) l.HairStyle = *hair;
            else Engine::Log::Error("[DialogueActor] " + std::string(file) + ": unknown hair style '" + style + "'");
        }
    }
    if (const nlohmann::json* list = Config::ConfigAsset::Array(object, "m_Expressions", file, "")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& entry = (*list)[i];
            const std::string where = ConfigJson::Path("", "m_Expressions", i);
            ConfigJson::RequireObject(entry, file, where);
            ActorExpression expression;
            if (ConfigJson::Find(entry, "ExpressionName"))
                expression.ExpressionName = ConfigJson::Text(entry, "ExpressionName", file, where);
            const std::string faceName = ConfigJson::Text(entry, "ExpressionSprite", file, where);
            auto face = Art::FaceNamed(faceName);
            if (!face) {
                Engine::Log::Error("[DialogueActor] " + std::string(file) + ": " + where + " names no portrait '" +
                                   faceName + "'; the neutral face is drawn");
                // The entry is kept with a substitute face, since frames pick expressions by index
                // and dropping one would shift those after it.
                face = Art::Face::Neutral;
            }
            expression.ExpressionSprite = PortraitOf(actor->m_Look, *face);
            actor->m_Expressions.push_back(std::move(expression));
        }
    }
    return actor;
}

std::shared_ptr<DialogueActor> DialogueActor::Load(std::string_view path) {
    // std::less<> lets find take the string_view without building a string. Cached actors stay
    // alive as long as the map does.
    static std::map<std::string, std::shared_ptr<DialogueActor>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto actor = Config::ConfigAsset::LoadOrNone<DialogueActor>(path, TYPE, "[DialogueActor] ", &FromJson);
    // A failure is not cached, so a later call for the same path tries the load again.
    if (!actor) Engine::Log::Error("[DialogueActor] no actor could be read at '" + std::string(path) + "'");
    else cache.emplace(std::string(path), actor);
    return actor;
}

} // namespace Velmora::Dialogue
