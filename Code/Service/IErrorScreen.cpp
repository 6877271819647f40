/*
 * Keeps the one registered error screen and hands it to the services. Until one is registered, or
 * after a null one is set, Current gives a stand-by whose Open shows nothing.
 */
#include "Code/Service/IErrorScreen.h"

namespace Velmora::Services {
namespace {

class NoErrorScreen : public IErrorScreen {
public:
    // An empty function is the "null" answer; callers must test it before calling, as calling it
    // throws.
    std::function<bool()> Open(const std::string&, const std::string&) override { return {}; }
};

std::unique_ptr<IErrorScreen>& Registered() {
    static std::unique_ptr<IErrorScreen> screen;
    return screen;
}

} // namespace

IErrorScreen& IErrorScreen::Current() {
    static NoErrorScreen none;
    if (auto& screen = Registered()) return *screen;
    return none;
}

void IErrorScreen::SetCurrent(std::unique_ptr<IErrorScreen> screen) { Registered() = std::move(screen); }

} // namespace Velmora::Services
