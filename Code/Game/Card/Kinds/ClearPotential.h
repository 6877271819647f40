#pragma once
#include <string>

#include "Code/Game/Card/CardEntity.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

// The top half of the clear rule for a top of kind K: the candidate answers when it has a rule for K;
// otherwise the refusal is logged (information) and the answer is no.
template <class K>
bool ValidateClearPotentialOf(const K& top, CardEntity& candidate) {
    if (auto* validator = dynamic_cast<CardEntity::IClearableValidator<K>*>(&candidate)) return validator->Clearable(top);
    Engine::Log::Info("<color=yellow>" + top.Owner().Name() + " can't validate clear potential with " +
                      candidate.Owner().Name() + "</color>");
    return false;
}

} // namespace Velmora::Game
