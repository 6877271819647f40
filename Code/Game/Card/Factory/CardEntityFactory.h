#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Factory/CardEntityBuilder.h"
#include "Code/Data/Card/CardModel.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Game::Card {

// The one way cards are made: a scene component with one builder per card kind among its children.
// Create<T>(record) hands the record to the builder of kind T. It also makes behaviours from their
// registered templates.
class CardEntityFactory : public Engine::Component {
public:
    static CardEntityFactory* Instance() { return s_Instance.Get(); }

    template <class T>
    static T* Create(const Data::Card::CardModel& record) {
        CardEntityFactory* factory = s_Instance.Get();
        if (!factory) throw std::runtime_error("failed to create card as no enabled CardEntityFactory exists");
        return factory->CreateCard<T>(record);
    }
    // Create<Kind> for the kind the record names.
    static CardEntity* Create(const Data::Card::CardModel& record);
    // Builds a card of kind T that holds `record` itself (not a copy): what the card shows and what is
    // later saved are that object (the level editor).
    template <class T>
    static T* Create(std::shared_ptr<Data::Card::CardModel> record) {
        if (!record) throw std::runtime_error("failed to create card as no CardModel instance was provided");
        T* card = Create<T>(*record);
        if (card) card->SetModel(std::move(record));
        return card;
    }
    // The card for a record: a new card of the record's kind holding a copy of it (position, angle, kind
    // fields, and the behaviours for the kinds whose copy carries them).
    static CardEntity* Instantiate(const Data::Card::CardModel& record) { return Create(record); }

    template <class T>
    T* CreateCard(const Data::Card::CardModel& record) {
        auto* builder = Owner().GetComponentInChildren<CardEntityBuilder<T>>(false);
        if (!builder)
            throw std::runtime_error("failed to create card of type: " + Engine::PrettyTypeName<T>() +
                                     " as no CardEntityBuilder<T> component was found within the children");
        return builder->Build(record);
    }

    template <class T>
    static T* CreateBehaviour(CardEntity& target) {
        if (!Engine::Templates::Has<T>())
            throw std::runtime_error("failed to create CardBehaviour instance of tyoe " + Engine::PrettyTypeName<T>() +
                                     " as no template was found within the m_CardBehaviourTemplateLookup dictionary");
        return Engine::Templates::Instantiate<T>(&target.Owner(), true);
    }

    // A factory object named "CardEntityFactory" with every builder under it, unless one is enabled.
    static CardEntityFactory* EnsureInstance();
    // A new factory in the active scene, which becomes the one in use (a scene loaded beside another that
    // will go first needs its own).
    static CardEntityFactory* CreateInstance();
    // The card kind templates and the behaviour templates (revealable, random, face-up), with the
    // record entries' creators (idempotent).
    static void RegisterTemplates();

protected:
    void OnCreate() override;
    void OnEnable() override { s_Instance.Reset(this); }
    void OnDisable() override {
        if (s_Instance.Get() == this) s_Instance.Reset();
    }

private:
    static inline Engine::Handle<CardEntityFactory> s_Instance;
};

} // namespace Velmora::Game::Card
