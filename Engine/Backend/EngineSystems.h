#pragma once

namespace Velmora::Engine {

// The engine's systems for one run, installed in order: the preferences store, HTTP polling and the store's
// retried writes, rendering, animation, pointer physics and audio (silent when headless). The destructor
// unloads every scene and shuts them down again, closing the preferences store last, so a run that ends
// early leaves no journal behind.
class EngineSystems {
public:
    explicit EngineSystems(bool headless);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;
};

} // namespace Velmora::Engine
