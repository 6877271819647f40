/*
 * Computes the name hashes used to look up states and assembles controllers, either through
 * chained calls or from JSON. FromJson reads clips first, then parameters, then layers with their
 * states and transitions, since states refer to clips by id. Its helpers and the JSON library
 * report bad input by throwing; a single handler turns this into one warning and a null result, so
 * a half-built controller is never returned.
 */
#include "Engine/Animation/AnimatorController.h"

#include <array>
#include <nlohmann/json.hpp>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

// Standard reflected CRC-32 over the bytes of the text, returned as a signed value, so many hashes
// are negative: "123456789" gives 0xCBF43926, which is -873187034.
std::int32_t AnimatorStringToHash(const std::string& text) {
    // The table is built once, on the first call; each entry holds the effect of eight single-bit
    // steps, so the loop below handles a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : text) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu);
}

AnimatorLayerDef& AnimatorController::AddLayer(std::string name) {
    layers.push_back({});
    layers.back().name = std::move(name);
    return layers.back();
}

// Grows the list until the index exists: Layer(2) on an empty controller creates three default
// layers and returns the last.
AnimatorLayerDef& AnimatorController::Layer(size_t i) {
    while (layers.size() <= i) layers.push_back({});
    return layers[i];
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float def) {
    parameters.push_back({std::move(name), type, def});
    return *this;
}

namespace {
// Names must match exactly, case included. The exception ends up as the warning logged by
// FromJson.
AnimatorParameterType ParseType(const std::string& s) {
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    throw std::runtime_error("unknown parameter type \"" + s + "\"");
}
ConditionMode ParseMode(const std::string& s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifnot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    throw std::runtime_error("unknown condition mode \"" + s + "\"");
}
} // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j) {
    try {
        if (!j.is_object()) throw std::runtime_error("not an object");
        auto ctl = std::make_shared<AnimatorController>();
        std::map<std::string, std::shared_ptr<AnimationClip>> clips;
        if (auto it = j.find("clips"); it != j.end())
            for (auto& [id, cj] : it->items()) {
                auto clip = AnimationClip::FromJson(cj);
                if (!clip) throw std::runtime_error("clip \"" + id + "\"");
                // States that name the same id share this one clip object.
                clips[id] = clip;
            }
        // A missing type means bool. Defaults may be booleans or numbers and are stored as floats,
        // so true becomes 1; an absent default is 0.
        for (auto& p : j.value("parameters", nlohmann::json::array()))
            ctl->AddParameter(p.at("name").get<std::string>(), ParseType(p.value("type", std::string("bool"))),
                              p.contains("default") ? (p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f)
                                                                                 : p["default"].get<float>())
                                                    : 0.0f);
        // Fields read with at() are required and throw when absent, while those read with value()
        // fall back to the default given.
        for (auto& lj : j.at("layers")) {
            AnimatorLayerDef& layer = ctl->AddLayer(lj.value("name", std::string("Base Layer")));
            layer.defaultState = lj.value("default", std::string());
            for (auto& sj : lj.at("states")) {
                AnimatorStateDef s;
                s.name = sj.at("name").get<std::string>();
                s.speed = sj.value("speed", 1.0f);
                // A clip is either a string id from the "clips" table or a whole clip written in
                // place. Without the field the state keeps no clip, and Animator then treats it as
                // already finished for exit times.
                if (auto c = sj.find("clip"); c != sj.end()) {
                    if (c->is_string()) {
                        auto found = clips.find(c->get<std::string>());
                        if (found == clips.end()) throw std::runtime_error("unknown clip \"" + c->get<std::string>() + "\"");
                        s.clip = found->second;
                    } else {
                        s.clip = AnimationClip::FromJson(*c);
                        if (!s.clip) throw std::runtime_error("state \"" + s.name + "\" clip");
                    }
                }
                layer.states.push_back(std::move(s));
            }
            for (auto& tj : lj.value("transitions", nlohmann::json::array())) {
                AnimatorTransition t;
                // An empty "from" lets the transition start from any state except its own target,
                // as Animator::TryTransitions applies it.
                t.from = tj.value("from", std::string());
                t.to = tj.at("to").get<std::string>();
                // Null counts as absent, so the transition does not wait. With exitTime 0.9 on a 2
                // s clip it is held back until 1.8 s have played.
                if (tj.contains("exitTime") && !tj["exitTime"].is_null()) {
                    t.hasExitTime = true;
                    t.exitTime = tj["exitTime"].get<float>();
                }
                // A condition that names only its parameter gets mode "if" and holds when the
                // value is not 0. Without conditions, only the exit time can hold the transition
                // back.
                for (auto& cj : tj.value("conditions", nlohmann::json::array()))
                    t.conditions.push_back({cj.at("parameter").get<std::string>(),
                                            ParseMode(cj.value("mode", std::string("if"))), cj.value("threshold", 0.0f)});
                layer.transitions.push_back(std::move(t));
            }
        }
        return ctl;
    } catch (const std::exception& e) {
        Log::Warning(std::string("[Animator] malformed controller: ") + e.what());
        return nullptr;
    }
}

} // namespace Velmora::Engine
