/*
 * Draws the board's layout box in the editor as a tiled grid with four thin edge bars. Build
 * creates the object, its grid sprite and the bars as children placed around a local origin.
 * OnStart later sizes the grid and moves the object to the box's centre, which carries the bars
 * along. Both steps read the box through BoundsTarget, so grid and bars fit each other as long as
 * it returns the same extents.
 */
#include "Code/LevelEditor/Rendering/LevelEditorBoardBoundsRenderer.h"

#include <cstdint>
#include <vector>

#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::LevelEditor::Rendering {

namespace {
constexpr int TILE_PIXELS = 64;
constexpr float TILE_PPU = 128.0f; // half a unit per tile
constexpr float EDGE_WIDTH = 0.025f;
const Engine::Color EDGE_COLOR{1, 1, 1, 0.45f};
constexpr const char* LAYER = "Default";

// One grid cell: a faint fill with a thin line along its left and bottom edges.
std::shared_ptr<Engine::Sprite> GridTile() {
    // Built on the first call and shared by later ones.
    static std::shared_ptr<Engine::Sprite> tile;
    if (tile) return tile;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(TILE_PIXELS * TILE_PIXELS * 4));
    for (int y = 0; y < TILE_PIXELS; ++y)
        for (int x = 0; x < TILE_PIXELS; ++x) {
            // Two pixels of line on just two sides are enough, because the neighbouring tile
            // supplies the other two. Pixel (1, 10) is on the line: its bytes start at (10 * 64 +
            // 1) * 4 = 2564 and its alpha is 40 instead of 14.
            const bool line = x < 2 || y < 2;
            std::uint8_t* p = &rgba[static_cast<size_t>((y * TILE_PIXELS + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = line ? 40 : 14;
        }
    tile = Engine::Sprite::FromPixels(TILE_PIXELS, TILE_PIXELS, rgba.data(), {0.5f, 0.5f}, TILE_PPU);
    return tile;
}
} // namespace

Engine::Bounds LevelEditorBoardBoundsRenderer::BoundsTarget() { return Game::CardCollectionLayoutHandler::BoardBoundsTarget(); }

LevelEditorBoardBoundsRenderer* LevelEditorBoardBoundsRenderer::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Board Bounds", parent);
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(GridTile());
    sprite->SetDrawMode(Engine::SpriteDrawMode::Tiled);
    sprite->SetSortingLayerName(LAYER);
    const Engine::Bounds b = BoundsTarget();
    static const std::shared_ptr<Engine::Sprite> white = Engine::Sprite::White(4, 4.0f);
    // Extents are half sizes, hence the doubling; the extra EDGE_WIDTH closes the corners. With
    // extents (3, 4) the top bar sits at y = 4 and is 6.025 long.
    const struct {
        float x, y, w, h;
    } edges[4] = {{0, b.extents.y, 2 * b.extents.x + EDGE_WIDTH, EDGE_WIDTH},
                  {0, -b.extents.y, 2 * b.extents.x + EDGE_WIDTH, EDGE_WIDTH},
                  {-b.extents.x, 0, EDGE_WIDTH, 2 * b.extents.y + EDGE_WIDTH},
                  {b.extents.x, 0, EDGE_WIDTH, 2 * b.extents.y + EDGE_WIDTH}};
    for (const auto& e : edges) {
        Engine::SceneObject* edge = Engine::SceneObject::Create("edge", object);
        edge->GetTransform().SetLocalPosition({e.x, e.y, 0});
        edge->GetTransform().SetLocalScale({e.w, e.h, 1});
        auto* r = edge->AddComponent<Engine::SpriteRenderer>();
        r->SetSprite(white);
        r->SetColor(EDGE_COLOR);
        r->SetSortingLayerName(LAYER);
        r->SetSortingOrder(1);
    }
    return object->AddComponent<LevelEditorBoardBoundsRenderer>();
}

void LevelEditorBoardBoundsRenderer::OnStart() {
    const Engine::Bounds b = BoundsTarget();
    Engine::Transform& t = Owner().GetTransform();
    if (auto* sprite = Owner().GetComponent<Engine::SpriteRenderer>()) {
        // A tiled sprite takes its size directly, so the scale stays 1 in x and y and the child
        // edge bars keep their thickness. Scaling the object instead would stretch the bars and
        // their offsets too.
        if (sprite->DrawMode() == Engine::SpriteDrawMode::Tiled) {
            sprite->SetSize({2 * b.extents.x, 2 * b.extents.y});
            t.SetLocalScale({1, 1, 0});
        } else {
            t.SetLocalScale({2 * b.extents.x, 2 * b.extents.y, 0});
        }
    }
    t.SetPosition(b.center);
}

} // namespace Velmora::LevelEditor::Rendering
