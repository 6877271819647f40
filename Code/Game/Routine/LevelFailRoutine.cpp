/*
 * Throws the table's cards off screen. Begin collects them and fixes the view rectangle, then
 * AnimateCards starts one AnimateCard coroutine per card at short intervals. The two levels
 * communicate through the cards' active flag: a flight ends by deactivating its card, and
 * AnimateCards polls until no collected card is active before it completes the routine. Input
 * stays blocked throughout.
 */
#include "Code/Game/Routine/LevelFailRoutine.h"

#include <algorithm>
#include <cmath>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardEntityExtensions.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/SessionInputScope.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game {

namespace {
constexpr float DEG = 3.14159265358979f / 180.0f;

// The card's four corners in world space (its position alone when it has no face sprite).
void Corners(CardEntity& card, Engine::Vector3 (&out)[4]) {
    Engine::Vector2 p[4];
    try {
        CardEntityExtensions::FetchBounds(card, card.Owner().GetTransform().EulerAngles().z, p[0], p[1], p[2], p[3]);
    } catch (const std::exception&) {
        const Engine::Vector3 at = card.Owner().GetTransform().Position();
        for (auto& c : p) c = {at.x, at.y};
    }
    // Depth is flattened to 0 because the view bounds have zero depth, and a corner at another z
    // would count as outside.
    for (int i = 0; i < 4; ++i) out[i] = {p[i].x, p[i].y, 0};
}
} // namespace

LevelFailRoutine* LevelFailRoutine::Create(GameMode& game) {
    auto* routine = Routine::Create<LevelFailRoutine>();
    routine->SetGame(&game);
    return routine;
}

float LevelFailRoutine::FrameStep(int targetFrameRate) {
    return SPEED_MULTIPLIER / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 60);
}

float LevelFailRoutine::LaunchAngle(float x, float halfWidth) {
    // With a half width of 2.8125, x = 1.40625 gives t = 0.75 and an angle of 112.5 degrees. Cards
    // right of the middle thus fly left and those on the left fly right, across the table. A half
    // width of 0 or less gives 45 degrees.
    const float t = halfWidth > 0 ? std::clamp((halfWidth + x) / (2 * halfWidth), 0.0f, 1.0f) : 0.0f;
    return ANGLE_MIN + (ANGLE_MAX - ANGLE_MIN) * t + 90.0f;
}

// The edges count as inside, which lets points at z 0 pass against a z extent of 0.
bool LevelFailRoutine::Bounds::Contains(Engine::Vector3 p) const {
    return std::fabs(p.x - centre.x) <= extents.x && std::fabs(p.y - centre.y) <= extents.y &&
           std::fabs(p.z - centre.z) <= extents.z;
}

void LevelFailRoutine::Begin() {
    m_Cards.clear();
    GameMode* game = m_Game.Get();
    if (game) {
        if (auto* board = game->Owner().GetComponentInChildren<BoardCardCollection>(true))
            for (CardEntity* card : board->Cards())
                if (card) m_Cards.emplace_back(card);
        if (auto* cleared = game->Owner().GetComponentInChildren<ClearedCardCollection>(true);
            cleared && cleared->CardCount() > 0) {
            const std::vector<CardEntity*> pile = cleared->Cards();
            // Hides the covered cards at once, so they do not show when the top card flies away:
            // in a pile of 3, indices 0 and 1 are hidden.
            for (size_t i = 0; i + 1 < pile.size(); ++i)
                if (pile[i]) pile[i]->Owner().SetActive(false);
            if (CardEntity* top = cleared->Last()) m_Cards.emplace_back(top);
        }
        if (auto* rack = game->Owner().GetComponentInChildren<RackedCardCollection>(true))
            for (CardEntity* card : rack->Cards())
                if (card) m_Cards.emplace_back(card);
    } else {
        Engine::Log::Warning("[LevelFailRoutine] begun without a game mode: no card to throw");
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera, 5 and 9:16 give a half width of 2.8125.
    const float size = camera ? camera->OrthographicSize() : 5.0f;
    const float aspect = camera ? camera->Aspect() : 9.0f / 16.0f;
    m_HalfWidth = size * aspect;
    // The rectangle is centred on the world origin; the camera's own position is not used.
    m_ViewBounds = {{0, 0, 0}, {size * aspect, size, 0}};
    StartCoroutine(AnimateCards());
}

Engine::Coroutine LevelFailRoutine::AnimateCards() {
    SessionInputScope input;
    for (const auto& card : m_Cards) {
        StartCoroutine(AnimateCard(card));
        // Staggers the launches: the tenth card starts at least 0.135 seconds after the first.
        co_await Engine::WaitSeconds{CARD_INTERVAL};
    }
    for (;;) {
        // Waiting before the first check means that even an empty table completes on a later
        // frame, not inside Begin.
        co_await Engine::EndOfFrame{};
        const bool anyActive = std::any_of(m_Cards.begin(), m_Cards.end(), [](const Engine::Handle<CardEntity>& c) {
            return c && c->Owner().ActiveSelf();
        });
        if (!anyActive) break;
    }
    // Input is given back before completion is reported, so the listeners run with this block
    // lifted.
    input.Dispose();
    SetCompleted(true);
}

Engine::Coroutine LevelFailRoutine::AnimateCard(Engine::Handle<CardEntity> card) {
    if (!card) co_return;
    Engine::Transform& transform = card->Owner().GetTransform();
    const float theta = LaunchAngle(transform.Position().x, m_HalfWidth) * DEG;
    Engine::Vector3 velocity = Engine::Vector3{std::cos(theta), std::sin(theta), 0} * LAUNCH_SPEED;
    // Drawn once per card and applied unscaled on every frame, so the card keeps turning one way
    // at a constant rate per frame.
    const Engine::Quaternion spin = Engine::Quaternion::EulerZ(Engine::Random::Range(-1.0f, 1.0f) * ANGLE_INCREMENT);
    const float dt = FrameStep(Engine::Time::TargetFrameRate());
    Engine::Vector3 corners[4];
    Corners(*card, corners);
    for (;;) {
        // Checked before the transform is touched again, since the card may have been destroyed or
        // hidden between frames.
        if (!card || !card->Owner().ActiveSelf()) co_return;
        // The card goes only when all four corners are outside; one corner still in view keeps it
        // flying.
        if (std::none_of(std::begin(corners), std::end(corners), [this](Engine::Vector3 p) { return m_ViewBounds.Contains(p); })) {
            card->Owner().SetActive(false);
            co_return;
        }
        transform.SetRotation(transform.Rotation() * spin);
        transform.SetPosition(transform.Position() + velocity * dt);
        // Gravity of 1 per simulated second. At 60 fps the step is 0.125, so a card launched
        // straight up at 0.25 stops rising after two frames.
        velocity = velocity + Engine::Vector3{0, -1, 0} * dt;
        Corners(*card, corners);
        co_await Engine::NextFrame{};
    }
}

} // namespace Velmora::Game
