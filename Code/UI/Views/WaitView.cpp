/*
 * Builds a full-screen dim with a ring of dots and a caption, and animates the ring for as long as
 * it is shown. The template creates the dots and hands them to the ring component, which recolours
 * them on each update from its own elapsed time. The dots themselves never move; the turning comes
 * from their alpha alone.
 */
#include "Code/UI/Views/WaitView.h"

#include <cmath>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Component.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Eight dots round a ring, one bright dot running round once a second.
class WaitRing : public Engine::Component {
public:
    // Filled by BuildTemplate in clockwise order, which sets the direction of the turn. Entries
    // must not be null, since the update uses them unchecked.
    std::vector<Image*> m_Dots;

protected:
    void OnUpdate() override {
        m_Elapsed += Engine::Time::DeltaTime();
        // The fraction of the current second picks the dot: at 2.3 seconds with eight dots, 0.3 *
        // 8 = 2.4 gives dot 2.
        int lit = static_cast<int>(std::fmod(m_Elapsed, 1.0f) * static_cast<float>(m_Dots.size()));
        for (std::size_t i = 0; i < m_Dots.size(); ++i) {
            // Adding the count keeps the remainder from going negative. With dot 2 lit, dot 5 is
            // (2 - 5 + 8) % 8 = 5 steps behind and gets alpha 0.45; the faintest, 7 behind, gets
            // 0.23.
            int behind = (lit - static_cast<int>(i) + static_cast<int>(m_Dots.size())) % static_cast<int>(m_Dots.size());
            Engine::Color c = Palette::ACCENT_CREAM;
            c.a = 1.0f - 0.11f * static_cast<float>(behind);
            m_Dots[i]->SetColor(c);
        }
    }

private:
    float m_Elapsed = 0;
};
} // namespace

WaitView* WaitView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    auto* ring = ViewKit::Centred("Ring", rt, {0, 40}, {200, 200});
    auto* spin = ring->Owner().AddComponent<WaitRing>();
    UiShapes::PanelStyle dot;
    dot.width = dot.height = 40;
    // Half the side length, which makes the rounded panel a full circle.
    dot.radius = 20;
    auto sprite = UiShapes::SharedRoundedPanel(dot);
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        // Sine for x and cosine for y start the ring at the top and run clockwise: dot 0 is at (0,
        // 70), dot 2 at (70, 0).
        auto* d = ViewKit::Centred("Dot", ring, {std::sin(a) * 70.0f, std::cos(a) * 70.0f}, {30, 30});
        auto* img = d->Owner().AddComponent<Image>();
        img->SetSprite(sprite);
        img->SetRaycastTarget(false);
        spin->m_Dots.push_back(img);
    }
    auto* caption = ViewKit::Centred("Caption", rt, {0, -130}, {800, 80});
    ViewKit::Text(caption, "Contacting the store...", 46, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    ViewKit::AddDialogAnimation(root, *group, nullptr, 0.12f, 0.1f);
    root.AddComponent<UIViewAnimator>();
    return root.AddComponent<WaitView>();
}

WaitView* WaitView::Create() { return UIViewController::CreateView<WaitView>(); }

} // namespace Velmora::UI
