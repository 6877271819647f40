#pragma once
#include <optional>

#include "Code/Data/Promotion/ActivePromotion.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

class HubViewPromoButtonShelf;

// One promotion's button on the hub's shelf: it counts down to the promotion's end ("Ended" once it is
// bought or over) and opens its popup when pressed.
class HubViewPromoButton : public Engine::Component {
public:
    static constexpr const char* ENDED_TEXT = "Ended";
    Engine::Handle<Engine::UI::Label> m_StatusLabel;
    std::optional<Data::Promotions::ActivePromotion> Promo;

    virtual void OnPlacedInShelf(HubViewPromoButtonShelf* shelf);
    virtual void UIEvent_OnPressed() = 0;

protected:
    void OnCreate() override;

private:
    Engine::Coroutine CountdownRoutine();
};

} // namespace Velmora::UI
