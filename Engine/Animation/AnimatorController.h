#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Animation/AnimationClip.h"

namespace Velmora::Engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less };

// A transition's condition on a parameter: a bool or trigger that is set (If) or clear (IfNot), or a number
// above or below a threshold.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Leaves a state (or any state, with an empty `from`) when every condition holds and, with an exit time, once
// the state's normalised time has reached it. Entering the target state starts it from its beginning.
struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<AnimationClip> clip; // may be null: an empty state of zero length
    float speed = 1.0f;
};

struct AnimatorLayerDef {
    std::string name = "Base Layer";
    std::string defaultState; // first state when empty
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
};

// The shared definition of a state machine: parameters and layers of states with clips and transitions.
class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    // Builders.
    AnimatorLayerDef& AddLayer(std::string name);
    AnimatorLayerDef& Layer(size_t i);
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);

    // {"parameters":[{"name","type":"bool|trigger|float|int","default"}],
    //  "clips":{"id": clip...}, "layers":[{"name","default","states":[{"name","clip":"id" or {clip},"speed"}],
    //  "transitions":[{"from","to","conditions":[{"parameter","mode":"if|ifnot|greater|less","threshold"}],
    //  "exitTime"}]}]}. Null (with an "[Animator]" warning) when malformed.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json);
};

// Stable 32-bit hash of a state name ("State") or full path ("Layer.State"): CRC-32 of the UTF-8 bytes.
std::int32_t AnimatorStringToHash(const std::string& text);

} // namespace Velmora::Engine
