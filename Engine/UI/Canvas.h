#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/ICanvasCamera.h"
#include "Engine/UI/IRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRenderer.h"

namespace Velmora::Engine::UI {

class Graphic;

// The root of a UI tree, or a nested canvas with its own sorting. A root canvas is scaled from the
// reference resolution (1080 × 1920). By default it keeps the design whole: it covers the screen's portrait
// area (Screen::PortraitArea) at the design scale, so a wide window shows the layout centred and a tall one
// extends it top and bottom. Given a match (SetMatchWidthOrHeight) it covers the whole screen instead and
// its scale interpolates, in log space, between matching the width (0) and matching the height (1).
// UI world space is screen pixels (origin bottom left).
// A root canvas, and a nested canvas that overrides sorting, draws itself through a frame drawer ordered
// by its sorting layer and order, and is a raycaster of the event system.
class Canvas : public Component, public IRaycaster {
public:
    // Drawer order of a UI layer: other drawers (sprites) use the same formula to interleave with canvases.
    static int DrawerOrder(int sortingLayerId, int sortingOrder);
    // Every enabled canvas.
    static const std::vector<Canvas*>& All();
    // Runs the layout pass of every root canvas now.
    static void ForceUpdateCanvases();
    // Runs it for root canvases whose inputs changed since their last pass.
    static void UpdateChangedCanvases();
    // Runs it only for root canvases not yet laid out in this frame whose inputs changed since their last
    // pass (raycasts of many pointer samples).
    static void UpdateStaleCanvases();

    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool v);
    int SortingLayerId() const;
    void SetSortingLayerId(int id);
    void SetSortingLayerName(const char* name);
    int SortingOrder() const;
    void SetSortingOrder(int order);

    float MatchWidthOrHeight() const { return m_match; }
    // Switches the canvas from keeping the design whole to covering the screen with this match.
    void SetMatchWidthOrHeight(float m);
    bool KeepsDesignWhole() const { return !m_matchSet; }
    // The screen rectangle (pixels) a root canvas without a camera covers.
    Engine::Rect ScreenArea() const;
    // False gives constant pixel size (scale 1).
    bool scaleWithScreenSize = true;
    float ScaleFactor() const;

    // A root canvas with a camera lives in the world: it keeps its own transform, is sized by its size
    // delta, and is drawn and hit through the camera. Without one it covers the screen.
    // The camera must outlive the canvas or be cleared first.
    ICanvasCamera* WorldCamera() const { return m_camera; }
    void SetWorldCamera(ICanvasCamera* camera) { m_camera = camera; }

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas();
    bool DrawsItself() const { return IsRootCanvas() || m_overrideSorting; }
    RectTransform* Rect() const { return Owner().GetComponent<RectTransform>(); }

    // Places a root canvas on the screen and runs the layout of its tree.
    void UpdateLayout();
    // The same, but only when something the layout reads may have changed since the last pass: a transform,
    // an object tree, a rect or a text, the screen or this canvas's settings. The frame's layout pass.
    void UpdateLayoutIfChanged();
    void Draw(RenderContext& ctx);
    void Draw(UiRenderer& renderer);

    // IRaycaster
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override;
    bool RaycasterActive() const override { return IsActiveAndEnabled() && raycastEnabled && DrawsItself(); }
    bool raycastEnabled = true;

    // Visits the graphics of this canvas in draw order (nested canvases that draw themselves excluded),
    // with the state each inherits.
    void VisitGraphics(const std::function<void(Graphic&, const DrawState&, bool raycastable)>& fn);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();
    struct WalkState {
        Affine2 m;
        float alpha = 1;
        bool raycastable = true;
        std::optional<Engine::Rect> clip;
    };
    WalkState InheritedState() const;
    void Walk(SceneObject& o, const WalkState& parent, bool isRoot,
              const std::function<void(Graphic&, const DrawState&, bool)>& fn);

    bool m_overrideSorting = false;
    int m_layerId = SortingLayers::CanvasDefaultId();
    int m_order = 0;
    float m_match = 0.5f;
    bool m_matchSet = false;
    FrameLoop::SystemId m_drawer = 0, m_layoutSystem = 0;
    bool m_registered = false;
    int m_layoutFrame = -1;
    // What the last layout pass saw, taken as it began: a pass that itself moved something runs once more.
    struct LayoutInputs {
        std::uint64_t transforms = 0, trees = 0, layout = 0, fields = 0;
        int width = 0, height = 0;
        float safe[4] = {};
        float match = 0;
        bool matchSet = false, scaled = true, camera = false;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs CurrentInputs() const;
    std::optional<LayoutInputs> m_laidOut;
    ICanvasCamera* m_camera = nullptr;
    // The parent canvas as last found, and SceneObject::TreeChanges() then (asked by every label's layout).
    mutable Canvas* m_parentCanvas = nullptr;
    mutable std::uint64_t m_parentCanvasAt = ~std::uint64_t{0};
};

} // namespace Velmora::Engine::UI
