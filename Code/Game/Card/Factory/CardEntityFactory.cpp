/*
 * Registers the templates that cards are made from, sets up the factory object with one builder
 * child per kind, and equips a new card from its record. Create dispatches on the record's kind to
 * the typed version, and the builders end in BuildCardEntity, where the build form decides how
 * many steps run. Templates have to be registered before a card is built, so both ways of getting
 * a factory do that first.
 */
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Special/SpecialCards.h"

#include "Code/Game/Card/Behaviour/CardBehaviourTypeTable.h"
#include "Code/Game/Card/Behaviour/FaceUpBehaviour.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Game/Card/Factory/CardEntityBuilders.h"
#include "Code/Data/Card/CardKind.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/ICardModelRenderer.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::Game::Card {

namespace {
template <class B>
void RegisterBehaviour(const char* name) {
    // The lambda keeps only the pointer, so `name` must outlive the registration, as the string
    // literals passed below do.
    Engine::Templates::Register<B>([name](Engine::SceneObject& root) {
        root.SetName(name);
        return root.AddComponent<B>();
    });
}
} // namespace

void CardEntityFactory::RegisterTemplates() {
    static bool registered = false;
    // Stands before the guard and so runs at each call, while the registrations below it run once
    // per process.
    CardTemplates::RegisterAll();
    if (registered) return;
    registered = true;
    RegisterBehaviour<RevealableBehaviour>("RevealableBehaviour");
    RegisterBehaviour<RandomBehaviour>("RandomBehaviour");
    RegisterBehaviour<FaceUpBehaviour>("FaceUpBehaviour");
    SpecialCards::RegisterTemplates();
    CardBehaviourTypeTable::Register(Data::Card::CardBehaviourType::Random, [](CardEntity& card) -> CardBehaviour* {
        return card.AddBehaviour<RandomBehaviour>();
    });
    CardBehaviourTypeTable::Register(Data::Card::CardBehaviourType::FaceUp, [](CardEntity& card) -> CardBehaviour* {
        return card.AddBehaviour<FaceUpBehaviour>();
    });
}

void CardEntityFactory::OnCreate() {
    RegisterTemplates();
    for (const char* name : {"RevealableBehaviour", "RandomBehaviour", "FaceUpBehaviour"})
        Engine::Log::Info(std::string("[CardFactory] loaded ") + name + " behaviour template: " + name);
}

CardEntityFactory* CardEntityFactory::EnsureInstance() {
    if (auto* f = s_Instance.Get()) {
        RegisterTemplates();
        return f;
    }
    return CreateInstance();
}

CardEntityFactory* CardEntityFactory::CreateInstance() {
    RegisterTemplates();
    Engine::SceneObject* root = Engine::SceneObject::Create("CardEntityFactory");
    auto* factory = root->AddComponent<CardEntityFactory>();
    // One builder per registered kind, named after it ("RankCardBuilder", ...).
    CardKinds::ForEach([root](auto entry) {
        using Entry = decltype(entry);
        Engine::SceneObject::Create(Data::Card::CardKindName(Entry::KIND) + "Builder", root)->template AddComponent<CardEntityBuilderFor<Entry>>();
    });
    return factory;
}

CardEntity* CardEntityFactory::Create(const Data::Card::CardModel& record) {
    // Stays null, and is returned so, if the dispatch runs no handler for the kind.
    CardEntity* card = nullptr;
    CardKinds::Dispatch(record.Kind(), [&](auto entry) { card = Create<typename decltype(entry)::Type>(record); });
    return card;
}

CardEntity* BuildCardEntity(CardEntity* card, const Data::Card::CardModel& record, CardBuildForm form) {
    if (!card) return nullptr;
    Engine::SceneObject& object = card->Owner();
    object.SetName(Data::Card::CardKindName(record.Kind()));
    object.SetActive(true);
    if (form == CardBuildForm::Full)
        if (auto* models = dynamic_cast<Rendering::ICardModelRenderer*>(card->CardRenderer())) models->ApplyModels();
    object.GetTransform().SetPosition({record.Position().x, record.Position().y, 0});
    object.GetTransform().SetRotation(Engine::Quaternion::EulerZ(record.Angle()));
    // The record has to be set before the behaviours are added, because their list is read back
    // from the card's model below.
    card->SetModel(record);
    SpecialCards::Prepare(*card);
    if (form == CardBuildForm::Plain) return card;

    // The behaviours come from the card's own copy of the record: kinds whose copy carries none (wild, key,
    // lock, tornado, windmill) start without them whatever the saved list holds.
    const Data::Card::CardModel& own = card->Model() ? *card->Model() : record;
    // Added by class and not through the record's list, so Full and Key cards get it whatever
    // their record holds. The face-up step below looks it up again.
    card->AddBehaviour<RevealableBehaviour>();
    SpecialCards::AddKindBehaviours(*card);
    for (Data::Card::CardBehaviourType type : own.Behaviours()) card->AddBehaviour(type);
    // The back is the starting side; this must precede the face-up step, which would otherwise
    // have its front turned over again.
    if (auto* renderer = card->CardRenderer()) renderer->SetSide(Rendering::CardSide::Back);
    if (form == CardBuildForm::Full)
        if (auto* random = card->Behaviours().OfType<RandomBehaviour>()) random->Randomise();
    // A record with FaceUp ends with its front shown and no revealable behaviour, as there is
    // nothing left to reveal.
    if (own.HasBehaviour(Data::Card::CardBehaviourType::FaceUp)) {
        if (auto* renderer = card->CardRenderer()) renderer->SetSide(Rendering::CardSide::Front);
        RevealableBehaviour* revealable = nullptr;
        if (card->Revealable(revealable)) {
            revealable->SetState(RevealableBehaviour::Phase::Revealed);
            // Taken off the card's list before its object is destroyed, so that the list doesn't
            // keep a behaviour that is going away.
            card->Behaviours().Remove(*revealable);
            // The behaviour's template puts it on an object of its own, so this destroys that
            // object and not the card's.
            Engine::SceneObject::Destroy(&revealable->Owner());
        }
    }
    return card;
}

} // namespace Velmora::Game::Card
