/*
 * Draws a pointing glove into an image and gives the spot in it that has to land on the target.
 * GloveParts builds the overlapping shapes, and Paint lays them down in a fixed order: shadow,
 * outlines, white fills, then cuff and creases. The drawing and the pivot share TIP_X and TIP_Y,
 * so moving the finger moves the pivot with it.
 */
#include "Code/Graphics/TutorialHandArt.h"

#include <vector>

#include "Code/Graphics/Palette.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Paint/Path.h"

namespace Velmora::Graphics {

namespace {
constexpr float TIP_X = 88;
constexpr float TIP_Y = 14;

// The glove's parts, in image pixels (origin top left).
std::vector<Engine::Path> GloveParts() {
    std::vector<Engine::Path> parts;
    Engine::Path finger;
    finger.AddRoundedRect(TIP_X - 21, TIP_Y, 42, 132, 21);
    parts.push_back(finger);
    Engine::Path palm;
    palm.AddRoundedRect(56, 104, 116, 108, 36);
    parts.push_back(palm);
    for (const auto& knuckle : {std::vector<float>{106, 100, 34, 56}, std::vector<float>{136, 108, 32, 52}}) {
        Engine::Path p;
        p.AddRoundedRect(knuckle[0], knuckle[1], knuckle[2], knuckle[3], 16);
        parts.push_back(p);
    }
    Engine::Path thumb;
    thumb.AddEllipse({60, 150}, 19, 40);
    parts.push_back(thumb.Rotated(0.6f, {60, 150}));
    return parts;
}
} // namespace

Engine::Vector2 TutorialHandArt::FingertipPivot() {
    // Paint coordinates start at the top and the pivot at the bottom, so y is flipped: 88 / 200 =
    // 0.44 and 1 - 16 / 250 = 0.936, a point 2 pixels inside the tip.
    return {TIP_X / static_cast<float>(WIDTH), 1.0f - (TIP_Y + 2) / static_cast<float>(HEIGHT)};
}

Engine::Image TutorialHandArt::Paint() {
    Engine::Image image(WIDTH, HEIGHT);
    Engine::Painter painter(image);
    const auto parts = GloveParts();
    Engine::Path glove;
    for (const auto& part : parts) glove.Append(part);
    // The shadow is cast once from the joined path; one per part would darken where the parts
    // overlap.
    painter.DropShadow(glove, Engine::Color::RGBA8(0, 0, 0, 110), 8, {5, 7});
    const Engine::Color outline = Engine::Color::RGBA8(40, 46, 56);
    // The outlines go down before the first fill, so the white covers the strokes that run inside
    // neighbouring parts and only the outer edge stays dark.
    for (const auto& part : parts) painter.Stroke(part, 9, outline);
    for (const auto& part : parts) painter.Fill(part, Engine::Color::White());
    // The cuff, and the soft creases that make the glove read as a hand.
    Engine::Path cuff;
    cuff.AddRoundedRect(64, 204, 100, 36, 10);
    painter.Stroke(cuff, 9, outline);
    painter.Fill(cuff, Palette::ACCENT_GOLD);
    painter.FillRect(70, 214, 88, 6, Palette::ACCENT_GOLD_DARK);
    const Engine::Color crease = Engine::Color::RGBA8(196, 202, 212);
    painter.DrawLine({TIP_X - 10, 40}, {TIP_X + 10, 40}, 3, crease);
    painter.DrawLine({112, 118}, {112, 138}, 3, crease);
    painter.DrawLine({142, 124}, {142, 142}, 3, crease);
    painter.FillEllipse({TIP_X, TIP_Y + 16}, 11, 7, Engine::Color::RGBA8(236, 240, 246));
    return image;
}

} // namespace Velmora::Graphics
