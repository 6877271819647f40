/*
 * Supplies the red and black faces for the shared choice drawer, which does the building, painting
 * and applying.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardColorPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorChoicePropertyDrawerImpl.h"

namespace Velmora::LevelEditor {

// Provides the members that the header's extern declaration promises to other sources; without it
// they would fail to link. The Impl header must be included above so the definitions are visible.
template class LevelEditorCardInspectorChoicePropertyDrawer<Data::Card::SuitColor, CardFieldType::SuitColor>;

namespace {
using Face = LevelEditorCardInspectorCardColorPropertyDrawer::Face;
constexpr Engine::Color RED = Engine::Color::RGBA8(200, 40, 48), BLACK = Engine::Color::RGBA8(28, 30, 40);
const Face FACES[] = {
    {Data::Card::SuitColor::Red, "Red", "Red", RED}, {Data::Card::SuitColor::Black, "Black", "Black", BLACK},
};
} // namespace

LevelEditorCardInspectorCardColorPropertyDrawer* LevelEditorCardInspectorCardColorPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    return BuildChoices<LevelEditorCardInspectorCardColorPropertyDrawer>(parent, "PropertyDrawer<SuitColor>", FACES);
}

} // namespace Velmora::LevelEditor
