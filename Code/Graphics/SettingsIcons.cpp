/*
 * Paints two single-colour icons, each from a few filled or stroked shapes on a new square image
 * that is returned by value. Coordinates are fractions of the icon size, so the shapes scale with
 * it.
 */
#include "Code/Graphics/SettingsIcons.h"

#include <numbers>

#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Paint/Path.h"

namespace Velmora::Graphics {

namespace {
constexpr float S = SettingsIcons::SIZE;
} // namespace

Engine::Image SettingsIcons::MusicNote(Engine::Color color) {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    // Two tilted note heads, their stems, and the beam joining the stems' tops.
    const Engine::Vector2 left{S * 0.30f, S * 0.76f}, right{S * 0.72f, S * 0.66f};
    const float rx = S * 0.13f, ry = S * 0.095f;
    painter.FillEllipse(left, rx, ry, color);
    painter.FillEllipse(right, rx, ry, color);
    const float stem = S * 0.075f;
    // These are the stems' centre lines, set half a stem in from the heads' right edges: 28.8 +
    // 12.48 - 3.6 gives 37.68, so the left stem spans 34.08 to 41.28 and ends flush with its head.
    const float lx = left.x + rx - stem * 0.5f, rxs = right.x + rx - stem * 0.5f;
    painter.FillRect(lx - stem * 0.5f, S * 0.22f, stem, left.y - S * 0.22f, color);
    painter.FillRect(rxs - stem * 0.5f, S * 0.12f, stem, right.y - S * 0.12f, color);
    Engine::Path beam;
    beam.AddPolygon({{lx - stem * 0.5f, S * 0.22f}, {rxs + stem * 0.5f, S * 0.12f}, {rxs + stem * 0.5f, S * 0.27f},
                     {lx - stem * 0.5f, S * 0.37f}});
    painter.Fill(beam, color);
    return image;
}

Engine::Image SettingsIcons::Speaker(Engine::Color color) {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter painter(image);
    // The box and cone facing right, then two arcs of sound in front of it.
    Engine::Path cone;
    cone.AddPolygon({{S * 0.10f, S * 0.38f}, {S * 0.26f, S * 0.38f}, {S * 0.48f, S * 0.18f}, {S * 0.48f, S * 0.82f},
                     {S * 0.26f, S * 0.62f}, {S * 0.10f, S * 0.62f}});
    painter.Fill(cone, color);
    const float pi = std::numbers::pi_v<float>;
    const Engine::Vector2 centre{S * 0.48f, S * 0.5f};
    // Radii of 17.28 and 31.68 with a stroke of 7.2 leave a gap of 7.2 between the arcs, as wide
    // as the strokes themselves.
    for (float radius : {S * 0.18f, S * 0.33f}) {
        Engine::Path wave;
        wave.ArcTo(centre, radius, -pi * 0.27f, pi * 0.27f);
        painter.Stroke(wave, S * 0.075f, color);
    }
    return image;
}

} // namespace Velmora::Graphics
