/*
 * Receives the outcome of starting the ads SDK: completion without data, or an error kind with a
 * message text.
 */
#pragma once
#include <string>

#include "Engine/Platform/Services/AdsTypes.h"

namespace Velmora::Engine {

class IAdsInitializationListener {
public:
    virtual ~IAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

} // namespace Velmora::Engine
