/*
 * Paints a gradient, the game's title and its version straight through the render context, from a
 * drawer that is registered only while the screen is enabled.
 */
#include "Code/App/BootScreen.h"

#include "Code/Utility/GameInfo.h"
#include "Engine/Render/RenderContext.h"

namespace Velmora {

void BootScreen::OnEnable() {
    // The handle is kept for OnDisable to remove. The lambda captures nothing, so drawing doesn't
    // touch this object.
    m_drawer = Engine::FrameLoop::AddDrawer(0, [](Engine::RenderContext& rc) {
        float w = static_cast<float>(rc.Width()), h = static_cast<float>(rc.Height());
        // A vertical felt gradient as two triangles with per-vertex colours.
        Engine::Color top = Engine::Color::RGBA8(22, 92, 84), bottom = Engine::Color::RGBA8(10, 48, 52);
        Engine::RenderVertex v[4] = {{{0, 0}, top, {}}, {{w, 0}, top, {}}, {{w, h}, bottom, {}}, {{0, h}, bottom, {}}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        rc.DrawTriangles(0, v, 4, idx, 6);
        // Text scales with the height: 960 gives a size of 57. The title's x is then 57 * 1.7 =
        // 96.9 left of the middle, worked out from the size, not from the measured text.
        int title = static_cast<int>(h * 0.06f);
        rc.DrawDebugText(GameTitle(), {w * 0.5f - title * 1.7f, h * 0.42f}, title, Engine::Color::RGBA8(250, 240, 220));
        rc.DrawDebugText(std::string("version ") + GameVersion(), {w * 0.5f - h * 0.05f, h * 0.52f},
                         static_cast<int>(h * 0.018f), Engine::Color::RGBA8(200, 220, 210));
    });
}

void BootScreen::OnDisable() { Engine::FrameLoop::Remove(m_drawer); }

} // namespace Velmora
