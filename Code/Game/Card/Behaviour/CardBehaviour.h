#pragma once
#include <functional>

#include "Code/Game/Card/Behaviour/ICardInstallListener.h"
#include "Code/Game/Card/Behaviour/ICardReinstallListener.h"
#include "Code/Game/Card/Behaviour/ICardUninstallListener.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::Game::Card {

// A pluggable part of a card's life (a face-down state, a random face, a rope, a moving rank): a
// component on its own scene object under the card, listed in the card's behaviour list. Each card
// kind installs it typed with its own kind, so a behaviour reacts per kind through the listener
// interfaces it implements. A behaviour taken off a card during play is deactivated, never
// destroyed, so that undo can put the same object back.
class CardBehaviour : public Engine::Component {
public:
    // The card the behaviour is installed on; before installation, the nearest card among its own
    // object and its parents (found once and kept).
    CardEntity* Target();

    // 1. remembers the card; 2. OnPrepareBehaviour(card); 3. the install listener for T on the
    // behaviour's object, when there is one.
    template <class T>
    void Install(T& card) {
        SetTarget(card);
        OnPrepareBehaviour(card);
        if (auto* listener = Owner().template GetComponent<ICardInstallListener<T>>()) listener->Install(card);
    }
    // The reinstall listener for T (OnPrepareBehaviour is not run again). A behaviour changes what
    // happens through OnReinstall.
    template <class T>
    void Reinstall(T& card) {
        OnReinstall(card, [this, &card] {
            if (auto* listener = Owner().template GetComponent<ICardReinstallListener<T>>()) listener->Reinstall(card);
        });
    }
    // The uninstall listener for T; a behaviour changes what happens through OnUninstall.
    template <class T>
    void Uninstall(T& card) {
        OnUninstall(card, [this, &card] {
            if (auto* listener = Owner().template GetComponent<ICardUninstallListener<T>>()) listener->Uninstall(card);
        });
    }

protected:
    virtual void OnPrepareBehaviour(CardEntity& /*target*/) {}
    // `listeners` runs the typed listener step; the base runs it, an override may replace it.
    virtual void OnReinstall(CardEntity& /*card*/, const std::function<void()>& listeners) { listeners(); }
    virtual void OnUninstall(CardEntity& /*card*/, const std::function<void()>& listeners) { listeners(); }

private:
    void SetTarget(CardEntity& card);
    Engine::Handle<CardEntity> m_Target;
};

} // namespace Velmora::Game::Card
