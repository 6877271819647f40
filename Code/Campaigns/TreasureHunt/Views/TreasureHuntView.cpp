/*
 * Draws the hunt's map, shows how far the player has got and starts the current level from it. The
 * template lays out stones, pointer and animations; preparation then sets them from the campaign's
 * level index, and loading starts the countdown. After a win the display is first put back by one
 * level, and the end of the entry animation starts a coroutine that moves it forward and offers
 * the next level. Taps and that coroutine start a level through the same handler, which holds the
 * checks.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntView.h"

#include <array>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/AudioHandler.h"
#include "Code/Audio/MusicCue.h"
#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCompleteView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewAnimator.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/DateTimeProvider.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/Transitions/TreasureHuntTransitionHandler.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/TreasureMapArt.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

constexpr const char* TAG = "[TreasureHuntView] ";

// The layout, in canvas units from the screen's centre: the ten stones from the bottom of the map up its
// winding trail, and the chest at the trail's end.
constexpr std::array<Engine::Vector2, 10> STOPS = {{{-250, -700},
                                                    {110, -640},
                                                    {330, -470},
                                                    {40, -340},
                                                    {-300, -230},
                                                    {-170, -60},
                                                    {190, 20},
                                                    {330, 200},
                                                    {10, 300},
                                                    {-280, 440}}};
constexpr Engine::Vector2 CHEST_SPOT{120, 600};
constexpr Engine::Vector2 STONE_SIZE{150, 150};
constexpr int ART_SCALE = 2; // the map is painted at half the canvas resolution

// Turns canvas units, measured from the centre with y up, into painting pixels, measured from the
// top left with y down. The first stop {-250, -700} becomes ((-250 + 540) / 2, (960 + 700) / 2) =
// (145, 830), and the chest spot {120, 600} becomes (330, 180), both within the 540 by 960
// painting.
Engine::Vector2 ArtPoint(Engine::Vector2 canvas) { return {(canvas.x + 540) / ART_SCALE, (960 - canvas.y) / ART_SCALE}; }

std::shared_ptr<UiSprite> MapSprite() {
    static std::shared_ptr<UiSprite> sprite = [] {
        // The painted stops come from the same table that places the buttons, so trail and stones
        // stay aligned when the table is edited. The painter captures its own copy because it may
        // run after this initialiser has returned.
        std::vector<Engine::Vector2> stops;
        for (auto s : STOPS) stops.push_back(ArtPoint(s));
        stops.push_back(ArtPoint(CHEST_SPOT));
        return ViewKit::PaintedSprite(1080 / ART_SCALE, 1920 / ART_SCALE,
                                      [stops] { return Graphics::TreasureMapArt::Map(1080 / ART_SCALE, 1920 / ART_SCALE, stops); });
    }();
    return sprite;
}
std::shared_ptr<UiSprite> StoneSprite(bool lit) {
    static std::shared_ptr<UiSprite> litStone = ViewKit::PaintedSprite(150, 150, [] { return Graphics::TreasureMapArt::Stone(150, true); });
    static std::shared_ptr<UiSprite> darkStone = ViewKit::PaintedSprite(150, 150, [] { return Graphics::TreasureMapArt::Stone(150, false); });
    return lit ? litStone : darkStone;
}

// A state machine over a canvas group's alpha and one child's scale.
Engine::Animator* AddStates(Engine::SceneObject& owner, CanvasGroup* group, const std::vector<std::shared_ptr<Engine::AnimationClip>>& clips) {
    auto ctl = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    // The default state has no clip, so a new animator changes nothing until one of the named
    // states is played.
    layer.defaultState = "Shown";
    layer.states.push_back({"Shown", nullptr, 1.0f});
    for (const auto& clip : clips) layer.states.push_back({clip->Name(), clip, 1.0f});
    auto* animator = owner.AddComponent<Engine::Animator>();
    // Only the map's root passes a group; stones and pointer animate their scale alone. The handle
    // lets the setter outlive the group: once that is gone, writes are dropped.
    if (group) {
        Engine::Handle<CanvasGroup> g(group);
        animator->BindFloat("m_GroupAlpha", [g](float a) {
            if (auto* cg = g.Get()) cg->SetAlpha(a);
        });
    }
    animator->SetController(ctl);
    return animator;
}

// The index counts from 0 and the level from 1: index 0 sits on STOPS[0], is named "LevelButton
// (1)" and carries level 1. The stone begins dark with its tick hidden, and OnPrepareView sets its
// state from the campaign. The index must stay within STOPS, which the loop in BuildTemplate
// ensures.
TreasureHuntViewLevelButton* BuildLevelButton(RectTransform* parent, int index) {
    const std::string name = "LevelButton (" + std::to_string(index + 1) + ")";
    auto* rt = ViewKit::Centred(name.c_str(), parent, STOPS[static_cast<size_t>(index)], STONE_SIZE);
    auto* stone = rt->Owner().AddComponent<Image>();
    stone->SetSprite(StoneSprite(false));
    rt->Owner().AddComponent<Button>();
    auto pop = std::make_shared<Engine::AnimationClip>("Pop", 0.2f, false);
    for (const char* axis : {"scale.x", "scale.y"}) pop->Curve("", axis, Engine::AnimationCurve::EaseInOut(0, 1.12f, 0.2f, 1));
    AddStates(rt->Owner(), nullptr, {pop});
    auto* number = ViewKit::Fill("Number", rt);
    Label* label = ViewKit::Text(number, std::to_string(index + 1), 64, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    auto* tick = ViewKit::Box("Tick", rt, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-22, -22}, {70, 70});
    Image* tickImage = ViewKit::Picture(tick, ViewKit::PaintedSquare(70, Graphics::TreasureMapArt::Tick));
    tick->Owner().SetActive(false);
    auto* button = rt->Owner().AddComponent<TreasureHuntViewLevelButton>();
    button->m_Level = index + 1;
    button->m_LevelLabel = label;
    button->m_LevelCompletedIndicator = tickImage;
    button->m_Stone = stone;
    button->m_LitStone = StoneSprite(true);
    button->m_DarkStone = StoneSprite(false);
    return button;
}

} // namespace

TreasureHuntView* TreasureHuntView::BuildTemplate(Engine::SceneObject& root) {
    auto* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    // The sea reaches past the design's edges in a window of another shape.
    auto* sea = ViewKit::Fill("Sea", rt);
    sea->Owner().AddComponent<Image>()->SetColor(Engine::Color::RGBA8(34, 98, 138));
    // Content has the fixed size that the art and STOPS are laid out for. The sea lies outside it,
    // so it keeps still while the entry animation scales Content.
    auto* content = ViewKit::Centred("Content", rt, {0, 0}, {1080, 1920});
    auto* map = content->Owner().AddComponent<Image>();
    map->SetSprite(MapSprite());

    auto* chest = ViewKit::Centred("Chest", content, CHEST_SPOT + Engine::Vector2{0, 40}, {210, 210});
    ViewKit::Picture(chest, ViewKit::PaintedSquare(210, Graphics::ChestArt::Closed));

    auto* banner = ViewKit::Box("Banner", content, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {720, 200});
    ViewKit::Panel(banner, Palette::ACCENT_CREAM, 40);
    auto* title = ViewKit::Box("Title", banner, {0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-40, 100});
    ViewKit::Text(title, "Treasure Hunt", 70, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* duration = ViewKit::Box("Duration", banner, {0, 0}, {1, 0}, {0.5f, 0}, {0, 22}, {-40, 60});
    Label* durationLabel = ViewKit::Text(duration, "", 42, Palette::ACCENT_CORAL, TextAnchor::MiddleCenter, true);

    auto* view = root.AddComponent<TreasureHuntView>();
    // Creation order matters: OnPrepareView takes a button's position among the fetched children
    // as its level index, so the stones are added from first to last.
    for (int i = 0; i < static_cast<int>(STOPS.size()); ++i) BuildLevelButton(content, i);

    auto* pointer = ViewKit::Centred("Indicator", content, STOPS[0], {110, 110});
    ViewKit::Picture(pointer, ViewKit::PaintedSquare(110, Graphics::TreasureMapArt::Pointer));
    auto bounce = std::make_shared<Engine::AnimationClip>("OnPosition", 0.25f, false);
    for (const char* axis : {"scale.x", "scale.y"})
        bounce->Curve("", axis, Engine::AnimationCurve::EaseInOut(0, 0.8f, 0.25f, 1));
    AddStates(pointer->Owner(), nullptr, {bounce});
    pointer->Owner().AddComponent<TreasureHuntViewProgressIndicator>();

    auto* close = ViewKit::Box("CloseButton", content, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -90}, {100, 100});
    ViewKit::OnClick(ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 48), view, &TreasureHuntView::UIEvent_OnCloseButtonPress);

    auto entry = std::make_shared<Engine::AnimationClip>(TreasureHuntViewAnimator::ENTRY_STATE, 0.3f, false);
    // The entry fades the whole view in while Content shrinks from 1.06 to 1 over the same 0.3 s;
    // the exit only fades, in 0.25 s. The name m_GroupAlpha must match the binding made in
    // AddStates, or the curve has nothing to drive.
    entry->Curve("", "m_GroupAlpha", Engine::AnimationCurve::EaseInOut(0, 0, 0.3f, 1));
    for (const char* axis : {"scale.x", "scale.y"}) entry->Curve("Content", axis, Engine::AnimationCurve::EaseInOut(0, 1.06f, 0.3f, 1));
    auto exit = std::make_shared<Engine::AnimationClip>(TreasureHuntViewAnimator::EXIT_STATE, 0.25f, false);
    exit->Curve("", "m_GroupAlpha", Engine::AnimationCurve::EaseInOut(0, 1, 0.25f, 0));
    AddStates(root, group, {entry, exit});
    root.AddComponent<TreasureHuntViewAnimator>();
    view->m_DurationLabel = durationLabel;
    return view;
}

TreasureHuntView* TreasureHuntView::Open(std::shared_ptr<Game::GameResults> results) {
    TreasureHuntViewModel model;
    model.GameResults = std::move(results);
    return UIViewController::CreateView<TreasureHuntView, TreasureHuntViewModel>(model);
}

// Gives null for an index outside the list as well as for a button that has been destroyed.
// Callers lean on this: with the level index at 0 the level just won would be -1, and they simply
// skip that stone.
TreasureHuntViewLevelButton* TreasureHuntView::LevelButton(int index) const {
    if (index < 0 || index >= static_cast<int>(m_LevelButtons.size())) return nullptr;
    return m_LevelButtons[static_cast<size_t>(index)].Get();
}

void TreasureHuntView::OnPrepareView() {
    if (!Data::Campaign::GameplayCampaignHandler::TryFetchCampaignOfType(m_Campaign)) throw std::runtime_error(NO_CAMPAIGN_ERROR);
    m_ViewAnimator = Owner().GetComponent<TreasureHuntViewAnimator>();
    m_LevelButtons.clear();
    for (auto* button : Owner().GetComponentsInChildren<TreasureHuntViewLevelButton>(true)) m_LevelButtons.emplace_back(button);
    const int index = m_Campaign->LevelIndex();
    for (int i = 0; i < static_cast<int>(m_LevelButtons.size()); ++i) {
        TreasureHuntViewLevelButton* button = m_LevelButtons[static_cast<size_t>(i)].Get();
        // With a level index of 3, stones 0 to 3 are available, 0 to 2 are ticked, and in a
        // running hunt the pointer goes to stone 3.
        button->SetAvailable(index >= i);
        button->SetCompleted(i < index);
        button->OnButtonClicked.Add(Engine::WhileAlive(this, [this](TreasureHuntViewLevelButton& b) { OnLevelButtonClicked(b); }));
    }
    // The loop ticks only the stones below the index, so the stone at the index needs this extra
    // tick once the hunt is won.
    if (m_Campaign->ProgressionCompleted())
        if (auto* last = LevelButton(index)) last->SetCompleted(true);
    m_Indicator = Owner().GetComponentInChildren<TreasureHuntViewProgressIndicator>(true);
    if (auto* indicator = m_Indicator.Get()) {
        if (m_Campaign->Ended()) {
            indicator->Owner().SetActive(false);
        } else {
            indicator->Owner().SetActive(true);
            indicator->SetTarget(LevelButton(index));
        }
    } else {
        Engine::Log::Error(std::string(TAG) + NO_INDICATOR_ERROR);
    }
    if (auto* animator = m_ViewAnimator.Get())
        animator->OnEntryAnimationComplete.Add(Engine::WhileAlive(this, [this] { OnEntryAnimationComplete(); }));
}

void TreasureHuntView::OnViewLoaded(const TreasureHuntViewModel& model) {
    Audio::AudioCueSource* source = nullptr;
    // Hub music that is already playing is left alone rather than restarted. A cue that throws is
    // logged, and the map opens without it.
    const bool hubMusic = Audio::AudioHandler::FetchCueSourceForCueType<Audio::MusicCueHub>(source) && source && source->Playing();
    if (!hubMusic) {
        try {
            Audio::AudioCueProvider::FetchCue<Audio::MusicCueHub>().Invoke();
        } catch (const std::exception& e) {
            Engine::Log::Info(std::string(TAG) + "no hub music: " + e.what());
        }
    }
    StartCoroutine(Countdown());
    if (model.ReturningFromGameWin() && !m_Campaign->ProgressionCompleted()) {
        // The progression starts from the level just won.
        const int won = m_Campaign->LevelIndex() - 1;
        // The level index already points past the win. At index 4, stone 3 was just won: its tick
        // is taken off and the pointer put back on it, so that LevelProgressionRoutine(4, 3) can
        // play the step after the entry animation.
        if (auto* button = LevelButton(won)) {
            button->SetCompleted(false);
            if (auto* indicator = m_Indicator.Get(); indicator && indicator->Owner().ActiveSelf()) indicator->SetTarget(button);
        }
    }
    // Checked on each load and not just after a win, so a player who left without claiming is
    // offered the chest again on the next visit.
    if (m_Campaign->ProgressionCompleted() && !m_Campaign->ChestClaimed()) UIViewController::CreateView<TreasureHuntCompleteView>();
}

// Unlike the hub button's countdown, this one looks only at the clock: a claimed chest does not
// stop it, and at the exact deactivation time it already shows ENDED_TEXT.
Engine::Coroutine TreasureHuntView::Countdown() {
    while (true) {
        Label* label = m_DurationLabel.Get();
        if (!label || !m_Campaign) co_return;
        if (Data::DateTimeProvider::Now() >= m_Campaign->DeactivationDateTime()) {
            label->SetText(ENDED_TEXT);
            co_return;
        }
        label->SetText(TimeFormatter::EventDurationTimeString(m_Campaign->DeactivationDateTime() - Data::DateTimeProvider::Now()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void TreasureHuntView::OnEntryAnimationComplete() {
    // A finished hunt has no next stone to move to; its chest is dealt with in OnViewLoaded.
    if (!ViewModel().ReturningFromGameWin() || !m_Campaign || m_Campaign->ProgressionCompleted()) return;
    const int active = m_Campaign->LevelIndex();
    StartCoroutine(LevelProgressionRoutine(active, active - 1));
}

// Plays the step from the won stone to the next: tick, pointer moved along an arc, next stone made
// available, next level offered. Without a visible pointer or one of the two buttons the move is
// skipped, and the rest still runs.
Engine::Coroutine TreasureHuntView::LevelProgressionRoutine(int active, int completed) {
    m_Progressing = true;
    Engine::Handle<TreasureHuntViewLevelButton> activeButton(LevelButton(active)), completedButton(LevelButton(completed));
    if (auto* b = completedButton.Get()) b->SetCompleted(true);
    co_await Engine::WaitSeconds(m_IndicatorPositionInvokationDelay);
    if (auto* indicator = m_Indicator.Get(); indicator && indicator->Owner().ActiveInHierarchy() && activeButton && completedButton) {
        indicator->BeginPositionBounce();
        co_await Engine::WaitSeconds(0.05f);
        const Engine::Vector3 from = completedButton->GetTransform().Position();
        const Engine::Vector3 to = activeButton->GetTransform().Position();
        float elapsed = 0;
        // The fraction given to ArcPoint starts at 0 and stays below 1, since the loop ends once
        // elapsed reaches ARC_DURATION. The SetTarget after the loop is what finally puts the
        // pointer on the stone.
        while (elapsed < TreasureHuntViewProgressIndicator::ARC_DURATION) {
            if (auto* i = m_Indicator.Get()) i->SetPositionTarget(i->ArcPoint(from, to, elapsed / TreasureHuntViewProgressIndicator::ARC_DURATION));
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::DeltaTime();
        }
        if (auto* i = m_Indicator.Get()) i->SetTarget(activeButton.Get());
    }
    if (auto* b = activeButton.Get()) b->SetAvailable(true);
    co_await Engine::WaitSeconds(m_IndicatorPositionCompletionDelay);
    m_Progressing = false;
    if (!m_Campaign || m_Campaign->ProgressionCompleted()) co_return;
    co_await Engine::WaitSeconds(0.5f);
    // Goes through the same handler as a tap, so its checks apply after the waits: if the player
    // has opened a set-up in the meantime, no second one appears.
    UIEvent_OnLevelButtonClicked();
}

// Which stone was tapped makes no difference: with the campaign at index 4, a click arriving from
// stone 1 also offers index 4.
void TreasureHuntView::OnLevelButtonClicked(TreasureHuntViewLevelButton&) { UIEvent_OnLevelButtonClicked(); }

void TreasureHuntView::UIEvent_OnLevelButtonClicked() {
    if (!m_Campaign || m_Campaign->Ended() || m_Campaign->ProgressionCompleted()) return;
    // One set-up at a time: a start already offered (by the map itself or a tap) is not offered again.
    if (UIViewController::HasViewInStack<LevelSetupView>()) {
        Engine::Log::Info(std::string(TAG) + "a level set-up is already open; the press is ignored");
        return;
    }
    // Reached only when no set-up is open, so a press behind an open one does not raise the
    // out-of-lives view.
    if (Data::DataSource::OfType<Data::LivesData>().Lives() <= 0) {
        CommonViewBuilder::CreateOutOfLivesView();
        return;
    }
    const auto& database = m_Campaign->LevelDatabase();
    if (!database) {
        Engine::Log::Error(std::string(TAG) + Data::Campaign::TreasureHuntCampaign::NO_DATABASE_ERROR);
        return;
    }
    // The index picks the level from the hunt's database; if that yields none, the press ends
    // quietly.
    auto level = database->FetchLevelByIndex(m_Campaign->LevelIndex());
    if (!level) return;
    auto contents = std::make_shared<Game::GameModeContents>(level, Services::GameSessionContext::treasure_hunt);
    contents->LevelNumber = m_Campaign->LevelNumber();
    contents->RewardsMultiplier = Data::LevelDataObject::RewardMultiplierForDifficulty(level->Difficulty());
    CommonViewBuilder::CreateLevelSetupView<Game::TreasureHuntTransitionHandler>(contents);
}

void TreasureHuntView::UIEvent_OnCloseButtonPress() {
    // Close may unload the view at once, so the rest of this method works without touching its
    // members.
    Close();
    if (UIViewController::HasViewInStack<HubView>()) return;
    // Opened from a level, the map has no hub beneath it.
    Data::Promotions::IActivePromotionsHandler* promotions = nullptr;
    // With no transition handler in the scene, promotions stays null and the hub is opened with
    // that.
    if (auto* handler = Engine::SceneManager::FindComponent<Game::TreasureHuntTransitionHandler>(true))
        promotions = handler->ActivePromotionsHandler;
    if (Game::ISessionViews* views = Game::ISessionViews::Current()) views->OpenHub(nullptr, promotions);
}

void TreasureHuntView::Close() {
    if (m_ClosingAsMap) return;
    // The latch keeps later calls from scheduling a second unload. Interaction is switched off
    // because the map stays up until the delayed unload runs; an inactive map unloads directly,
    // without the coroutine.
    m_ClosingAsMap = true;
    if (auto* group = Owner().GetComponent<CanvasGroup>()) group->interactable = false;
    if (!Owner().ActiveInHierarchy()) {
        UIViewController::UnloadViewImmediate<TreasureHuntView>(this);
        return;
    }
    StartCoroutine(FrameDelayedMethodCall([this] { UIViewController::UnloadView<TreasureHuntView>(this); }));
}

} // namespace Velmora::UI
