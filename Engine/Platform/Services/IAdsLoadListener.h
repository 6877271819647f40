/*
 * Receives the outcome of loading an ad, each callback naming the placement so one listener can
 * serve several.
 */
#pragma once
#include <string>

#include "Engine/Platform/Services/AdsTypes.h"

namespace Velmora::Engine {

class IAdsLoadListener {
public:
    virtual ~IAdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, AdsLoadError error, const std::string& message) = 0;
};

} // namespace Velmora::Engine
