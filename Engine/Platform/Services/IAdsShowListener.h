/*
 * Receives the course of showing an ad, with the placement named in each callback; a completion
 * also carries a state, so a skipped video can be told from a finished one.
 */
#pragma once
#include <string>

#include "Engine/Platform/Services/AdsTypes.h"

namespace Velmora::Engine {

class IAdsShowListener {
public:
    virtual ~IAdsShowListener() = default;
    virtual void OnAdShowFailure(const std::string& placement, AdsShowError error, const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& placement) = 0;
    virtual void OnAdShowClick(const std::string& placement) = 0;
    virtual void OnAdShowComplete(const std::string& placement, AdsShowCompletionState state) = 0;
};

} // namespace Velmora::Engine
