#pragma once
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Kinds/CardKindOf.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

template <class Self, class Model, class RendererT>
RendererT* CardKindOf<Self, Model, RendererT>::Renderer() const {
    if (!m_Renderer) m_Renderer.Reset(this->Owner().template GetComponentInChildren<RendererT>(true));
    return m_Renderer.Get();
}

template <class Self, class Model, class RendererT>
Rendering::CardEntityRenderer* CardKindOf<Self, Model, RendererT>::CardRenderer() const {
    return Renderer();
}

template <class Self, class Model, class RendererT>
void CardKindOf<Self, Model, RendererT>::InstallBehaviour(Card::CardBehaviour& behaviour) {
    behaviour.Install<Self>(static_cast<Self&>(*this));
}

template <class Self, class Model, class RendererT>
void CardKindOf<Self, Model, RendererT>::UninstallBehaviour(Card::CardBehaviour& behaviour) {
    behaviour.Uninstall<Self>(static_cast<Self&>(*this));
}

template <class Self, class Model, class RendererT>
void CardKindOf<Self, Model, RendererT>::ReinstallBehaviour(Card::CardBehaviour& behaviour) {
    behaviour.Reinstall<Self>(static_cast<Self&>(*this));
}

} // namespace Velmora::Game
