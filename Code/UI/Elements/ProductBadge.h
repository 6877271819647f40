#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Elements {

// The ribbon on a product: "Most Popular", "Best Value" or a percentage. Badge templates are kept by the
// ids the badge dictionary names ("ProductBadge.MostPopular", ...).
class ProductBadge : public Engine::Component {
public:
    using Builder = std::function<ProductBadge*(Engine::UI::RectTransform* parent)>;

    Engine::Handle<Engine::UI::Label> m_BadgeLabel;

    void SetBadgeText(const std::string& text);
    std::string BadgeText() const;

    // A new badge of the template `id` under `parent`; null for an id that names no template.
    static ProductBadge* Instantiate(const std::string& id, Engine::UI::RectTransform* parent);
    // Adds or replaces a template (the game's own four are there from the start).
    static void RegisterTemplate(const std::string& id, Builder builder);
};

} // namespace Velmora::UI::Elements
