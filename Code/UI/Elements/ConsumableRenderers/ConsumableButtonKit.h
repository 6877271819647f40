#pragma once
#include <memory>
#include <string>

#include "Code/UI/Elements/ConsumableRenderers/UIConsumableRenderer.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI::Elements {

// The look of the consumable buttons, in one place for every screen that shows one.
// Round: a coloured face with the consumable's icon, the owned count in a badge on its top right corner,
// and the price (coin and number, or "FREE") on a tag across its bottom edge.
// Wide: a pill with a caption; the owned count in a corner badge, the price on the pill's right.
// The rect handed in is the button; the renderer of type T goes on its object, with its parts wired. The
// object hops, dims (a canvas group) and shines (on the face) as one.
class ConsumableButtonKit {
public:
    enum class Shape { Round, Wide };
    struct Look {
        Shape ButtonShape = Shape::Round;
        Engine::Color FaceColor = Engine::Color::White();
        std::shared_ptr<Engine::UI::UiSprite> Icon; // Round
        std::string Caption;                          // Wide (and under a round face when set)
    };

    // The icons and colours of the three consumables.
    static Look UndoLook();
    static Look WildcardLook();
    static Look ContinueLook(const std::string& caption);

    template <class T>
    static T* Build(Engine::UI::RectTransform* rt, const Look& look) {
        Engine::SceneObject& object = rt->Owner();
        // The renderer's creation step wires the button and renders the state, so it must first see its
        // parts: it is added with its object held inactive.
        const bool wasActive = object.ActiveSelf();
        object.SetActive(false);
        Parts parts = BuildParts(rt, look);
        T* renderer = object.AddComponent<T>();
        Wire(*renderer, parts);
        object.SetActive(wasActive);
        return renderer;
    }

private:
    struct Parts {
        Engine::UI::Button* Button = nullptr;
        Engine::SceneObject* Consumable = nullptr;
        Engine::UI::Label* Count = nullptr;
        Engine::SceneObject* Purchasable = nullptr;
        Engine::UI::Label* Cost = nullptr;
        Engine::UI::Image* Coin = nullptr;
    };
    static Parts BuildParts(Engine::UI::RectTransform* rt, const Look& look);
    static void Wire(UIConsumableRenderer& renderer, const Parts& parts);
};

} // namespace Velmora::UI::Elements
