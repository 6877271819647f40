#pragma once

namespace Velmora::UI {

class UIView;

// What opens the out-of-lives popup. The lives screens implement it and register themselves; until one is
// registered the common view builder has no popup to open.
class ILivesEmptyViewOpener {
public:
    virtual ~ILivesEmptyViewOpener() = default;
    virtual UIView* CreateOutOfLivesView() = 0;

    static void Register(ILivesEmptyViewOpener* opener) { s_Opener = opener; }
    static void Unregister(ILivesEmptyViewOpener* opener) {
        if (s_Opener == opener) s_Opener = nullptr;
    }
    static ILivesEmptyViewOpener* Registered() { return s_Opener; }

private:
    static inline ILivesEmptyViewOpener* s_Opener = nullptr;
};

} // namespace Velmora::UI
