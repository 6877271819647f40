#pragma once
#include <string>
#include <vector>

#include "Code/UI/UIView.h"

namespace Velmora::UI {

struct LightboxModel {
    std::vector<Engine::SceneObject*> Elements;
};

// A darkening overlay that singles out a few on-screen objects: they are lifted out of their own screens
// above the dark layer (and stay usable there) and handed back to their parents when the lightbox unloads.
class UILightboxView : public UIViewOf<LightboxModel> {
public:
    using LightboxModel = UI::LightboxModel;
    struct LightboxElement {
        std::string Name;
        Engine::Handle<Engine::SceneObject> Parent;
        Engine::Handle<Engine::SceneObject> Element;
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
    bool m_ReleaseElementsOnClose = true;
    std::vector<LightboxElement> m_Elements;
};

} // namespace Velmora::UI
