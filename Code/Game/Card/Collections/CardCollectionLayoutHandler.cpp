/*
 * Deals a level: creates its cards, moves them to their places, hands them to the board and rack
 * collections and has the uncovered board cards revealed. OnPrepareLayout has to run before Begin,
 * since it fills the two card lists and stores each board card's destination in a CardLayoutCache
 * that the flights read later. Begin starts one coroutine that runs the board deal, the rack deal,
 * the deposits, the reveal and a closing delay in that order, then marks the layout completed. The
 * lists hold handles, because a card may be destroyed while a coroutine is suspended.
 */
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"

#include <algorithm>

#include "Code/Audio/AudioCueSource.h"
#include "Code/Audio/AudioCue.h"
#include "Code/Audio/AudioCueProvider.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/Behaviour/FaceUpBehaviour.h"
#include "Code/Game/Card/Behaviour/RandomBehaviour.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardEntityExtensions.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::Game {

namespace {
Data::Card::CardFace RandomFace() {
    return Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); });
}
// A missing cue, or one whose Duration throws, counts as zero seconds, so sound timing can't break
// the deal: the board then adds no rest and the rack cuts nothing short.
float LengthOf(const Audio::AudioCue* cue) {
    if (!cue) return 0.0f;
    try {
        return cue->Duration();
    } catch (...) {
        return 0.0f;
    }
}
} // namespace

// Keeps one cache per card: a second call overwrites the values of the first. The position is an
// offset from the layout handler, which BoardRoutine adds to its own world position.
CardLayoutCache* CardLayoutCache::Add(CardEntity& card, Engine::Vector3 position, Engine::Quaternion rotation, int sortingOrder) {
    CardLayoutCache* cache = card.Owner().GetComponent<CardLayoutCache>();
    if (!cache) cache = card.Owner().AddComponent<CardLayoutCache>();
    cache->SetPosition(position);
    cache->SetRotation(rotation);
    cache->SetSoringOrder(sortingOrder);
    return cache;
}

void CardCollectionLayoutHandler::SetCollections(BoardCardCollection* board, RackedCardCollection* rack) {
    m_CardCollectionBoard.Reset(board);
    m_CardCollectionRack.Reset(rack);
}

// Calling this, even with null cues, turns off the lookup by name, so a null cue stays silent.
void CardCollectionLayoutHandler::SetCues(Audio::AudioCue* boardLayout, Audio::AudioCue* boardReveal, Audio::AudioCue* rackLayout) {
    m_SFXCueBoardLayout = boardLayout;
    m_SFXCueBoardReveal = boardReveal;
    m_SFXCueRackLayout = rackLayout;
    m_CuesSet = true;
}

void CardCollectionLayoutHandler::LookUpCues() {
    if (m_CuesSet) return;
    m_CuesSet = true;
    for (auto& cue : Audio::AudioCueProvider::FetchAll()) {
        // One deal cue serves both the board and the rack. If several cues share a name, the last
        // one found wins.
        if (cue->Name == "SFX (Card Deal)") m_SFXCueBoardLayout = m_SFXCueRackLayout = cue.get();
        if (cue->Name == "SFX (Card Flip)") m_SFXCueBoardReveal = cue.get();
    }
}

BoardCardCollection* CardCollectionLayoutHandler::Board() const {
    if (auto* b = m_CardCollectionBoard.Get()) return b;
    return Owner().GetComponent<BoardCardCollection>();
}

// The scene search result isn't stored, so without a live handle each call searches again.
RackedCardCollection* CardCollectionLayoutHandler::Rack() const {
    if (auto* r = m_CardCollectionRack.Get()) return r;
    return Engine::SceneManager::FindComponent<RackedCardCollection>(true);
}

void CardCollectionLayoutHandler::OnPrepareLayout(const Data::LevelDataObject& level) {
    Card::CardEntityFactory::RegisterTemplates();
    const auto& board = level.BoardCards();
    int index = 0;
    for (size_t r = 0; r < board.size(); ++r) {
        const auto& record = board[r];
        // An empty entry in a level's board list is reported and dealt as if it were not there.
        if (!record) {
            Engine::Log::Warning(Engine::TextFormat::Format("[Board] level \"{0}\" has an empty board record at index {1}; skipped",
                                                            level.Name(), static_cast<int>(r)));
            continue;
        }
        CardEntity* card = Card::CardEntityFactory::Create(*record);
        if (!card) continue;
        // Counts created cards, not records, so depth and sorting order have no gaps. With records
        // A, empty, B, the cards get 0 and 1, while the warning above reports list index 1.
        int i = index++;
        card->Owner().SetParent(&Owner(), true);
        Engine::Vector2 p[4];
        CardEntityExtensions::FetchBounds(*card, record->Angle(), p[0], p[1], p[2], p[3]);
        for (auto& q : p) m_BoardBounds.Encapsulate(Engine::Vector3{q.x, q.y, 0});
        // All board cards start stacked at the deal origin, apart only in depth. The level
        // position goes into the cache below as the flight's destination.
        card->GetTransform().SetLocalPosition(
            {m_BoardLayoutPositionOrigin.x, m_BoardLayoutPositionOrigin.y, Rendering::CardEntityRenderer::ZPositionForSortingIndex(i)});
        auto* rank = dynamic_cast<RankCard*>(card);
        // A face-up random card can be seen during the flight, so it needs a face before the deal
        // starts.
        if (rank && record->HasBehaviour(Data::Card::CardBehaviourType::FaceUp) && rank->Behaviours().Contains<Card::RandomBehaviour>())
            rank->SetFace(RandomFace());
        CardLayoutCache::Add(*card, {record->Position().x, record->Position().y, Rendering::CardEntityRenderer::ZPositionForSortingIndex(i)},
                             Engine::Quaternion::EulerZ(record->Angle()), i);
        m_BoardCards.emplace_back(card);
        card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_PATH());
        card->SetSortingPriority(i);
    }
    int rackCount = 0;
    const auto& rack = level.RackedCards();
    for (size_t r = 0; r < rack.size(); ++r) {
        if (!rack[r]) continue;
        CardEntity* card = Card::CardEntityFactory::Create(*rack[r]);
        if (!card) continue;
        Engine::Vector3 z = card->GetTransform().Position();
        card->GetTransform().SetPosition({m_RackLayoutPositionOrigin.x, m_RackLayoutPositionOrigin.y, z.z});
        m_RackedCards.emplace_back(card);
        card->GetTransform().SetRotation(Engine::Quaternion::Identity());
        // Falls by two per created card, so three rack cards get -2, -4 and -6, with the first
        // dealt highest.
        card->SetSortingPriority(-2 * ++rackCount);
    }
}

void CardCollectionLayoutHandler::Begin() {
    LookUpCues();
    StartCoroutine(LayoutRoutine());
}

Engine::Coroutine CardCollectionLayoutHandler::LayoutRoutine() {
    co_await Engine::EndOfFrame{};
    Engine::Coroutine board = BoardRoutine();
    co_await std::move(board);
    Engine::Coroutine rack = RackRoutine();
    co_await std::move(rack);
    BoardCardCollection* boardPile = Board();
    RackedCardCollection* rackPile = Rack();
    // Cards join their collections only after both deals have run, in list order, and those
    // destroyed in the meantime are skipped.
    if (boardPile)
        for (auto& h : m_BoardCards)
            if (CardEntity* c = h.Get()) boardPile->Deposit(*c);
    if (rackPile)
        for (auto& h : m_RackedCards)
            if (CardEntity* c = h.Get()) rackPile->Deposit(*c);
    if (boardPile) {
        // Has to be on before the resolution starts and stay on until it ends. It is switched off
        // again so that later resolutions during play don't inherit the opening order.
        boardPile->SetOrderedHorizontalReveal(true);
        if (m_SFXCueBoardReveal) m_SFXCueBoardReveal->Invoke();
        auto resolved = boardPile->ResolveUnobstructedCards(false);
        co_await resolved;
        boardPile->SetOrderedHorizontalReveal(false);
        // Only cards revealed by now draw a face here. Removing the behaviour marks the draw as
        // done, while covered cards keep theirs.
        for (RankCard* rank : boardPile->FetchAllRevealedCardsOfType<RankCard>())
            if (rank->Behaviours().Contains<Card::RandomBehaviour>()) {
                rank->SetFace(RandomFace());
                rank->Behaviours().Remove<Card::RandomBehaviour>();
            }
    }
    co_await Engine::WaitSeconds{m_CompletionEventDelay};
    SetCompleted(true);
}

Engine::Coroutine CardCollectionLayoutHandler::BoardRoutine() {
    if (m_SFXCueBoardLayout) m_SFXCueBoardLayout->Invoke();
    int excluded = 0;
    Engine::Camera* camera = Engine::Camera::Main();
    // Read once for the whole deal, so moving the handler midway doesn't shift the remaining
    // targets.
    Engine::Vector3 origin = GetTransform().Position();
    for (auto& h : m_BoardCards) {
        CardEntity* card = h.Get();
        if (!card) continue;
        auto* cache = card->Owner().GetComponent<CardLayoutCache>();
        Engine::Vector3 to = origin + cache->Position();
        // Viewport x runs from 0 to 1 across the screen, so a target more than a fifth of a screen
        // width past the right edge is placed at once, with no flight and no delay.
        if (camera && camera->WorldToViewportPoint(to).x > 1.2f) {
            card->GetTransform().SetPosition(to);
            card->GetTransform().SetRotation(cache->Rotation());
            ++excluded;
            continue;
        }
        Engine::Coroutine flight = AnimateCardToLayoutTarget(h, card->GetTransform().Position(), to, cache->Rotation(),
                                                             m_BoardLayoutPositionDuration);
        // Started without being awaited, so flights overlap and the next card leaves after the
        // delay.
        StartCoroutine(std::move(flight));
        co_await Engine::WaitSeconds{m_BoardLayoutPositionDelay};
    }
    // Waits out what is left of the deal sound. With 10 cards, 2 of them excluded, a 0.05 s delay
    // and a 1 s sound, 9 * 0.05 = 0.45 s is subtracted and 0.55 s remains. A negative result means
    // no wait.
    float rest = LengthOf(m_SFXCueBoardLayout) -
                 m_BoardLayoutPositionDelay * static_cast<float>(static_cast<int>(m_BoardCards.size()) - excluded + 1);
    if (rest > 0) co_await Engine::WaitSeconds{rest};
}

Engine::Coroutine CardCollectionLayoutHandler::AnimateCardToLayoutTarget(Engine::Handle<CardEntity> card, Engine::Vector3 from,
                                                                         Engine::Vector3 to, Engine::Quaternion rotation, float duration) {
    if (CardEntity* c = card.Get()) c->GetTransform().SetRotation(Engine::Quaternion::Identity());
    Engine::Handle<CardCollectionLayoutHandler> self(this);
    // Runs over later frames, so it captures handles and copies, and does nothing once the card or
    // handler is gone.
    auto wait = std::make_shared<WaitForDurationWithCallback>(duration, [=](float e, float d) {
        CardEntity* c = card.Get();
        auto* handler = self.Get();
        if (!c || !handler) return;
        // A zero duration goes straight to the end instead of dividing by zero.
        float t = d > 0 ? e / d : 1.0f;
        // Clamping cuts off any overshoot in the position and rotation curves; the distance curve
        // below is used unclamped.
        float p = std::clamp(handler->m_PositionEasing.Evaluate(t), 0.0f, 1.0f);
        float q = std::clamp(handler->m_RotationEasing.Evaluate(t), 0.0f, 1.0f);
        c->GetTransform().SetPosition(from + (to - from) * p);
        c->GetTransform().SetRotation(Engine::Quaternion::Slerp(Engine::Quaternion::Identity(), rotation, q));
        if (auto* r = c->CardRenderer()) r->SetPseudoDistance(1.0f - handler->m_DistanceEasing.Evaluate(t));
    });
    co_await wait;
}

Engine::Coroutine CardCollectionLayoutHandler::RackRoutine() {
    RackedCardCollection* rack = Rack();
    if (m_RackedCards.empty() || !rack) co_return;
    Audio::AudioCueSource* playing = nullptr;
    if (m_SFXCueRackLayout) m_SFXCueRackLayout->Invoke(playing);
    // The pooled player may be handed to another cue by the time the slides end: keep it by handle and
    // stop it only while it still plays this cue.
    Engine::Handle<Audio::AudioCueSource> source(playing);
    std::vector<Engine::CoroutineHandle> slides;
    for (size_t i = 0; i < m_RackedCards.size(); ++i) {
        CardEntity* card = m_RackedCards[i].Get();
        if (!card) continue;
        // The slot follows the list index, so a destroyed card leaves its slot empty rather than
        // shifting the others.
        Engine::Vector3 slot = rack->RackPosition(static_cast<int>(i));
        Engine::Vector3 target{slot.x, slot.y, Rendering::CardEntityRenderer::ZPositionForSortingIndex(static_cast<int>(i))};
        Engine::Vector3 from = card->GetTransform().Position();
        Engine::Handle<CardEntity> h = m_RackedCards[i];
        // Takes everything as parameters because those are copied into the coroutine frame.
        // Captures would live in the lambda object, which is gone after this loop pass while the
        // slide still runs.
        auto slide = [](Engine::Handle<CardEntity> c, Engine::Vector3 a, Engine::Vector3 b, float duration) -> Engine::Coroutine {
            auto wait = std::make_shared<WaitForDurationWithCallback>(duration, [c, a, b](float e, float d) {
                float t = d > 0 ? e / d : 1.0f;
                // Quadratic ease in and out: t = 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives
                // 0.875.
                t = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
                if (auto* card = c.Get()) card->GetTransform().SetPosition(a + (b - a) * t);
            });
            co_await wait;
        };
        Engine::Coroutine routine = slide(h, from, target, RACK_LAYOUT_DURATION_PER_CARD);
        slides.push_back(StartCoroutine(std::move(routine)));
        co_await Engine::WaitSeconds{m_RackLayoutPositionDelay};
    }
    // Slides overlap, so this checks every frame until the last one has finished; only then may
    // the deposits follow.
    while (std::any_of(slides.begin(), slides.end(), [](const Engine::CoroutineHandle& s) { return s.Running(); }))
        co_await Engine::NextFrame{};
    // A deal sound longer than the slides (one slide's length per card) ends with them.
    const float slidesLength = static_cast<float>(m_RackedCards.size()) * RACK_LAYOUT_DURATION_PER_CARD;
    if (Audio::AudioCueSource* player = source.Get();
        player && player->Cue() == m_SFXCueRackLayout && player->Playing() && LengthOf(m_SFXCueRackLayout) > slidesLength)
        player->Stop();
}

} // namespace Velmora::Game
