#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {

class CardEntity;

// A dealt board card's place: relative to the board, its angle and its sorting index. The deal flies
// the card there and the board's undo returns it there.
class CardLayoutCache : public Engine::Component {
public:
    static CardLayoutCache* Add(CardEntity& card, Engine::Vector3 position, Engine::Quaternion rotation, int sortingOrder);

    Engine::Vector3 Position() const { return m_Position; }
    void SetPosition(Engine::Vector3 p) { m_Position = p; }
    Engine::Quaternion Rotation() const { return m_Rotation; }
    void SetRotation(Engine::Quaternion q) { m_Rotation = q; }
    int SoringOrder() const { return m_SoringOrder; }
    void SetSoringOrder(int order) { m_SoringOrder = order; }

private:
    Engine::Vector3 m_Position{0, 0, 0};
    Engine::Quaternion m_Rotation = Engine::Quaternion::Identity();
    int m_SoringOrder = 0;
};

} // namespace Velmora::Game
