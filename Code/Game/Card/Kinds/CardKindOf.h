#pragma once
#include "Code/Game/Card/CardEntity.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

// What every card kind has in the same form, written once: its own renderer (found under the card and
// kept by handle), which is also its card renderer, and the behaviour hooks dispatched to the kind's
// own class. Self is the kind, Model its record class, RendererT its renderer class. The definitions are
// in CardKindOf.inl; each kind's source includes it and instantiates its base there.
template <class Self, class Model, class RendererT>
class CardKindOf : public CardEntityOf<Model> {
public:
    Rendering::CardEntityRenderer* CardRenderer() const override;
    RendererT* Renderer() const;
    void InstallBehaviour(Card::CardBehaviour& behaviour) override;
    void UninstallBehaviour(Card::CardBehaviour& behaviour) override;
    void ReinstallBehaviour(Card::CardBehaviour& behaviour) override;

private:
    mutable Engine::Handle<RendererT> m_Renderer;
};

} // namespace Velmora::Game
