/*
 * Paints a character bust from a set of colours, a hair style and an expression. The picture is
 * built from back to front, from the backdrop to the facial features, so moving a step changes
 * what it covers. The expression picks the eyes, brows and mouth, and for some faces a stronger
 * blush or an extra detail. Features are placed in fixed pixels around the head's centre, so
 * changing the image size alone would not scale them. Two lookups turn text names into the enum
 * values that the painting takes.
 */
#include "Code/Graphics/DialoguePortraitArt.h"

#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Paint/Path.h"

namespace Velmora::Graphics {

using Engine::Color;
using Engine::Vector2;

namespace {
constexpr float CX = DialoguePortraitArt::SIZE * 0.5f;
// The head's centre is the anchor for nearly all the features. With the vertical radius below, the
// head spans y 72 to 268.
constexpr float HEAD_Y = 170;
constexpr float HEAD_RX = 82;
constexpr float HEAD_RY = 98;

// `t` is the share of black: 0 keeps the colour, 1 gives black.
Color Darker(Color c, float t) { return Color::Lerp(c, Color::Black(), t); }

void Eyes(Engine::Painter& p, DialoguePortraitArt::Face face, Color ink) {
    using Face = DialoguePortraitArt::Face;
    const float y = HEAD_Y - 6;
    for (const float side : {-1.0f, 1.0f}) {
        // `side` is -1 for the eye on the left of the picture and 1 for the right, which puts the
        // eyes at x 178 and 242.
        const Vector2 eye{CX + side * 32, y};
        switch (face) {
        case Face::Happy:
            // Closed, smiling eyes: two little arches.
            p.DrawLine({eye.x - 13, eye.y + 3}, {eye.x, eye.y - 6}, 6, ink);
            p.DrawLine({eye.x, eye.y - 6}, {eye.x + 13, eye.y + 3}, 6, ink);
            break;
        case Face::Surprised:
            p.FillEllipse(eye, 12, 15, Color::White());
            p.FillCircle(eye, 7, ink);
            break;
        case Face::Thinking:
            // Both eyes shift the same way instead of mirroring, so the look goes up and to the
            // right.
            p.FillEllipse({eye.x + 4, eye.y - 3}, 8, 10, ink);
            p.FillCircle({eye.x + 6, eye.y - 7}, 2.5f, Color::White());
            break;
        // Neutral and Worried share these open eyes; their brows and mouths tell them apart.
        default:
            p.FillEllipse(eye, 8, 11, ink);
            p.FillCircle({eye.x + 3, eye.y - 4}, 2.5f, Color::White());
            break;
        }
        // Brows.
        const float by = y - 28;
        // Brows are chosen apart from the eyes because faces with the same eyes can need different
        // brows.
        switch (face) {
        case Face::Surprised: p.DrawLine({eye.x - 14, by - 10}, {eye.x + 14, by - 12}, 6, ink); break;
        case Face::Worried: p.DrawLine({eye.x - 14 * side, by + 2}, {eye.x + 14 * side, by - 8}, 6, ink); break;
        case Face::Thinking:
            // Only the right brow is raised and slanted; the left one stays level.
            if (side > 0) p.DrawLine({eye.x - 14, by - 10}, {eye.x + 14, by - 4}, 6, ink);
            else p.DrawLine({eye.x - 14, by}, {eye.x + 14, by}, 6, ink);
            break;
        default: p.DrawLine({eye.x - 14, by - 2}, {eye.x + 14, by - 4}, 6, ink); break;
        }
    }
}

void Mouth(Engine::Painter& p, DialoguePortraitArt::Face face, Color ink) {
    using Face = DialoguePortraitArt::Face;
    const float y = HEAD_Y + 48;
    switch (face) {
    case Face::Happy: {
        Engine::Path smile;
        // A quadratic curve passes halfway between its ends and its control point at the middle:
        // ends at y - 6 and control at y + 34 put the lowest point at y + 14. Closing the path
        // adds the straight upper lip.
        smile.MoveTo({CX - 30, y - 6}).QuadTo({CX, y + 34}, {CX + 30, y - 6}).Close();
        p.Fill(smile, Darker(Color::RGBA8(200, 70, 80), 0.1f));
        p.Stroke(smile, 4, ink);
        break;
    }
    case Face::Surprised: p.FillEllipse({CX, y + 4}, 13, 17, Darker(Color::RGBA8(170, 60, 70), 0.2f)); break;
    case Face::Thinking: p.DrawLine({CX - 8, y + 4}, {CX + 22, y - 2}, 6, ink); break;
    case Face::Worried: {
        Engine::Path frown;
        // The control point lies above the ends, so the line arches up in the middle and the
        // corners drop.
        frown.MoveTo({CX - 22, y + 8}).QuadTo({CX, y - 8}, {CX + 22, y + 8});
        p.Stroke(frown, 6, ink);
        break;
    }
    default: {
        Engine::Path line;
        line.MoveTo({CX - 22, y}).QuadTo({CX, y + 12}, {CX + 22, y});
        p.Stroke(line, 6, ink);
        break;
    }
    }
}
} // namespace

// The match is exact and case-sensitive, so "Happy" gives no value. A new face needs a line here,
// and falls to the default cases of the eyes and mouth until it gets its own.
std::optional<DialoguePortraitArt::Face> DialoguePortraitArt::FaceNamed(const std::string& name) {
    if (name == "neutral") return Face::Neutral;
    if (name == "happy") return Face::Happy;
    if (name == "surprised") return Face::Surprised;
    if (name == "thinking") return Face::Thinking;
    if (name == "worried") return Face::Worried;
    return std::nullopt;
}

// Exact match as for the faces; an unknown or empty name gives no value, and the caller chooses
// what to do then.
std::optional<DialoguePortraitArt::Hair> DialoguePortraitArt::HairNamed(const std::string& name) {
    if (name == "short") return Hair::Short;
    if (name == "long") return Hair::Long;
    if (name == "bun") return Hair::Bun;
    return std::nullopt;
}

Engine::Image DialoguePortraitArt::Paint(const Look& look, Face face) {
    Engine::Image image(SIZE, SIZE);
    Engine::Painter p(image);
    const Color ink = Color::RGBA8(52, 38, 34);
    const Color outline = Darker(look.Outfit, 0.45f);

    // The round backdrop with a gold rim.
    Engine::Path disc;
    // The disc has a radius of 196, which leaves a 14-pixel margin for the shadow.
    disc.AddCircle({CX, CX}, CX - 14);
    p.DropShadow(disc, Color::RGBA8(0, 0, 0, 90), 10, {0, 6});
    p.Fill(disc, look.Backdrop);
    p.StrokeCircle({CX, CX}, CX - 16, 10, Color::RGBA8(214, 170, 82));

    // Long hair falls behind the shoulders.
    if (look.HairStyle == Hair::Long) {
        Engine::Path back;
        // The block is 208 pixels wide and the head 164, so 22 pixels of hair show on each side
        // once the head is painted over it.
        back.AddRoundedRect(CX - 104, HEAD_Y - 70, 208, 230, 90);
        p.Fill(back, look.HairColor);
    }
    // Shoulders, collar and neck.
    Engine::Path shoulders;
    shoulders.MoveTo({CX - 150, SIZE - 30.0f})
        .CubicTo({CX - 150, 300}, {CX - 80, 290}, {CX, 290})
        .CubicTo({CX + 80, 290}, {CX + 150, 300}, {CX + 150, SIZE - 30.0f})
        .Close();
    p.Fill(shoulders, look.Outfit);
    p.Stroke(shoulders, 5, outline);
    // The neck overlaps the top of the shoulders, and the head, painted later, hides its upper
    // end, so neither join shows.
    p.FillRoundedRect(CX - 26, HEAD_Y + 60, 52, 62, 20, Darker(look.Skin, 0.12f));
    p.FillPolygon({{CX - 40, 292}, {CX, 330}, {CX + 40, 292}}, Color::Lerp(look.Outfit, Color::White(), 0.55f));

    // Head, ears, cheeks.
    for (const float side : {-1.0f, 1.0f}) p.FillEllipse({CX + side * HEAD_RX, HEAD_Y + 6}, 14, 20, look.Skin);
    Engine::Path head;
    head.AddEllipse({CX, HEAD_Y}, HEAD_RX, HEAD_RY);
    p.Fill(head, look.Skin);
    p.Stroke(head, 4, Darker(look.Skin, 0.3f));
    // The last value is the opacity: the happy face blushes twice as strongly as the others.
    const Color blush = Color::RGBA8(236, 130, 130, face == Face::Happy ? 120 : 60);
    for (const float side : {-1.0f, 1.0f}) p.FillEllipse({CX + side * 48, HEAD_Y + 28}, 16, 9, blush);

    // Hair on top: a cap with a side parting, and a bun when asked.
    if (look.HairStyle == Hair::Bun) p.FillCircle({CX + 8, HEAD_Y - HEAD_RY - 14}, 36, look.HairColor);
    Engine::Path cap;
    // The first curve goes over the crown from left to right, starting and ending 6 pixels outside
    // the head so no skin shows at the sides. The other two come back along the hairline and meet
    // left of the centre.
    cap.MoveTo({CX - HEAD_RX - 6, HEAD_Y + 4})
        .CubicTo({CX - HEAD_RX - 14, HEAD_Y - 120}, {CX + HEAD_RX + 14, HEAD_Y - 130}, {CX + HEAD_RX + 6, HEAD_Y + 4})
        .CubicTo({CX + 50, HEAD_Y - 58}, {CX - 10, HEAD_Y - 70}, {CX - 30, HEAD_Y - 48})
        .CubicTo({CX - 50, HEAD_Y - 30}, {CX - 70, HEAD_Y - 20}, {CX - HEAD_RX - 6, HEAD_Y + 4})
        .Close();
    p.Fill(cap, look.HairColor);
    p.DrawLine({CX - 10, HEAD_Y - 88}, {CX + 40, HEAD_Y - 70}, 5, Color::Lerp(look.HairColor, Color::White(), 0.3f));

    // The features follow the hair so that the fringe cannot cover the brows.
    Eyes(p, face, ink);
    // Nose.
    p.DrawLine({CX, HEAD_Y + 6}, {CX - 6, HEAD_Y + 24}, 4, Darker(look.Skin, 0.3f));
    Mouth(p, face, ink);
    if (face == Face::Thinking) {
        // A hand at the chin.
        p.FillEllipse({CX + 40, HEAD_Y + 96}, 26, 20, look.Skin);
        p.DrawLine({CX + 22, HEAD_Y + 88}, {CX + 54, HEAD_Y + 84}, 3, Darker(look.Skin, 0.3f));
    }
    if (face == Face::Worried) p.FillEllipse({CX + HEAD_RX - 10, HEAD_Y - 40}, 6, 10, Color::RGBA8(150, 200, 240));
    return image;
}

} // namespace Velmora::Graphics
