/*
 * Lays out, draws and hit-tests trees of UI objects. An enabled canvas joins a shared list and
 * registers a drawer and a late layout step with the frame loop; both decide when called whether
 * the canvas has that role. Layout starts from root canvases and is skipped while a snapshot of
 * its inputs is unchanged. Drawing and raycasting share one tree walk that carries matrix, alpha,
 * raycast flag and clip downwards, so hits are tested against the state that is drawn.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Backend/Input.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/UiComponentCache.h"

namespace Velmora::Engine::UI {
namespace {
// Holds plain pointers in the order of enabling; OnDisable must remove each one. The static update
// methods loop over a copy, so a canvas enabled or disabled during layout does not disturb the
// loop.
std::vector<Canvas*> g_canvases;

// Goes parent first and skips inactive subtrees. With readBack the transforms are synced into the
// rects, otherwise the rects are applied to the transforms.
void SyncTree(SceneObject& o, bool readBack) {
    if (!o.ActiveSelf()) return;
    if (auto* rt = UiComponentCache::Of(o).rect) {
        if (readBack) rt->SyncWithTransform();
        else rt->ApplyToTransform();
    }
    for (auto* c : o.Children())
        if (c->IsAlive()) SyncTree(*c, readBack);
}

// Returns the upright box around the transformed corners. For a rotated rectangle it is larger
// than the shape: a 2 by 2 square turned by 45 degrees gives a box about 2.83 wide.
Rect WorldBounds(const Affine2& m, const Rect& r) {
    Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}
} // namespace

int Canvas::DrawerOrder(int sortingLayerId, int sortingOrder) {
    // The clamp keeps each canvas inside its layer's band of 100,000. Layer position 2 with order
    // 5 gives 250,005, and that layer spans 220,000 to 280,000, clear of its neighbours.
    int order = std::clamp(sortingOrder, -30000, 30000);
    return SortingLayers::OrderOf(sortingLayerId) * 100000 + 50000 + order;
}

const std::vector<Canvas*>& Canvas::All() { return g_canvases; }

void Canvas::ForceUpdateCanvases() {
    auto snapshot = g_canvases;
    for (auto* c : snapshot)
        if (c->IsAlive() && c->IsRootCanvas()) c->UpdateLayout();
}

void Canvas::UpdateChangedCanvases() {
    auto snapshot = g_canvases;
    for (auto* c : snapshot)
        if (c->IsAlive() && c->IsRootCanvas()) c->UpdateLayoutIfChanged();
}

void Canvas::UpdateStaleCanvases() {
    auto snapshot = g_canvases;
    for (auto* c : snapshot)
        if (c->IsAlive() && c->IsRootCanvas() && c->m_layoutFrame != static_cast<int>(Time::FrameCount()))
            c->UpdateLayoutIfChanged();
}

void Canvas::OnCreate() {
    RectTransform::Ensure(Owner());
}

void Canvas::OnEnable() {
    // Forgets the last snapshot so that the first pass after enabling runs in full.
    m_laidOut.reset();
    g_canvases.push_back(this);
    Register();
}

void Canvas::OnDisable() {
    std::erase(g_canvases, this);
    Unregister();
}

void Canvas::Register() {
    // Removing the old entries first lets the setters call this again. They have to, because the
    // drawer's order is fixed when it is added.
    Unregister();
    m_drawer = FrameLoop::AddDrawer(DrawerOrder(SortingLayerId(), SortingOrder()), [this](RenderContext& ctx) {
        if (DrawsItself()) Draw(ctx);
    });
    m_layoutSystem = FrameLoop::AddSystem(FramePhase::Late, 1000, [this] {
        if (IsRootCanvas()) UpdateLayoutIfChanged();
    });
    m_registered = true;
}

void Canvas::Unregister() {
    if (!m_registered) return;
    FrameLoop::Remove(m_drawer);
    FrameLoop::Remove(m_layoutSystem);
    m_registered = false;
}

void Canvas::SetOverrideSorting(bool v) {
    m_overrideSorting = v;
    if (m_registered) Register();
}
int Canvas::SortingLayerId() const {
    // A nested canvas without its own sorting asks its parent, up to the first canvas that
    // overrides or is the root.
    if (m_overrideSorting || !ParentCanvas()) return m_layerId;
    return ParentCanvas()->SortingLayerId();
}
int Canvas::SortingOrder() const {
    if (m_overrideSorting || !ParentCanvas()) return m_order;
    return ParentCanvas()->SortingOrder();
}
void Canvas::SetSortingLayerId(int id) {
    m_layerId = id;
    if (m_registered) Register();
}
void Canvas::SetSortingLayerName(const char* name) {
    int id = SortingLayers::IdOf(name);
    SetSortingLayerId(id < 0 ? SortingLayers::DefaultId() : id);
}
void Canvas::SetSortingOrder(int order) {
    m_order = order;
    if (m_registered) Register();
}
void Canvas::SetMatchWidthOrHeight(float m) {
    m_match = m < 0 ? 0 : m > 1 ? 1 : m;
    // Nothing in this class clears the flag, so even setting the default 0.5 switches the canvas
    // to covering the whole screen.
    m_matchSet = true;
}

Engine::Rect Canvas::ScreenArea() const {
    if (!m_matchSet && scaleWithScreenSize) return Screen::PortraitArea();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) {
        Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
        return root ? root->ScaleFactor() : 1.0f;
    }
    if (!scaleWithScreenSize) return 1.0f;
    if (!m_matchSet) return Screen::DesignScale();
    // At least one pixel, because the logarithm of a zero size would be minus infinity.
    float w = static_cast<float>(std::max(1, Screen::Width())), h = static_cast<float>(std::max(1, Screen::Height()));
    float lw = std::log2(w / Screen::REFERENCE_WIDTH), lh = std::log2(h / Screen::REFERENCE_HEIGHT);
    // Blending logarithms weighs doubling and halving alike. With a 1080 by 1920 reference, a 2160
    // by 1920 screen and a match of 0.5, lw is 1 and lh is 0, so the scale is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m_match);
}

Canvas* Canvas::ParentCanvas() const {
    const std::uint64_t changes = SceneObject::TreeChanges();
    // The cached parent, null included, holds until any object tree changes. The initial stamp has
    // all bits set, which forces the first lookup.
    if (m_parentCanvasAt != changes) {
        SceneObject* p = Owner().Parent();
        m_parentCanvas = p ? p->GetComponentInParent<Canvas>(true) : nullptr;
        m_parentCanvasAt = changes;
    }
    return m_parentCanvas;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return c;
}

Canvas::LayoutInputs Canvas::CurrentInputs() const {
    LayoutInputs in;
    // These counters are shared by all canvases, so a change under one canvas also makes the
    // others lay out again.
    in.transforms = Transform::Changes();
    in.trees = SceneObject::TreeChanges();
    in.layout = LayoutChanges::Count();
    in.fields = LayoutChanges::FieldsHash();
    in.width = Screen::Width();
    in.height = Screen::Height();
    in.safe[0] = Screen::SafeTop();
    in.safe[1] = Screen::SafeBottom();
    in.safe[2] = Screen::SafeLeft();
    in.safe[3] = Screen::SafeRight();
    in.match = m_match;
    in.matchSet = m_matchSet;
    in.scaled = scaleWithScreenSize;
    // Only the presence of a camera counts, as UpdateLayout tests no more than that. Swapping one
    // camera for another does not cause a new pass.
    in.camera = m_camera != nullptr;
    return in;
}

void Canvas::UpdateLayoutIfChanged() {
    if (m_laidOut && *m_laidOut == CurrentInputs()) {
        // An unchanged canvas is still marked as done for this frame, which spares Draw and
        // UpdateStaleCanvases another comparison.
        m_layoutFrame = static_cast<int>(Time::FrameCount());
        return;
    }
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    m_layoutFrame = static_cast<int>(Time::FrameCount());
    m_laidOut = CurrentInputs();
    RectTransform* rt = Rect();
    if (!rt) return;
    if (IsRootCanvas() && m_camera) {
        rt->SetDrivenByCanvas(false); // sized by its size delta, placed by its transform
    } else if (IsRootCanvas()) {
        float s = ScaleFactor();
        Engine::Rect area = ScreenArea();
        rt->SetDrivenByCanvas(true);
        // The size is divided by the scale that the transform applies again: an area 540 wide at
        // scale 0.5 gives a root 1080 units wide that covers exactly 540 pixels.
        rt->SetRootSize({area.width / s, area.height / s});
        Transform& t = GetTransform();
        t.SetLocalScale({s, s, 1});
        t.SetLocalRotation(Quaternion{});
        t.SetLocalPosition({area.Center().x, area.Center().y, 0});
        rt->SetPivot({0.5f, 0.5f});
    }
    // The order matters: changes made directly to transforms must reach the rects before the
    // rebuild, and the rebuilt rects are written out after it.
    SyncTree(Owner(), true);
    LayoutRebuilder::Rebuild(*rt);
    SyncTree(Owner(), false);
}

// Gathers what Walk would have carried down to this canvas, since a nested canvas starts its walk
// at its own object.
Canvas::WalkState Canvas::InheritedState() const {
    // Ancestors from the top down: their matrices, groups and masks shape this canvas.
    std::vector<SceneObject*> chain;
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent()) chain.push_back(o);
    WalkState s;
    if (ICanvasCamera* cam = const_cast<Canvas*>(this)->RootCanvas()->WorldCamera()) s.m = cam->WorldToScreen();
    // The chain was collected from the bottom up and is read in reverse, because each matrix
    // multiplies onto its parent's and an ignoring group must discard what came from above.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject& o = **it;
        s.m = s.m * Affine2::FromLocal(o.GetTransform());
        for (auto* g : o.GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            // Two nested groups at 0.5 give 0.25; if the inner one ignores its parents, the result
            // is 0.5.
            s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
            if (g->ignoreParentGroups) s.raycastable = g->blocksRaycasts;
            else s.raycastable = s.raycastable && g->blocksRaycasts;
        }
        if (auto* mask = o.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
            if (auto* mrt = o.GetComponent<RectTransform>()) {
                Engine::Rect r = mrt->GetRect();
                // Padding x and y move the minimum edges inwards, z and w the maximum edges.
                r = Engine::Rect::MinMax(r.x + mask->padding.x, r.y + mask->padding.y, r.xMax() - mask->padding.z,
                                 r.yMax() - mask->padding.w);
                Engine::Rect wb = WorldBounds(s.m, r);
                s.clip = s.clip ? Intersect(*s.clip, wb) : wb;
            }
    }
    return s;
}

void Canvas::Walk(SceneObject& o, const WalkState& parent, bool isRoot,
                  const std::function<void(Graphic&, const DrawState&, bool)>& fn) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    const UiRoles& roles = UiComponentCache::Of(o);
    // A nested canvas with its own sorting is left to its own drawer, or it would be drawn twice.
    // The starting canvas is exempt, and a disabled nested canvas is walked like an ordinary
    // object.
    if (!isRoot)
        if (auto* c = roles.canvas; c && c->IsActiveAndEnabled() && c->OverrideSorting()) return;
    WalkState s = parent;
    s.m = parent.m * Affine2::FromLocal(o.GetTransform());
    for (auto* g : roles.groups) {
        if (!g->IsActiveAndEnabled()) continue;
        s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
        s.raycastable = g->ignoreParentGroups ? g->blocksRaycasts : s.raycastable && g->blocksRaycasts;
    }
    // Copied: a graphic's drawing may add components to this object.
    auto graphics = roles.graphics;
    // Taken before the callbacks run, so that roles is not read again after drawing may have
    // changed the components.
    RectMask* mask = roles.mask;
    RectTransform* rt = roles.rect;
    for (auto* g : graphics) {
        if (!g->IsAlive() || !g->Enabled()) continue;
        DrawState ds{s.m, s.alpha, g->Maskable() ? s.clip : std::nullopt};
        fn(*g, ds, s.raycastable);
    }
    // The clip is narrowed only after this object's own graphics were visited, so a mask cuts its
    // children and not itself.
    if (mask && mask->IsAlive() && mask->Enabled())
        if (rt) {
            Engine::Rect r = rt->GetRect();
            r = Engine::Rect::MinMax(r.x + mask->padding.x, r.y + mask->padding.y, r.xMax() - mask->padding.z,
                             r.yMax() - mask->padding.w);
            Engine::Rect wb = WorldBounds(s.m, r);
            s.clip = s.clip ? Intersect(*s.clip, wb) : wb;
        }
    // Indexing with a fresh size check tolerates children being added while drawing, which could
    // invalidate iterators.
    for (size_t i = 0; i < o.Children().size(); ++i) {
        SceneObject* c = o.Children()[i];
        if (c) Walk(*c, s, false, fn);
    }
}

void Canvas::VisitGraphics(const std::function<void(Graphic&, const DrawState&, bool)>& fn) {
    if (!Owner().ActiveInHierarchy()) return;
    Walk(Owner(), InheritedState(), true, fn);
}

void Canvas::Draw(RenderContext& ctx) {
    // Covers a draw that comes before the frame's late layout step has reached this canvas.
    if (IsRootCanvas() && m_layoutFrame != static_cast<int>(Time::FrameCount())) UpdateLayoutIfChanged();
    UiRenderer renderer(ctx);
    Draw(renderer);
}

void Canvas::Draw(UiRenderer& renderer) {
    VisitGraphics([&](Graphic& g, const DrawState& ds, bool) { g.Render(renderer, ds); });
    renderer.Flush();
}

void Canvas::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
    int depth = 0;
    int layerOrder = SortingLayers::OrderOf(SortingLayerId());
    int order = SortingOrder();
    VisitGraphics([&](Graphic& g, const DrawState& ds, bool raycastable) {
        // Counted before any test, so depth is the place in draw order even when earlier graphics
        // are not hit; a higher value was drawn later.
        int d = depth++;
        if (!raycastable || !g.RaycastTarget() || !g.IsActiveAndEnabled()) return;
        if (ds.clip && !ds.clip->Contains(screen)) return;
        // The clip is tested in screen space, but the graphic is asked in its own space, hence the
        // inverse matrix.
        if (!g.IsRaycastHit(ds.toWorld.Inverse().Apply(screen))) return;
        RaycastResult r;
        r.object = &g.Owner();
        r.module = this;
        r.sortingLayerOrder = layerOrder;
        r.sortingOrder = order;
        r.depth = static_cast<float>(d);
        r.screenPosition = screen;
        out.push_back(r);
    });
}

} // namespace Velmora::Engine::UI
