#pragma once
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Render/Paint/Fonts.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Paint/Paint.h"
#include "Engine/Render/Paint/Path.h"

namespace Velmora::Engine {

enum class FillRule { NonZero, EvenOdd };
enum class TextAlign { Left, Centre, Right };
enum class TextBaseline {
    Top,      // the line box's top at the anchor
    Middle,   // the ink's vertical centre at the anchor (glyphs look centred whatever their shape)
    Baseline, // the font baseline at the anchor
    Bottom    // the line box's bottom at the anchor
};

struct TextStyle {
    int size = 24;          // pixel size of the face
    FontWeight weight = FontWeight::Regular;
    Paint paint = Color::Black();
    TextAlign align = TextAlign::Centre;
    TextBaseline baseline = TextBaseline::Middle;
    // Centre/right alignment by the ink box rather than the advance (optical centring of short labels).
    bool alignInk = true;
};

// Draws anti-aliased shapes, gradients, blurred shadows, images and text into one Image with
// source-over compositing. Coordinates are pixels, x right and y down; a pixel (i, j) covers
// [i, i+1) × [j, j+1). Coverage is exact horizontally and sampled on four sub-rows vertically.
class Painter {
public:
    explicit Painter(Image& target) : m_Target(target) {}
    Image& Target() { return m_Target; }

    void Clear(Color color);

    // Every drawing call multiplies its alpha by this (1 by default).
    void SetOpacity(float opacity) { m_Opacity = opacity; }
    float Opacity() const { return m_Opacity; }

    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Strokes every contour with round joins and caps; width in pixels.
    void Stroke(const Path& path, float width, const Paint& paint);

    void FillRect(float x, float y, float w, float h, const Paint& paint);
    void FillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
    // The stroke lies inside the rectangle (its outer edge is the rectangle's edge).
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint);
    void FillCircle(Vector2 centre, float radius, const Paint& paint);
    void StrokeCircle(Vector2 centre, float radius, float width, const Paint& paint);
    void FillEllipse(Vector2 centre, float rx, float ry, const Paint& paint);
    void FillPolygon(const std::vector<Vector2>& points, const Paint& paint);
    void DrawLine(Vector2 a, Vector2 b, float width, const Paint& paint);

    // A soft shadow of the path's shape: the shape's coverage, offset, blurred with a near-Gaussian of
    // about `blurRadius` pixels, tinted with `color` (its alpha is the shadow's strength).
    void DropShadow(const Path& path, Color color, float blurRadius, Vector2 offset = {});

    // Composites `source` with its top-left corner at (x, y) (rounded to whole pixels), tinted.
    void DrawImage(const Image& source, int x, int y, Color tint = Color::White());
    // Composites `source` scaled into the rectangle with bilinear sampling.
    void DrawImageScaled(const Image& source, float x, float y, float w, float h, Color tint = Color::White());

    // One line of text anchored at `anchor` as the style says. Throws std::runtime_error when the
    // font is missing (see Fonts::Locate).
    void DrawText(const std::string& text, Vector2 anchor, const TextStyle& style);
    // Width and height of the ink box (or the line box when the text has no ink).
    static Vector2 MeasureText(const std::string& text, const TextStyle& style);

private:
    Image& m_Target;
    float m_Opacity = 1.0f;
};

// Blurs an image's colour and alpha in place (three box passes of the given radius; 0 does nothing).
void BlurImage(Image& image, int radius);

} // namespace Velmora::Engine
