#include "Code/UI/Views/TransitionCurtainAdapter.h"

#include "Code/UI/Views/TransitionView.h"

namespace Velmora::UI {

TransitionCurtainAdapter* TransitionCurtainAdapter::Open(Routine* awaited) {
    TransitionView* view = TransitionView::Create(awaited);
    if (!view) return nullptr;
    auto* adapter = view->Owner().AddComponent<TransitionCurtainAdapter>();
    Engine::Handle<TransitionCurtainAdapter> self(adapter);
    view->OnObscured = [self] {
        if (self && self->OnObscured) self->OnObscured();
    };
    view->OnBeforeFadeOut = [self] {
        if (self && self->OnBeforeFadeOut) self->OnBeforeFadeOut();
    };
    // The adapter lives on the view's object, which goes away with the view: keep the callback by value.
    view->OnClose().Add([self](UIView*) {
        if (!self) return;
        self->m_Closed = true;
        if (auto onClose = self->OnClose) onClose();
    });
    return adapter;
}

} // namespace Velmora::UI
