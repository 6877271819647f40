#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/CardClearOptions.h"
#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Data/Card/CardModel.h"
#include "Code/Data/Card/ClearSubject.h"
#include "Code/Game/Events/Undo/IUndoPerformer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/LayerMask.h"

namespace Velmora::Game::Events {
class CardBehaviourAdded;
class CardBehaviourRemoved;
} // namespace Velmora::Game::Events

namespace Velmora::Game::Card {
class RevealableBehaviour;
}

namespace Velmora::Rendering {
class CardEntityRenderer;
}

namespace Velmora::Game {

class CardEntityInput;

// The on-screen card: one scene object per card with this component, its renderer on a child object,
// the behaviours plugged into it and, while it may be tapped, an input component. Each card kind is
// a class derived from CardEntityOf<Record> whose record class is nested in it; kind differences are
// interfaces a kind implements, looked up at run time with dynamic_cast.
class CardEntity : public Engine::Component,
                   public Undo::IUndoPerformer<Events::CardBehaviourAdded>,
                   public Undo::IUndoPerformer<Events::CardBehaviourRemoved> {
public:
    // Physics layers: an obstructable card lies on the default layer; a card that is not lies on the
    // layer ray queries skip, so it is neither tested nor able to cover another card.
    static constexpr int LAYER_DEFAULT = Engine::LayerMask::DEFAULT;
    static constexpr int LAYER_IGNORE_RAYCAST = Engine::LayerMask::IGNORE_RAYCAST;

    // A kind that can lie on the cleared pile (rank, rank-shift, mega, suit, colour and wild cards, the
    // kinds ClearRules takes as a top). Whether a card may go onto the top is ClearRules' answer for
    // both cards' shown values, asked through DefaultClearBehaviour::Clearable.
    class IClearableCard {
    public:
        virtual ~IClearableCard() = default;
    };

    // The card's behaviours in the order added. Holds handles; a behaviour whose object has been
    // destroyed no longer counts.
    class BehaviourCollection {
    public:
        size_t Count() const;
        Card::CardBehaviour* operator[](size_t i) const { return m_Behaviours.at(i).Get(); }
        std::vector<Card::CardBehaviour*> All() const;

        void Add(Card::CardBehaviour& behaviour) { m_Behaviours.emplace_back(&behaviour); }
        // Takes it out of the list and deactivates its object (kept for undo).
        void Remove(Card::CardBehaviour& behaviour);
        template <class T>
        T* OfType() const {
            for (auto& h : m_Behaviours)
                if (auto* t = dynamic_cast<T*>(h.Get())) return t;
            return nullptr;
        }
        template <class T>
        bool Contains() const { return OfType<T>() != nullptr; }
        template <class T>
        bool Contains(T*& behaviour) const {
            behaviour = OfType<T>();
            return behaviour != nullptr;
        }
        // Removes the first T without calling the card's uninstall hook; nothing when there is none.
        template <class T>
        void Remove() {
            if (T* t = OfType<T>()) Remove(*t);
        }

    private:
        std::vector<Engine::Handle<Card::CardBehaviour>> m_Behaviours;
    };

    // Called by the board with the copied options just before a clear of this card runs.
    Engine::Event<CardClearOptions&> OnBeforeCleared;

    const Data::Card::CardModel* Model() const { return m_Model.get(); }
    // The record object itself, shared: the level editor edits it in place and saves this very object
    // into the level it edits.
    const std::shared_ptr<Data::Card::CardModel>& SharedModel() const { return m_Model; }
    // Stores the record (that object, not a copy) and hands it to the kind (OnCardModelProvided).
    void SetModel(std::shared_ptr<Data::Card::CardModel> model);
    // A copy of `model` (the level asset is never changed by play).
    void SetModel(const Data::Card::CardModel& model) { SetModel(model.Clone()); }

    // The card's renderer (the kind's own renderer class).
    virtual Rendering::CardEntityRenderer* CardRenderer() const = 0;
    int SortingLayer() const;
    void SetSortingLayer(int layer);
    int SortingPriority() const;
    // Also moves the card to z = -0.1 x order.
    void SetSortingPriority(int order);

    bool Obstructable() const { return m_Obstructable; }
    void SetObstructable(bool obstructable);

    BehaviourCollection& Behaviours() { return m_Behaviours; }
    const BehaviourCollection& Behaviours() const { return m_Behaviours; }
    // Random, FaceUp and TwoHitpoints add their behaviour (through the behaviour type table); any
    // other value adds nothing.
    void AddBehaviour(Data::Card::CardBehaviourType type);
    // Instantiates the behaviour template registered for T under the card and adds it. Throws when
    // no template is registered for T.
    template <class T>
    T* AddBehaviour() {
        T* behaviour = Engine::Templates::Instantiate<T>(&Owner(), true);
        if (!behaviour) throw std::runtime_error("no template registered for behaviour " + Engine::PrettyTypeName<T>());
        AddBehaviour(static_cast<Card::CardBehaviour&>(*behaviour));
        return behaviour;
    }
    // Activates the behaviour's object, installs it, puts a renderable behaviour under the renderer's
    // object, and appends it.
    void AddBehaviour(Card::CardBehaviour& behaviour);
    // Uninstalls it, then takes it out of the list (deactivated, kept).
    virtual void RemoveBehaviour(Card::CardBehaviour& behaviour);
    virtual void InstallBehaviour(Card::CardBehaviour& behaviour) = 0;
    virtual void UninstallBehaviour(Card::CardBehaviour& behaviour) = 0;
    virtual void ReinstallBehaviour(Card::CardBehaviour& behaviour) = 0;

    Engine::Vector3 ScaleTarget() const { return m_ScaleOrigin; }

    bool Revealable() const;
    bool Revealable(Card::RevealableBehaviour*& revealable) const;

    // Adds an input component (once) and makes the card obstructable; returns the input.
    CardEntityInput* EnableInput();
    // Destroys the input component when there is one.
    void DisableInput();
    CardEntityInput* FetchInput() const { return m_Input.Get(); }
    bool TryFetchInput(CardEntityInput*& input) const {
        input = FetchInput();
        return input != nullptr;
    }
    bool HasInput() const { return FetchInput() != nullptr; }

    template <class T>
    bool OfCardType() const { return Owner().GetComponent<T>() != nullptr; }
    template <class T>
    bool OfCardType(T*& card) const {
        card = Owner().GetComponent<T>();
        return card != nullptr;
    }

    // Logs "{name}.Obstructed = {result}" with the obstruction test's answer.
    void DEBUG_ValidateObstruction();

    // What the clear rules read of this card now (its shown face, suit or colour).
    virtual Data::Card::ClearSubject ToClearSubject() const = 0;
    // The kind's text form ("RankCard(rank: Ace, suit: Hearts)", "ExtraCard +3", ...).
    virtual std::string ToString() const = 0;
    // Whether drawing this card from the rack breaks the streak (every kind but the ones that say no).
    virtual bool BreaksStreak() const { return true; }
    // Whether this card, as the cleared pile's top, refuses a draw from the rack (the top wiggles instead).
    virtual bool RefusesRackDrawOnTop() const { return false; }

    // Undo of behaviour changes about this card; events about other cards are ignored.
    void PerformUndo(const Events::CardBehaviourAdded& evnt) override;
    void PerformUndo(const Events::CardBehaviourRemoved& evnt) override;

protected:
    virtual void OnCardModelProvided(const Data::Card::CardModel& model) = 0;
    virtual void OnAwake() {}
    void OnCreate() final;

private:
    std::shared_ptr<Data::Card::CardModel> m_Model;
    bool m_Obstructable = true;
    BehaviourCollection m_Behaviours;
    Engine::Vector3 m_ScaleOrigin{1, 1, 1};
    Engine::Handle<CardEntityInput> m_Input;
};

// Logs "failed to convert provided CardModel to expected type<{typeName}>".
void LogCardModelConversionError(const std::string& typeName);

// The typed base of every kind: hands the record to the kind as its own record class.
template <class T>
class CardEntityOf : public CardEntity {
protected:
    void OnCardModelProvided(const Data::Card::CardModel& model) final {
        if (const T* typed = dynamic_cast<const T*>(&model)) {
            OnCardModelProvided(*typed);
            return;
        }
        LogCardModelConversionError(Engine::PrettyTypeName<T>());
    }
    virtual void OnCardModelProvided(const T& model) = 0;
};

} // namespace Velmora::Game
