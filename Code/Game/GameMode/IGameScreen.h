#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

// What the game mode asks of the level's game screen (the HUD over the table). The screen registers itself
// with its game mode when it loads; the mode subscribes to its requests once the session is ready.
class IGameScreen {
public:
    // Which way a consumable button's press goes (the button chose it from the banks, the price and the coins).
    enum class ConsumeWay { ConsumableBank, Purchase, UnableToPurchase };

    virtual ~IGameScreen() = default;

    Engine::Event<> OnWantsPause;
    // (way, the price the button showed when bought)
    Engine::Event<ConsumeWay, int> OnUndoPressed;
    Engine::Event<ConsumeWay, int> OnWildcardPressed;

    // The wild-card button: whether it is shown, its screen point (pixels, origin bottom left), the little
    // dip it makes when a wild card leaves it, and its attention hop.
    virtual bool WildcardButtonActive() const = 0;
    virtual Engine::Vector2 WildcardButtonScreenPoint() const = 0;
    virtual void DipWildcardButton() = 0;
    virtual void BeginWildcardAttention() = 0;
    virtual void CancelWildcardAttention() = 0;
    // Fades the whole screen out (a lost level).
    virtual void FadeOutScreen(float duration) = 0;
    // Neither owned nor affordable: the shop (nothing while there is no shop to open).
    virtual void OpenShop() = 0;
};

} // namespace Velmora::Game
