/*
 * Supplies the four suit faces for the shared choice drawer, which does the building, painting and
 * applying.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardSuitPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorChoicePropertyDrawerImpl.h"

namespace Velmora::LevelEditor {

// Other sources see only the extern declaration and link against the members instantiated here.
// BuildChoices is a member template, so it is not covered by this line and is instantiated by its
// use in Build.
template class LevelEditorCardInspectorChoicePropertyDrawer<Data::Card::CardSuit, CardFieldType::CardSuit>;

namespace {
using Face = LevelEditorCardInspectorCardSuitPropertyDrawer::Face;
constexpr Engine::Color RED = Engine::Color::RGBA8(200, 40, 48), BLACK = Engine::Color::RGBA8(28, 30, 40);
// Buttons appear from left to right in this order, whatever the numeric values of the enumeration.
const Face FACES[] = {
    {Data::Card::CardSuit::Clubs, "Clubs", "\xE2\x99\xA3", BLACK}, {Data::Card::CardSuit::Hearts, "Hearts", "\xE2\x99\xA5", RED}, {Data::Card::CardSuit::Spades, "Spades", "\xE2\x99\xA0", BLACK}, {Data::Card::CardSuit::Diamonds, "Diamonds", "\xE2\x99\xA6", RED},
};
} // namespace

LevelEditorCardInspectorCardSuitPropertyDrawer* LevelEditorCardInspectorCardSuitPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    return BuildChoices<LevelEditorCardInspectorCardSuitPropertyDrawer>(parent, "PropertyDrawer<CardSuit>", FACES);
}

} // namespace Velmora::LevelEditor
