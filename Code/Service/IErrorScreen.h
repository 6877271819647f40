#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Velmora::Services {

// What the services open when one of them fails to start in a way the player (or a tester) should see:
// the views' error screen, which registers itself here. With nothing registered nothing is shown and
// nothing waits; the caller's own log line stands alone.
class IErrorScreen {
public:
    virtual ~IErrorScreen() = default;
    // Opens the screen with a title and a detail; returns a test that is true while it is open, or null
    // when nothing could be opened.
    virtual std::function<bool()> Open(const std::string& title, const std::string& detail) = 0;

    static IErrorScreen& Current();
    static void SetCurrent(std::unique_ptr<IErrorScreen> screen);
};

} // namespace Velmora::Services
