#pragma once

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::Game::Card {

// A behaviour that draws something of its own on the card (the rope). The card's renderer passes
// its sorting layer on and its sorting order + 1, and shows the root only on the front side.
class IRenderableBehaviour {
public:
    virtual ~IRenderableBehaviour() = default;
    virtual Engine::SceneObject& Root() = 0;
    virtual int SortingLayer() const = 0;
    virtual void SetSortingLayer(int layer) = 0;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
};

} // namespace Velmora::Game::Card
