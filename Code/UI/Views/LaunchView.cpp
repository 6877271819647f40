#include "Code/UI/Views/LaunchView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/Utility/GameInfo.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

LaunchView* LaunchView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    ViewKit::Backdrop(rt);
    ViewKit::Logo(rt, {0, 430}, 190);
    ViewKit::CardFan(rt, {0, -150}, 1.0f);
    auto* loading = ViewKit::Box("Loading", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 230}, {700, 70});
    ViewKit::Text(loading, "Shuffling the deck…", 40, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);
    auto* version = ViewKit::Box("Version", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {700, 50});
    ViewKit::Text(version, std::string("version ") + GameVersion(), 28, Palette::TABLE_LIGHT, TextAnchor::MiddleCenter);
    return root.AddComponent<LaunchView>();
}

} // namespace Velmora::UI
