#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// The overlay shown while a store purchase waits for the store's answer: a dim that swallows every tap and
// a turning ring. Its opener keeps a handle and closes it when the answer comes.
class WaitView : public UIView {
public:
    static WaitView* Create();
    static WaitView* BuildTemplate(Engine::SceneObject& root);
};

} // namespace Velmora::UI
