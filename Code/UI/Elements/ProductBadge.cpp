/*
 * Keeps a table from template id to builder function and creates badges by looking an id up and
 * running its builder. The built-in entries share BuildRibbon, which assembles a coloured panel
 * with a centred label and stores that label in the badge so its text can be changed later.
 */
#include "Code/UI/Elements/ProductBadge.h"

#include <map>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI::Elements {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

ProductBadge* BuildRibbon(RectTransform* parent, const std::string& text, Engine::Color color, Engine::Vector2 size,
                          float fontSize) {
    auto* root = RectTransform::Create("ProductBadge", parent);
    root->SetSizeDelta(size);
    auto* badge = root->Owner().AddComponent<ProductBadge>();
    // The third argument is half the ribbon's height, 32 for a height of 64, so it follows the
    // size given. Raycasts are off here and on the label so the ribbon doesn't take presses meant
    // for what lies under it.
    ViewKit::Panel(root, color, size.y / 2, true)->SetRaycastTarget(false);
    auto* labelRt = ViewKit::Fill("Label", root);
    auto* label = ViewKit::Text(labelRt, text, fontSize, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    badge->m_BadgeLabel = Engine::Handle<Label>(label);
    return badge;
}

std::map<std::string, ProductBadge::Builder>& Table() {
    // Built on first use, so a template can be registered even during static initialisation, and
    // the built-in entries are in place before it.
    static std::map<std::string, ProductBadge::Builder> table{
        {"ProductBadge.MostPopular",
         [](RectTransform* p) { return BuildRibbon(p, "Most Popular", Palette::ACCENT_CORAL, {300, 64}, 32); }},
        {"ProductBadge.BestValue",
         [](RectTransform* p) { return BuildRibbon(p, "Best Value", Palette::BUTTON_GREEN, {280, 64}, 32); }},
        {"ProductBadge.Percentage",
         [](RectTransform* p) { return BuildRibbon(p, "+50%", Palette::WILD_VIOLET, {180, 64}, 34); }},
        {"ProductBadge.PercentageSmall",
         [](RectTransform* p) { return BuildRibbon(p, "+10%", Palette::WILD_VIOLET, {130, 48}, 26); }},
    };
    return table;
}

} // namespace

void ProductBadge::SetBadgeText(const std::string& text) {
    if (Label* label = m_BadgeLabel.Get()) label->SetText(text);
}

std::string ProductBadge::BadgeText() const {
    const Label* label = m_BadgeLabel.Get();
    return label ? label->Text() : std::string();
}

ProductBadge* ProductBadge::Instantiate(const std::string& id, RectTransform* parent) {
    auto it = Table().find(id);
    return it == Table().end() ? nullptr : it->second(parent);
}

// An existing id is overwritten, which affects later Instantiate calls; badges already created
// stay as they are.
void ProductBadge::RegisterTemplate(const std::string& id, Builder builder) { Table()[id] = std::move(builder); }

} // namespace Velmora::UI::Elements
