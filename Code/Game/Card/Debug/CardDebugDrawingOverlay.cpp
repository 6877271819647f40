/*
 * Draws each board card's outline, contact points and obstruction rays over the scene. Every late
 * update starts again at the beginning of a pool of sprite renderers, takes one per mark through
 * Next, and hides those left over. The geometry comes from debug components that are added to the
 * cards on demand. Toggle creates or destroys the object that carries all this.
 */
#include "Code/Game/Card/Debug/CardDebugDrawingOverlay.h"

#include <cmath>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/Card/Debug/CardEntityContactPointDebug.h"
#include "Code/Game/Card/Debug/CardEntityObstructionDebug.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Paint/Image.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {

namespace {
// Serves as image size and as pixels per unit, which is why the dot's image measures one unit.
constexpr int DOT_PIXELS = 32;

// A filled disc one unit across.
const std::shared_ptr<Engine::Sprite>& DotSprite() {
    // Painted once on first use and shared by all dots. The radius of 15 pixels leaves a one-pixel
    // rim inside the 32-pixel image.
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        Engine::Image image(DOT_PIXELS, DOT_PIXELS);
        Engine::Painter painter(image);
        painter.FillCircle({DOT_PIXELS / 2.0f, DOT_PIXELS / 2.0f}, DOT_PIXELS / 2.0f - 1, Engine::Color::White());
        return Engine::Sprite::FromPixels(DOT_PIXELS, DOT_PIXELS, image.Bytes(), {0.5f, 0.5f}, DOT_PIXELS);
    }();
    return sprite;
}

// A square one unit a side.
const std::shared_ptr<Engine::Sprite>& LineSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::White(4, 4.0f);
    return sprite;
}

// Goes by sorting layer rather than by collection, so a card moved to another layer drops out of
// the overlay. Searches the scene on each call.
std::vector<CardEntity*> BoardCards() {
    std::vector<CardEntity*> out;
    const int board = CardEntityCollection::SORTING_LAYER_BOARD();
    for (CardEntity* card : Engine::SceneManager::FindComponents<CardEntity>())
        if (card->SortingLayer() == board) out.push_back(card);
    return out;
}

// Components added here stay on the card after the overlay is switched off.
template <class T>
T& Ensure(CardEntity& card) {
    if (T* existing = card.Owner().GetComponent<T>()) return *existing;
    return *card.Owner().AddComponent<T>();
}
} // namespace

// Returns whether the overlay is on after the call. The handle is reset right after the destroy,
// so the next call creates a new overlay.
bool CardDebugDrawingOverlay::Toggle() {
    if (auto* overlay = s_Instance.Get()) {
        Engine::SceneObject::Destroy(&overlay->Owner());
        s_Instance.Reset();
        Engine::Log::Info("[Debug] obstruction overlay off");
        return false;
    }
    Engine::SceneObject::Create("CardDebugDrawingOverlay")->AddComponent<CardDebugDrawingOverlay>();
    Engine::Log::Info("[Debug] obstruction overlay on");
    LogObstructions();
    return true;
}

void CardDebugDrawingOverlay::LogObstructions() {
    for (CardEntity* card : BoardCards()) Ensure<CardEntityObstructionDebug>(*card).DEBUG_LogObstructionSources();
}

void CardDebugDrawingOverlay::OnDisable() {
    // Clears the handle only if it still points here, so a newer overlay is not forgotten when an
    // older one shuts down.
    if (s_Instance.Get() == this) s_Instance.Reset();
    for (auto& h : m_Pool)
        if (auto* r = h.Get()) r->Owner().SetActive(false);
}

// The first m_Used pool entries are taken for this frame. A live renderer in the next slot is
// reused; a dead one is replaced in the same slot, and the pool grows only when all slots are
// taken.
Engine::SpriteRenderer* CardDebugDrawingOverlay::Next() {
    if (m_Used < static_cast<int>(m_Pool.size()))
        if (auto* r = m_Pool[m_Used].Get()) {
            ++m_Used;
            r->Owner().SetActive(true);
            return r;
        }
    Engine::SceneObject* object = Engine::SceneObject::Create("mark", &Owner());
    auto* r = object->AddComponent<Engine::SpriteRenderer>();
    r->SetSortingLayerId(Engine::SortingLayers::IdOf("Foreground"));
    if (m_Used < static_cast<int>(m_Pool.size())) m_Pool[m_Used] = Engine::Handle<Engine::SpriteRenderer>(r);
    else m_Pool.emplace_back(r);
    ++m_Used;
    return r;
}

void CardDebugDrawingOverlay::Dot(Engine::Vector3 at, float radius, Engine::Color color, int order) {
    Engine::SpriteRenderer* r = Next();
    r->SetSprite(DotSprite());
    r->SetColor(color);
    r->SetSortingOrder(order);
    Engine::Transform& t = r->Owner().GetTransform();
    t.SetPosition({at.x, at.y, at.z});
    // A reused renderer may have been a slanted line in the last frame, so sprite, rotation and
    // scale are all set anew.
    t.SetRotation(Engine::Quaternion::EulerZ(0));
    t.SetLocalScale({radius * 2, radius * 2, 1});
}

// Stretches the unit square along x, centres it and turns it. From (0, 0) to (3, 4) the centre is
// (1.5, 2), the length 5 and the angle about 53.1°. The depth is taken from a alone.
void CardDebugDrawingOverlay::Line(Engine::Vector3 a, Engine::Vector3 b, Engine::Color color, int order) {
    Engine::SpriteRenderer* r = Next();
    r->SetSprite(LineSprite());
    r->SetColor(color);
    r->SetSortingOrder(order);
    const float dx = b.x - a.x, dy = b.y - a.y;
    Engine::Transform& t = r->Owner().GetTransform();
    t.SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, a.z});
    // atan2 copes with vertical lines, where dividing dy by dx would fail.
    t.SetRotation(Engine::Quaternion::EulerZ(std::atan2(dy, dx) * 180.0f / 3.14159265358979f));
    t.SetLocalScale({std::sqrt(dx * dx + dy * dy), 0.015f, 1});
}

void CardDebugDrawingOverlay::OnLateUpdate() {
    m_Used = 0;
    int order = 0;
    for (CardEntity* card : BoardCards()) {
        // Gives each priority step a band of 40 orders: priority 3 starts at 120 and priority 4 at
        // 160. A card with more than 40 marks runs into the band above.
        const int base = card->SortingPriority() * 40;
        order = base;
        auto& contact = Ensure<CardEntityContactPointDebug>(*card);
        const auto outline = contact.Outline();
        // The modulo joins the last corner to the first; with four corners, the line from 3 goes
        // back to 0. An empty outline draws nothing.
        for (size_t i = 0; i < outline.size(); ++i) Line(outline[i], outline[(i + 1) % outline.size()], OUTLINE, order++);
        for (const auto& p : contact.ContactPoints()) Dot(p, contact.m_GizmosSize, CONTACT, order++);
        for (const auto& ray : Ensure<CardEntityObstructionDebug>(*card).CastRays())
            Dot(ray.Origin, RAY_RADIUS, ray.Obstructed ? RAY_COVERED : RAY_CLEAR, order++);
    }
    // If the last frame used 50 marks and this one 42, entries 42 to 49 would otherwise stay
    // visible at their old places.
    for (size_t i = static_cast<size_t>(m_Used); i < m_Pool.size(); ++i)
        if (auto* r = m_Pool[i].Get()) r->Owner().SetActive(false);
}

} // namespace Velmora::Game
