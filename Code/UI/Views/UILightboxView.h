#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/UIView.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector.h"

namespace Velmora::UI {

struct LightboxModel {
    std::vector<Engine::SceneObject*> Elements;
};

// A darkening overlay that singles out a few on-screen objects: they are lifted out of their own screens
// above the dark layer (and stay usable there) and handed back to their parents when the lightbox unloads.
// A lifted UI element keeps its rectangle on screen (its anchors may be stretched over its old parent: it
// is pinned at its own size in the lightbox) and gets its own anchors, size and offsets back on release.
class UILightboxView : public UIViewOf<LightboxModel> {
public:
    using LightboxModel = UI::LightboxModel;
    struct LightboxElement {
        std::string Name;
        Engine::Handle<Engine::SceneObject> Parent;
        Engine::Handle<Engine::SceneObject> Element;
        // A UI element's place in its own screen, put back on release.
        struct Placement {
            Engine::Vector2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
            Engine::Vector3 LocalScale;
            Engine::Quaternion LocalRotation;
        };
        std::optional<Placement> Rect;
        // An element that draws on a canvas of its own below the dark layer is raised just above it while
        // lifted; its layer and order are put back on release unless someone changed them meanwhile.
        struct Sorting {
            int LayerOrigin = 0, OrderOrigin = 0, LayerLifted = 0, OrderLifted = 0;
        };
        std::optional<Sorting> OwnCanvas;
    };

    static constexpr int SORTING_ORDER = 200;
    static constexpr float EXIT_DURATION = 0.15f;

    static UILightboxView* Create(const std::vector<Engine::SceneObject*>& elements);
    static UILightboxView* BuildTemplate(Engine::SceneObject& root);

    // Slots the lightbox in the canvas order (just below a card of the table, say); without a canvas of its
    // own, nothing.
    void SetSortingOrder(int order);
    bool ReleaseElementsOnClose() const { return m_ReleaseElementsOnClose; }
    // False when the lifted objects' screen is already gone: they then go with the lightbox.
    void SetReleaseElementsOnClose(bool release) { m_ReleaseElementsOnClose = release; }
    const std::vector<LightboxElement>& Elements() const { return m_Elements; }

    void OnViewUnloaded() override;

protected:
    void OnViewLoaded(const LightboxModel& model) override;

private:
    void RaiseAboveDarkLayer(LightboxElement& record, int index);
    static void LowerBack(LightboxElement& record);

    bool m_ReleaseElementsOnClose = true;
    std::vector<LightboxElement> m_Elements;
};

} // namespace Velmora::UI
