/*
 * Builds card objects in two stages. RegisterAll gives Engine::Templates one builder per kind, and
 * CreateFromRecord picks the builder that matches a record's kind, then places and fills the new
 * card. A builder starts with Body, which makes the collider, the "Renderer" child and the kind
 * component, adds glyphs and parts under that child, and wires them into the renderer. Sprites
 * come from the one CardSpriteLibrary, and positions are given in face pixels that Part converts.
 */
#include "Code/Game/Card/CardTemplates.h"
#include "Code/Game/Card/CardKinds.h"

#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Card/Kinds/RankShiftRankCard.h"
#include "Code/Game/Card/Kinds/SuitCard.h"
#include "Code/Game/Card/Kinds/TornadoCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Card/Kinds/WindmillCard.h"
#include "Code/Graphics/CardArt.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Code/Rendering/Card/ColorCardRenderer.h"
#include "Code/Rendering/Card/ExtraCardRenderer.h"
#include "Code/Rendering/Card/KeyCardRenderer.h"
#include "Code/Rendering/Card/LockCardRenderer.h"
#include "Code/Rendering/Card/MegaCardRenderer.h"
#include "Code/Rendering/Card/RankCardRenderer.h"
#include "Code/Rendering/Card/RankShiftRankCardRenderer.h"
#include "Code/Rendering/Card/SuitCardRenderer.h"
#include "Code/Rendering/Card/TornadoCardRenderer.h"
#include "Code/Rendering/Card/WildCardRenderer.h"
#include "Code/Rendering/Card/WindmillCardRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {

namespace {
using Art = Graphics::CardArt;
Rendering::CardSpriteLibrary& Sprites() { return Rendering::CardSpriteLibrary::Get(); }

// Face layout, in face pixels from the top-left corner (the art's own layout).
constexpr float COUNT_LABEL_Y = 206;
// Shared by the key and the padlock, so both emblems sit at the same height.
constexpr float EMBLEM_Y = 150;

// Creates a child of `parent` at a face pixel position, which FacePoint turns into a local
// position. The angle is in degrees, and a zero angle leaves the new object's rotation untouched.
Engine::SceneObject& Part(Engine::SceneObject& parent, const char* name, float px, float py, float angle = 0) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(Rendering::CardSpriteLibrary::FacePoint(px, py));
    if (angle != 0) object->GetTransform().SetLocalRotation(Engine::Quaternion::EulerZ(angle));
    return *object;
}

// The returned renderer has no sprite yet; the caller sets one or hands the renderer on to the
// card's renderer.
Engine::SpriteRenderer* SpritePart(Engine::SceneObject& parent, const char* name, float px, float py, float angle = 0) {
    return Part(parent, name, px, py, angle).AddComponent<Engine::SpriteRenderer>();
}

// Chooses the glyph family in RankGlyph. Index is the fallback there, so a value added here
// without its own case draws the index glyph.
enum class RankArt { Index, Small, Figure };
enum class SuitArt { RankCard, MegaHalf, SuitCard };

// Makes a rank glyph that holds sprites for all thirteen ranks in both colours, so the rank need
// not be known while the template is built. The SpriteRenderer is added before the
// CardRankRenderer that goes with it on the same object.
Rendering::CardRankRenderer* RankGlyph(Engine::SceneObject& parent, const char* name, float px, float py, RankArt art, float angle = 0) {
    Engine::SceneObject& object = Part(parent, name, px, py, angle);
    object.AddComponent<Engine::SpriteRenderer>();
    auto* glyph = object.AddComponent<Rendering::CardRankRenderer>();
    auto sprite = [art](Data::Card::CardRank rank, bool red) {
        switch (art) {
        case RankArt::Small: return Sprites().RankGlyphSmall(rank, red);
        case RankArt::Figure: return Sprites().CourtFigure(rank, red);
        case RankArt::Index: break;
        }
        // Reached for Index through its break, and for a value without a case, so the lambda
        // returns a sprite on every path.
        return Sprites().RankGlyph(rank, red);
    };
    Rendering::CardRankRenderer::SpriteSet black{}, red{};
    for (int r = 1; r <= 13; ++r) {
        // Ranks count from 1 and the sets from 0: rank 1 goes to slot 0 and rank 13 to slot 12.
        black[static_cast<size_t>(r - 1)] = sprite(static_cast<Data::Card::CardRank>(r), false);
        red[static_cast<size_t>(r - 1)] = sprite(static_cast<Data::Card::CardRank>(r), true);
    }
    glyph->SetSprites(black, red);
    return glyph;
}

// The suit counterpart of RankGlyph: the glyph gets all four suits of one family at once, and the
// suit itself is not chosen here.
Rendering::CardSuitRenderer* SuitGlyph(Engine::SceneObject& parent, const char* name, float px, float py, SuitArt art) {
    Engine::SceneObject& object = Part(parent, name, px, py);
    object.AddComponent<Engine::SpriteRenderer>();
    auto* glyph = object.AddComponent<Rendering::CardSuitRenderer>();
    auto s = [art](Data::Card::CardSuit suit) {
        switch (art) {
        case SuitArt::MegaHalf: return Sprites().SuitGlyphHalf(suit);
        case SuitArt::SuitCard: return Sprites().SuitCardGlyph(suit);
        case SuitArt::RankCard: break;
        }
        return Sprites().SuitGlyph(suit);
    };
    // The suits are told apart by position alone, so this order has to match the parameters of
    // SetSprites; a swapped pair would still compile.
    glyph->SetSprites(s(Data::Card::CardSuit::Clubs), s(Data::Card::CardSuit::Diamonds), s(Data::Card::CardSuit::Hearts), s(Data::Card::CardSuit::Spades));
    return glyph;
}

// The card root's collider and the renderer object with its face sprite.
template <class Kind, class Renderer>
Renderer* Body(Engine::SceneObject& root, Kind*& kind, std::shared_ptr<Engine::Sprite> face) {
    // The face size is in pixels and the collider in units: a face 300 pixels wide at 100 pixels
    // per unit would need a box 3 units wide.
    root.AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector2{Art::WIDTH / Rendering::CardSpriteLibrary::PIXELS_PER_UNIT,
                                                                      Art::HEIGHT / Rendering::CardSpriteLibrary::PIXELS_PER_UNIT});
    Engine::SceneObject* rendererObject = Engine::SceneObject::Create("Renderer", &root);
    rendererObject->AddComponent<Engine::SpriteRenderer>()->SetSprite(std::move(face));
    auto* renderer = rendererObject->AddComponent<Renderer>();
    // The kind comes back through the reference parameter because the builder has to return the
    // kind but also needs the renderer for wiring. It is added once the collider and the renderer
    // child exist.
    kind = root.AddComponent<Kind>();
    return renderer;
}

// For kinds whose look is a single face with no parts to wire. The face is passed as a function
// and called inside the builder, so registering a kind does not yet ask the library for a sprite.
template <class Kind, class Renderer>
void RegisterPlain(std::function<std::shared_ptr<Engine::Sprite>()> face) {
    Engine::Templates::Register<Kind>([face](Engine::SceneObject& root) {
        Kind* kind = nullptr;
        Body<Kind, Renderer>(root, kind, face());
        return kind;
    });
}

// The common body of the two rank kinds. It returns the renderer so that the caller can add what
// differs, such as the arrow of RankShiftRankCard and the rendering models.
template <class Kind, class Renderer>
Renderer* RankBody(Engine::SceneObject& root, Kind*& kind) {
    auto* renderer = Body<Kind, Renderer>(root, kind, Sprites().BlankFace());
    renderer->SetSprites(Sprites().BlankFace(), Sprites().Back());
    Engine::SceneObject& r = renderer->Owner();
    // One statement per part: the figure is made first so it is drawn under the suit.
    Rendering::CardRankRenderer* figure = RankGlyph(r, "Figure", Art::FIGURE_LAYER.CentreX(), Art::FIGURE_LAYER.CentreY(), RankArt::Figure);
    Rendering::CardSuitRenderer* suit = SuitGlyph(r, "Suit", Art::RANK_SUIT_LAYER.CentreX(), Art::RANK_SUIT_LAYER.CentreY(), SuitArt::RankCard);
    Rendering::CardRankRenderer* large = RankGlyph(r, "RankLarge", Art::INDEX_RANK_X, Art::INDEX_RANK_Y, RankArt::Index);
    // Turned by 180 degrees, so the small rank stands upside down to the large one.
    Rendering::CardRankRenderer* small = RankGlyph(r, "RankSmall", Art::SMALL_RANK_X, Art::SMALL_RANK_Y, RankArt::Small, 180);
    // The parts are created before this call because C++ does not fix the order in which arguments
    // are evaluated; nested calls could create the children in another order.
    renderer->Wire(suit, large, small);
    renderer->WireFigure(figure);
    return renderer;
}
} // namespace

// CreateFromRecord calls this before each card, so callers need no setup step. A new kind needs
// both a builder here and an entry in CardKinds, because the dispatch finds the type in that list
// and then instantiates the template registered for it.
void CardTemplates::RegisterAll() {
    Engine::Templates::Register<RankCard>([](Engine::SceneObject& root) {
        RankCard* kind = nullptr;
        auto* renderer = RankBody<RankCard, Rendering::RankCardRenderer>(root, kind);
        // The first model is the default pair of face and back; the second pair is tied to the
        // GameMode_TreasureHunt condition.
        renderer->SetRenderingModels(std::make_shared<Rendering::RankCardRenderingModel>(Sprites().BlankFace(), Sprites().Back()),
                                     {Rendering::CardRenderingModelVariant(std::make_shared<Rendering::RankCardRenderingModel>(
                                                                    Sprites().TreasureHuntBlankFace(), Sprites().TreasureHuntBack()),
                                                                Rendering::VariantCondition::GameMode_TreasureHunt)});
        return kind;
    });
    Engine::Templates::Register<RankShiftRankCard>([](Engine::SceneObject& root) {
        RankShiftRankCard* kind = nullptr;
        auto* renderer = RankBody<RankShiftRankCard, Rendering::RankShiftRankCardRenderer>(root, kind);
        // Added after RankBody has made its parts, so the arrow is the last child under the
        // renderer. Both arrow sprites go along, and the direction is not chosen here.
        renderer->WireArrow(SpritePart(renderer->Owner(), "Arrow", Art::ARROW_X, Art::ARROW_Y), Sprites().ArrowUp(), Sprites().ArrowDown());
        renderer->SetRenderingModels(
            std::make_shared<Rendering::RankShiftRankCardRenderingModel>(Sprites().BlankFace(), Sprites().Back()),
            {Rendering::CardRenderingModelVariant(std::make_shared<Rendering::RankShiftRankCardRenderingModel>(Sprites().TreasureHuntBlankFace(),
                                                                                         Sprites().TreasureHuntBack()),
                                       Rendering::VariantCondition::GameMode_TreasureHunt)});
        return kind;
    });
    Engine::Templates::Register<MegaCard>([](Engine::SceneObject& root) {
        MegaCard* kind = nullptr;
        auto* renderer = Body<MegaCard, Rendering::MegaCardRenderer>(root, kind, Sprites().MegaFace());
        renderer->SetSprites(Sprites().MegaFace(), Sprites().Back());
        Engine::SceneObject& r = renderer->Owner();
        // Both faces upright: A in the top half, B in the bottom half, each small rank in the other half's corner.
        Rendering::CardSuitRenderer* suitA = SuitGlyph(r, "SuitA", Art::MEGA_SUIT_X, Art::MEGA_A_Y, SuitArt::MegaHalf);
        Rendering::CardSuitRenderer* suitB = SuitGlyph(r, "SuitB", Art::MEGA_SUIT_X, Art::MEGA_B_Y, SuitArt::MegaHalf);
        // The large ranks share the height of their half's suit, A with MEGA_A_Y and B with
        // MEGA_B_Y, while the small ranks have coordinates of their own. Unlike on the rank cards,
        // no rank is turned here.
        Rendering::CardRankRenderer* rankALarge = RankGlyph(r, "RankALarge", Art::MEGA_RANK_X, Art::MEGA_A_Y, RankArt::Index);
        Rendering::CardRankRenderer* rankBLarge = RankGlyph(r, "RankBLarge", Art::MEGA_RANK_X, Art::MEGA_B_Y, RankArt::Index);
        Rendering::CardRankRenderer* rankASmall = RankGlyph(r, "RankASmall", Art::MEGA_PEEK_A_X, Art::MEGA_PEEK_A_Y, RankArt::Small);
        Rendering::CardRankRenderer* rankBSmall = RankGlyph(r, "RankBSmall", Art::MEGA_PEEK_B_X, Art::MEGA_PEEK_B_Y, RankArt::Small);
        // The A and B parts have the same types, so a mix-up in this order would compile and show
        // one half's suit or rank in the other.
        renderer->Wire(suitA, suitB, rankALarge, rankBLarge, rankASmall, rankBSmall);
        return kind;
    });
    Engine::Templates::Register<SuitCard>([](Engine::SceneObject& root) {
        SuitCard* kind = nullptr;
        // The true face is just the starting sprite; both faces go to Wire below, so the renderer
        // can change between them. ColorCard is built the same way.
        auto* renderer = Body<SuitCard, Rendering::SuitCardRenderer>(root, kind, Sprites().SuitFace(true));
        renderer->Wire(SuitGlyph(renderer->Owner(), "Suit", Art::SUIT_CARD_LAYER.CentreX(), Art::SUIT_CARD_LAYER.CentreY(), SuitArt::SuitCard),
                       Sprites().SuitFace(true), Sprites().SuitFace(false), Sprites().Back());
        return kind;
    });
    Engine::Templates::Register<ColorCard>([](Engine::SceneObject& root) {
        ColorCard* kind = nullptr;
        auto* renderer = Body<ColorCard, Rendering::ColorCardRenderer>(root, kind, Sprites().ColorFace(true));
        renderer->Wire(Sprites().ColorFace(true), Sprites().ColorFace(false), Sprites().Back());
        return kind;
    });
    Engine::Templates::Register<ExtraCard>([](Engine::SceneObject& root) {
        ExtraCard* kind = nullptr;
        auto* renderer = Body<ExtraCard, Rendering::ExtraCardRenderer>(root, kind, Sprites().ExtraFaceBase());
        // The label is centred across the face and starts without a sprite. Its name comes from
        // the constant in ExtraCard, so code that looks the child up by that constant stays in
        // step with this builder.
        renderer->Wire(SpritePart(renderer->Owner(), ExtraCard::CHILD_COUNT_LABEL, Art::WIDTH / 2.0f, COUNT_LABEL_Y), nullptr);
        return kind;
    });
    Engine::Templates::Register<KeyCard>([](Engine::SceneObject& root) {
        KeyCard* kind = nullptr;
        auto* renderer = Body<KeyCard, Rendering::KeyCardRenderer>(root, kind, Sprites().KeyFaceBase());
        Engine::SpriteRenderer* key = SpritePart(renderer->Owner(), "Key", Art::WIDTH / 2.0f, EMBLEM_Y);
        key->SetSprite(Sprites().Key());
        renderer->Wire(key, Sprites().KeyFaceBase(), Sprites().Back());
        return kind;
    });
    Engine::Templates::Register<LockCard>([](Engine::SceneObject& root) {
        LockCard* kind = nullptr;
        auto* renderer = Body<LockCard, Rendering::LockCardRenderer>(root, kind, Sprites().LockFaceBase());
        Engine::SpriteRenderer* lock = SpritePart(renderer->Owner(), "Lock", Art::WIDTH / 2.0f, EMBLEM_Y);
        lock->SetSprite(Sprites().Padlock());
        // The padlock is the single thing wired; the face was already set on the sprite renderer
        // by Body.
        renderer->Wire(lock);
        return kind;
    });
    // These three kinds have no child parts, so Body does all of their building.
    RegisterPlain<WildCard, Rendering::WildCardRenderer>([] { return Sprites().WildFace(); });
    RegisterPlain<TornadoCard, Rendering::TornadoCardRenderer>([] { return Sprites().TornadoFace(); });
    RegisterPlain<WindmillCard, Rendering::WindmillCardRenderer>([] { return Sprites().WindmillFace(); });
}

namespace {
// Returns the new card as its base type, so that one variable in CreateFromRecord can take the
// result for whichever kind was dispatched.
template <class Kind>
CardEntity* Make(Engine::SceneObject* parent) {
    return Engine::Templates::Instantiate<Kind>(parent, false);
}
} // namespace

// The order of steps matters: the card is placed and turned before it is activated, the rendering
// models are applied before the record is set, and the side is chosen last, when both are in
// place.
CardEntity* CardTemplates::CreateFromRecord(const Data::Card::CardModel& record, Engine::SceneObject* parent) {
    RegisterAll();
    CardEntity* card = nullptr;
    // The entry is an empty tag whose Type selects the template at compile time. For a KeyCard
    // record the entries are compared in list order until the KeyCard one matches, Make<KeyCard>
    // runs and the search stops.
    CardKinds::Dispatch(record.Kind(), [&](auto entry) { card = Make<typename decltype(entry)::Type>(parent); });
    // Dispatch calls nothing for a value that names no kind, so the pointer is still null.
    if (!card) return nullptr;
    Engine::SceneObject& object = card->Owner();
    object.SetName(Data::Card::CardKindName(record.Kind()));
    // The record holds x and y alone, so z is set to 0. The parts use SetLocalPosition, whereas
    // the card itself is placed with SetPosition.
    object.GetTransform().SetPosition({record.Position().x, record.Position().y, 0});
    object.GetTransform().SetRotation(Engine::Quaternion::EulerZ(record.Angle()));
    object.SetActive(true);
    // A null renderer and one without this interface both make the cast yield null, and the step
    // is skipped.
    if (auto* models = dynamic_cast<Rendering::ICardModelRenderer*>(card->CardRenderer())) models->ApplyModels();
    card->SetModel(record);
    if (auto* renderer = card->CardRenderer()) renderer->SetSide(Rendering::CardSide::Front);
    return card;
}

} // namespace Velmora::Game
