/*
 * Assembles views from nested rects that carry images, labels and buttons. Box and Fill create
 * child rects, Panel, Text and Picture add a component to a rect that already exists, and buttons,
 * the logo and the card fan are composed from these. Sprites are held by shared pointer; those of
 * the felt and the fan stay in statics and are reused by later calls. Dialog animation is built in
 * code as well: its clips drive the canvas group through a named float, and the panel's scale
 * through its path.
 */
#include "Code/UI/Helpers/ViewKit.h"

#include <array>
#include <iterator>
#include <optional>
#include <vector>

#include "Code/Graphics/CardArt.h"
#include "Code/Graphics/Palette.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/PaintedImageSprite.h"
#include "Engine/UI/SafeArea.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI::ViewKit {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

Canvas* RootCanvas(const char* name, int order) {
    auto* root = SceneObject::Create(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(order);
    return canvas;
}

RectTransform* FullScreenRoot(SceneObject& root) {
    // A root that already has a rect keeps it, along with what refers to it.
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt) rt = root.AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

// The size is added to the span between the anchors. With equal anchors it is the plain size; with
// anchors at 0 and 1, a width of -24 makes the child 24 units narrower than its parent. The
// position places the pivot.
RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                   Vector2 position, Vector2 size) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Centred(const char* name, RectTransform* parent, Vector2 position, Vector2 size) {
    return Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

RectTransform* Fill(const char* name, RectTransform* parent) {
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    return rt;
}

namespace {
// Panels of one radius and shadow look alike whatever their colour (the image tints the white sprite).
std::shared_ptr<UiSprite> PanelSprite(float radius, bool shadow) {
    UiShapes::PanelStyle s;
    // Room for two corners and a 24-pixel middle to stretch, plus 48 for the shadow: radius 45
    // gives 114 without a shadow and 162 with one.
    s.width = s.height = static_cast<int>(radius * 2 + 24 + (shadow ? 48 : 0));
    s.radius = radius;
    s.fill = Color::White();
    if (shadow) {
        s.shadow = Color{0, 0, 0, 0.38f};
        s.shadowBlur = 18;
        s.shadowOffsetY = 8;
    }
    return UiShapes::SharedRoundedPanel(s);
}
} // namespace

Engine::UI::Image* Panel(RectTransform* rt, Color color, float radius, bool shadow) {
    auto* img = rt->Owner().AddComponent<Engine::UI::Image>();
    img->SetSprite(PanelSprite(radius, shadow));
    img->SetType(Engine::UI::Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

Label* Text(RectTransform* rt, const std::string& text, float size, Color color, TextAnchor align, bool bold) {
    auto* l = rt->Owner().AddComponent<Label>();
    l->SetText(text);
    l->SetFontSize(size);
    l->SetColor(color);
    l->SetAlignment(align);
    l->SetBold(bold);
    l->SetWordWrapping(true);
    // A label lying over a button would otherwise catch the tap meant for it.
    l->SetRaycastTarget(false);
    return l;
}

Button* PillButton(RectTransform* rt, const std::string& text, Color color, float fontSize, Label** caption,
                   Color textColor) {
    // The size delta equals the height only while the top and bottom anchors coincide, so the
    // button's rect needs a fixed height. Half of it rounds the ends fully: 140 high gives a
    // radius of 70.
    float radius = rt->SizeDelta().y * 0.5f;
    Engine::UI::Image* bg = Panel(rt, color, radius > 12 ? radius : 12, true);
    auto* b = rt->Owner().AddComponent<Button>();
    b->SetTargetGraphic(bg);
    // A lighter top half reads as a raised, pressable surface. The panel's shadow margin insets the visible
    // pill from its rect, so the sheen is inset by the same amount.
    const float inset = 30;
    // On a button 400 by 140, the sheen is 324 wide and 40 high; it starts 26 below the top and
    // ends at 66, just above the middle at 70.
    auto* sheen = Box("Sheen", rt, {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, -inset + 4}, {-2 * inset - 16, -inset});
    float sheenRadius = radius - inset > 8 ? radius - inset : 8;
    Panel(sheen, Color{1, 1, 1, 0.16f}, sheenRadius, false)->SetRaycastTarget(false);
    auto* label = Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-24, 0});
    Label* l = Text(label, text, fontSize, textColor, TextAnchor::MiddleCenter, true);
    // Captions stay on one line and shrink a little rather than wrap.
    l->SetWordWrapping(false);
    l->SetAutoSize(true);
    // A caption of size 52 can shrink to 31.2 and no further.
    l->SetFontSizeRange(fontSize * 0.6f, fontSize);
    if (caption) *caption = l;
    return b;
}

Engine::UI::Image* Picture(RectTransform* rt, std::shared_ptr<UiSprite> sprite) {
    auto* image = rt->Owner().AddComponent<Engine::UI::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Engine::UI::Image* Dim(RectTransform* parent) {
    auto* rt = Fill("Dim", parent);
    rt->Owner().AddComponent<Engine::UI::ScreenFill>();
    auto* img = rt->Owner().AddComponent<Engine::UI::Image>();
    // No sprite is set, so the image is a flat colour.
    img->SetColor(Palette::PANEL_OVERLAY);
    return img;
}

std::shared_ptr<UiSprite> SpriteOf(const Engine::Image& image) {
    const std::uint8_t* bytes = image.Bytes();
    // Four bytes a pixel, copied because the image keeps its own. The cast comes first so that the
    // product is computed in size_t and cannot overflow an int.
    std::vector<std::uint8_t> rgba(bytes, bytes + static_cast<size_t>(image.Width()) * image.Height() * 4);
    return UiSprite::FromPixels(image.Width(), image.Height(), std::move(rgba));
}

std::shared_ptr<UiSprite> PaintedSprite(int width, int height, std::function<Engine::Image()> paint) {
    return Engine::UI::PaintedImageSprite(width, height, std::move(paint));
}

std::shared_ptr<UiSprite> PaintedSquare(int size, Engine::Image (*paint)(int size)) {
    // Size and painter are captured by value, as painting happens after this call has returned.
    return PaintedSprite(size, size, [size, paint] { return paint(size); });
}

std::shared_ptr<UiSprite> BackdropSprite() {
    static std::shared_ptr<UiSprite> sprite = UiSprite::Of(Graphics::CardArt::FeltTexture());
    return sprite;
}

Engine::UI::Image* Backdrop(RectTransform* parent) {
    auto* rt = Fill("Backdrop", parent);
    // The felt covers a window of any shape, keeping its own shape (its vignette stays round).
    const auto& felt = Graphics::CardArt::FeltTexture();
    // Both sides are cast before dividing; an integer division would drop the fraction.
    rt->Owner().AddComponent<Engine::UI::ScreenFill>()->coverAspect =
        static_cast<float>(felt->Width()) / static_cast<float>(felt->Height());
    auto* img = rt->Owner().AddComponent<Engine::UI::Image>();
    img->SetSprite(BackdropSprite());
    return img;
}

void CardFan(RectTransform* parent, Vector2 centre, float scale) {
    struct Card {
        int suit, rank;
        float angle, x, y;
    };
    // The angles and x positions mirror each other about the centre, and the outer cards sit 28
    // units lower than the inner ones, which gives the arc.
    static const Card cards[] = {{4, 1, 16, -170, -34}, {3, 13, 6, -58, -6}, {2, 12, -6, 58, -6}, {1, 11, -16, 170, -34}};
    static std::vector<std::shared_ptr<UiSprite>> faces;
    static std::shared_ptr<UiSprite> shadow;
    if (faces.empty()) {
        // Painted when drawn (the fan shows only on the title screens), all five pictures with one card art:
        // the first to be drawn paints them all, and each of the others takes its own when it is drawn.
        using Graphics::CardArt;
        constexpr size_t COUNT = std::size(cards);
        // One slot for each card and a last one for the shadow, shared by all the paint functions.
        auto painting = std::make_shared<std::array<std::optional<Engine::Image>, COUNT + 1>>();
        auto take = [painting](size_t i) {
            // An empty slot means the first draw, or a redraw after this picture was handed out.
            // Either way the whole set is painted again, so a sprite can be drawn any number of
            // times.
            if (!(*painting)[i]) {
                CardArt art;
                for (size_t k = 0; k < COUNT; ++k) (*painting)[k] = art.RankFace(cards[k].suit, cards[k].rank);
                (*painting)[COUNT] = art.Shadow();
            }
            // Moving out of an optional leaves it engaged, so the slot is reset as well; otherwise
            // the next draw would get the emptied image.
            Engine::Image image = std::move(*(*painting)[i]);
            (*painting)[i].reset();
            return image;
        };
        // Each function holds a copy of take, which keeps the shared slots alive after this block
        // ends.
        for (size_t i = 0; i < COUNT; ++i) faces.push_back(PaintedSprite(CardArt::WIDTH, CardArt::HEIGHT, [take, i] { return take(i); }));
        shadow = PaintedSprite(CardArt::WIDTH + 2 * CardArt::SHADOW_MARGIN, CardArt::HEIGHT + 2 * CardArt::SHADOW_MARGIN,
                               [take] { return take(COUNT); });
    }
    auto* fan = Centred("CardFan", parent, centre, {800 * scale, 420 * scale});
    // Scaling the parent lets the cards below use unscaled units: at scale 0.5, the card at x -170
    // appears 85 left of the centre.
    fan->Owner().GetTransform().SetLocalScale({scale, scale, 1});
    for (size_t i = 0; i < faces.size(); ++i) {
        const Card& c = cards[i];
        auto* holder = Centred("Card", fan, {c.x, c.y}, {200 * 1.3f, 310 * 1.3f});
        // Turning the holder turns the face and its shadow together.
        holder->Owner().GetTransform().SetLocalRotation(Quaternion::EulerZ(c.angle));
        // Before the factor of 1.3 the shadow is 48 units larger than the card each way, 24 on
        // each side for its soft edge.
        auto* sh = Centred("Shadow", holder, {8, -14}, {248 * 1.3f, 358 * 1.3f});
        auto* shImg = sh->Owner().AddComponent<Engine::UI::Image>();
        shImg->SetSprite(shadow);
        shImg->SetColor(Color{1, 1, 1, 0.55f});
        shImg->SetRaycastTarget(false);
        auto* face = Fill("Face", holder);
        auto* img = face->Owner().AddComponent<Engine::UI::Image>();
        img->SetSprite(faces[i]);
        img->SetRaycastTarget(false);
    }
}

void Logo(RectTransform* parent, Vector2 centre, float size) {
    // At size 100 the box is 190 high: the title gets the upper 133 and the subtitle the lower 57.
    auto* logo = Centred("Logo", parent, centre, {1000, size * 1.9f});
    auto* shadow = Box("TitleShadow", logo, {0, 0.3f}, {1, 1}, {0.5f, 0.5f}, {0, -8}, {});
    Text(shadow, "Velmora", size, Color{0, 0, 0, 0.35f}, TextAnchor::MiddleCenter, true);
    auto* title = Box("Title", logo, {0, 0.3f}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Text(title, "Velmora", size, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    auto* sub = Box("Subtitle", logo, {0, 0}, {1, 0.3f}, {0.5f, 0.5f}, {0, 0}, {});
    Text(sub, "S O L I T A I R E", size * 0.3f, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
}

Animator* AddDialogAnimation(SceneObject& root, CanvasGroup& group, const char* panelPath, float entry, float exit) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto in = std::make_shared<AnimationClip>("View Entry", entry, false);
    // The name must match the one bound to the canvas group below, or the fade reaches nothing.
    in->Curve("", "m_GroupAlpha", AnimationCurve::EaseInOut(0, 0, entry, 1));
    auto out = std::make_shared<AnimationClip>("View Exit", exit, false);
    out->Curve("", "m_GroupAlpha", AnimationCurve::EaseInOut(0, 1, exit, 0));
    // Without a panel path the dialog only fades.
    if (panelPath) {
        for (const char* axis : {"scale.x", "scale.y"}) {
            in->Curve(panelPath, axis, AnimationCurve::EaseInOut(0, 0.92f, entry, 1));
            out->Curve(panelPath, axis, AnimationCurve::EaseInOut(0, 1, exit, 0.96f));
        }
    }
    // Idle has no clip, so the dialog stays at the alpha set below until the entry state is
    // played.
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({"View Entry", in, 1.0f});
    layer.states.push_back({"View Exit", out, 1.0f});
    auto* animator = root.AddComponent<Animator>();
    // The binding holds a handle, not the reference, as the animator may still run when the group
    // is gone.
    Handle<CanvasGroup> g(&group);
    animator->BindFloat("m_GroupAlpha", [g](float a) {
        if (auto* cg = g.Get()) cg->SetAlpha(a);
    });
    animator->SetController(ctl);
    // Hidden until the entry plays, so the first frame shows nothing half-built.
    group.SetAlpha(0);
    return animator;
}

} // namespace Velmora::UI::ViewKit
