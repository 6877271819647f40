/*
 * Builds and runs the daily bonus screen: seven day tiles, a bar with markers for the fixed
 * payouts, and a claim button. Loading turns the local streak into a status per tile and hands the
 * global streak to the bar. Input stays off until the entry animation completes; that callback
 * pays a fixed chest if one falls on this day, then turns input on. Closing pays today's chest,
 * may start a flight of the rewards, and only then runs the base close. Each payout shares a
 * transaction with its paid mark, so the two are stored as one.
 */
#include "Code/UI/Views/DailyLoginBonusView.h"

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCue.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/DataSource.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/DailyLoginBonusViewAnimator.h"
#include "Code/UI/Helpers/IRewardsPayoutFlight.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;
using Chest = std::shared_ptr<const Data::Rewards::RewardableItemCollection>;

namespace {

constexpr Vector2 ENTRY_SIZE{212, 280};

// The entry's looks: "Default" dims and locks it, "Claimed" ticks it off, "Reveal" pops today's entry forward.
std::shared_ptr<AnimatorController> EntryController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto locked = std::make_shared<AnimationClip>(DailyLoginBonusViewLocalPayoutRenderer::DEFAULT_STATE, 0.05f, false);
    // The locked and claimed clips both write both alphas, so a tile that changes from one look to
    // the other keeps nothing of the first.
    locked->Curve("", "m_LockAlpha", AnimationCurve({{0, 1}, {0.05f, 1}}));
    locked->Curve("", "m_ClaimedAlpha", AnimationCurve({{0, 0}, {0.05f, 0}}));
    auto claimed = std::make_shared<AnimationClip>(DailyLoginBonusViewLocalPayoutRenderer::CLAIMED_STATE, 0.25f, false);
    claimed->Curve("", "m_LockAlpha", AnimationCurve({{0, 0}, {0.25f, 0}}));
    claimed->Curve("", "m_ClaimedAlpha", AnimationCurve::EaseInOut(0, 0, 0.25f, 1));
    auto reveal = std::make_shared<AnimationClip>(DailyLoginBonusViewLocalPayoutRenderer::REVEAL_STATE, 0.6f, false);
    // Peaks at 1.22 and rests at 1.08 instead of 1, so today's tile stays a little larger than its
    // neighbours, with its glow still lit.
    for (const char* axis : {"scale.x", "scale.y"}) reveal->Curve("", axis, AnimationCurve({{0, 1}, {0.25f, 1.22f}, {0.6f, 1.08f}}));
    reveal->Curve("", "m_GlowAlpha", AnimationCurve({{0, 0}, {0.25f, 1}, {0.6f, 1}}));
    // Has no clip, so until a state is played by name the tile stays as built, with lock, tick and
    // glow all at alpha 0.
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({DailyLoginBonusViewLocalPayoutRenderer::DEFAULT_STATE, locked, 1.0f});
    layer.states.push_back({DailyLoginBonusViewLocalPayoutRenderer::CLAIMED_STATE, claimed, 1.0f});
    layer.states.push_back({DailyLoginBonusViewLocalPayoutRenderer::REVEAL_STATE, reveal, 1.0f});
    return ctl;
}

// The claim button's states: "Idle" changes nothing, and the reveal grows the button from zero
// past full size to 1. No transition joins them, so the reveal must be played by name.
std::shared_ptr<AnimatorController> ClaimButtonController() {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = "Idle";
    auto reveal = std::make_shared<AnimationClip>(DailyLoginBonusViewAnimator::REVEAL_STATE, 0.35f, false);
    for (const char* axis : {"scale.x", "scale.y"}) reveal->Curve("", axis, AnimationCurve({{0, 0}, {0.25f, 1.1f}, {0.35f, 1}}));
    layer.states.push_back({"Idle", nullptr, 1.0f});
    layer.states.push_back({DailyLoginBonusViewAnimator::REVEAL_STATE, reveal, 1.0f});
    return ctl;
}

// Routes an animated float to a group's alpha. The handle makes a write that comes after the group
// is destroyed do nothing.
void BindAlpha(Animator& animator, const char* property, CanvasGroup* group) {
    Handle<CanvasGroup> g(group);
    animator.BindFloat(property, [g](float a) {
        if (auto* cg = g.Get()) cg->SetAlpha(a);
    });
}

// Builds one day's tile and wires it to its renderer. The order of the children sets what covers
// what: the lock shade comes before the texts and the reward slot, the claimed cover after them,
// so claiming veils the whole tile.
DailyLoginBonusViewLocalPayoutRenderer* BuildEntry(RectTransform* parent, int day, Vector2 position, Vector2 size) {
    auto* rt = ViewKit::Centred("DayEntry", parent, position, size);
    // Anchored to all four edges and 24 larger than the tile, so the glow shows 12 beyond each
    // side.
    auto* glow = ViewKit::Box("Glow", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {24, 24});
    ViewKit::Panel(glow, Palette::ACCENT_GOLD, 40, false)->SetRaycastTarget(false);
    auto* glowGroup = glow->Owner().AddComponent<CanvasGroup>();
    glowGroup->SetAlpha(0);
    // No drop shadow: its margin would inset the face from the rect the texts are laid out in.
    ViewKit::Panel(rt, Palette::ACCENT_CREAM, 32, false)->SetRaycastTarget(false);
    // A locked day dims its tile, not its texts and icons, which stay dark on light.
    auto* lock = ViewKit::Fill("Locked", rt);
    ViewKit::Panel(lock, Color{0.05f, 0.15f, 0.17f, 0.4f}, 32, false)->SetRaycastTarget(false);
    auto* lockGroup = lock->Owner().AddComponent<CanvasGroup>();
    lockGroup->SetAlpha(0);
    auto* caption = ViewKit::Box("DayCaption", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 44});
    ViewKit::Text(caption, "DAY", 28, Palette::TEXT_MUTED, TextAnchor::MiddleCenter, true);
    auto* number = ViewKit::Box("DayNumber", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -44}, {0, 48});
    Label* dayLabel = ViewKit::Text(number, "", 40, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    // Being 92 shorter than the tile and shifted down by 46, the slot starts 92 below the top edge
    // and ends at the bottom. The caption and number fill those 92: the number starts at 44 and is
    // 48 high.
    auto* item = ViewKit::Box("ItemEntry", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -46}, {-8, -92});
    auto* claimed = ViewKit::Fill("Claimed", rt);
    ViewKit::Panel(claimed, Color{0.98f, 0.96f, 0.9f, 0.7f}, 32, false)->SetRaycastTarget(false);
    auto* tick = ViewKit::Centred("Tick", claimed, {0, -10}, {120, 120});
    ViewKit::Panel(tick, Palette::BUTTON_GREEN, 60, false)->SetRaycastTarget(false);
    auto* mark = ViewKit::Centred("Mark", tick, {0, 0}, {80, 80});
    auto* markImage = mark->Owner().AddComponent<Engine::UI::Image>();
    markImage->SetSprite(UiShapes::Icon(IconKind::Check, 80));
    markImage->SetRaycastTarget(false);
    auto* claimedGroup = claimed->Owner().AddComponent<CanvasGroup>();
    claimedGroup->SetAlpha(0);

    auto* animator = rt->Owner().AddComponent<Animator>();
    // These names must match the curves in EntryController, or the overlays would never be driven.
    BindAlpha(*animator, "m_LockAlpha", lockGroup);
    BindAlpha(*animator, "m_ClaimedAlpha", claimedGroup);
    BindAlpha(*animator, "m_GlowAlpha", glowGroup);
    animator->SetController(EntryController());
    auto* renderer = rt->Owner().AddComponent<DailyLoginBonusViewLocalPayoutRenderer>();
    renderer->m_DayLabel = dayLabel;
    renderer->m_ItemEntry = item;
    renderer->SetDay(day);
    return renderer;
}

// Builds one marker for a fixed payout. The screen uses it for the first marker and also gives the
// function itself to the progress renderer, so any further markers can be built to the same look.
DailyLoginBonusViewGlobalPayoutRenderer* BuildMarker(RectTransform& parent) {
    auto* rt = ViewKit::Centred("FixedPayout", &parent, {0, 0}, {130, 170});
    auto* chest = ViewKit::Box("Chest", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {112, 112});
    ViewKit::Panel(chest, Palette::ACCENT_CORAL, 30, true)->SetRaycastTarget(false);
    auto* reward = ViewKit::Box("Reward", chest, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-22, -22});
    auto* dayRt = ViewKit::Box("Day", rt, {0, 0}, {1, 0}, {0.5f, 1}, {0, -4}, {0, 44});
    auto* dayLabel = ViewKit::Text(dayRt, "", 34, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* marker = rt->Owner().AddComponent<DailyLoginBonusViewGlobalPayoutRenderer>();
    marker->m_DayLabel = dayLabel;
    marker->m_RewardParent = reward;
    return marker;
}

} // namespace

// Builds the whole screen, then wires the parts together. The canvas group and the view animator
// go on the root because OnCreate looks them up on the view's own object.
DailyLoginBonusView* DailyLoginBonusView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<Engine::UI::CanvasGroup>();
    ViewKit::Dim(rt);
    auto* panel = ViewKit::Centred("Panel", rt, {0, 0}, {1000, 1500});
    ViewKit::Panel(panel, Palette::PANEL_DARK, 48, true)->SetRaycastTarget(false);
    auto* title = ViewKit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-80, 110});
    ViewKit::Text(title, "Daily Bonus", 80, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    auto* subtitle = ViewKit::Box("Subtitle", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -170}, {-80, 60});
    ViewKit::Text(subtitle, "Come back every day for bigger rewards", 40, Palette::ACCENT_CREAM);

    auto* week = ViewKit::Box("Week", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -250}, {-60, 620});
    // Index i holds day i + 1; OnViewLoaded and Close both rely on that order.
    std::array<DailyLoginBonusViewLocalPayoutRenderer*, 7> entries{};
    // Tiles 212 wide at steps of 232 leave gaps of 20, with centres at -348, -116, 116 and 348.
    for (int i = 0; i < 4; ++i)
        entries[static_cast<std::size_t>(i)] = BuildEntry(week, i + 1, {-348.0f + 232.0f * static_cast<float>(i), 160}, ENTRY_SIZE);
    // Days five and six take the first two columns of the second row. The last tile's 444 is two
    // tiles and a gap; centred at 232 it runs from 10 to 454, just the span of columns three and
    // four.
    for (int i = 4; i < 6; ++i)
        entries[static_cast<std::size_t>(i)] = BuildEntry(week, i + 1, {-348.0f + 232.0f * static_cast<float>(i - 4), -150}, ENTRY_SIZE);
    // Day seven is the big chest of the week, twice as wide.
    entries[6] = BuildEntry(week, 7, {232, -150}, {444, 280});
    entries[6]->m_RewardSize = DailyLoginBonusViewLocalPayoutRenderer::RewardSize::Multiple;

    auto* barCaption = ViewKit::Box("BarCaption", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 560}, {-80, 60});
    ViewKit::Text(barCaption, "30-day bonus", 44, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* bar = ViewKit::Box("GlobalStreak", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 440}, {-160, 44});
    ViewKit::Panel(bar, Palette::TABLE_EDGE, 22, false)->SetRaycastTarget(false);
    auto* fillArea = ViewKit::Fill("FillArea", bar);
    auto* fill = ViewKit::Fill("Fill", fillArea);
    ViewKit::Panel(fill, Palette::ACCENT_GOLD, 22, false)->SetRaycastTarget(false);
    auto* slider = bar->Owner().AddComponent<Slider>();
    slider->SetFillRect(fill);
    // Added after the fill so that the markers draw over it.
    auto* markers = ViewKit::Fill("Markers", bar);
    auto* progress = bar->Owner().AddComponent<DailyLoginBonusViewGlobalStreakProgressRenderer>();
    progress->m_PayoutEntry = BuildMarker(*markers);
    progress->m_PayoutEntryBuilder = &BuildMarker;

    auto* claim = ViewKit::Box("ClaimButton", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 90}, {520, 160});
    Button* claimButton = ViewKit::PillButton(claim, "Claim", Palette::BUTTON_GREEN, 64);
    claim->Owner().AddComponent<Animator>()->SetController(ClaimButtonController());

    // The panel is passed by name, so this string must stay equal to the name given to the panel
    // above.
    ViewKit::AddDialogAnimation(root, *group, "Panel", 0.3f, 0.2f);
    auto* animator = root.AddComponent<DailyLoginBonusViewAnimator>();
    animator->m_ClaimButton = claimButton;
    auto* view = root.AddComponent<DailyLoginBonusView>();
    view->m_GlobalStreakProgressRenderer = progress;
    view->m_LocalDailyStreakRenderers = entries;
    // A cue that can't be fetched costs only the sound: the failure is logged, the screen is still
    // built, and Close() tests the pointer before it plays.
    try {
        view->m_SFXCueClaimed = &Audio::AudioCueProvider::FetchCue<Audio::SFXCue>("SFX (Reward)");
    } catch (const std::exception& e) {
        Log::Warning(std::string("[DailyLoginBonusView] no claim sound: ") + e.what());
    }
    ViewKit::OnClick(claimButton, view, &DailyLoginBonusView::UIEvent_OnClaimButtonPress);
    return view;
}

DailyLoginBonusView* DailyLoginBonusView::Create(int globalStreak, int localStreak) {
    return UIViewController::CreateView<DailyLoginBonusView, DailyLoginBonusViewModel>(
        DailyLoginBonusViewModel{globalStreak, localStreak});
}

const Data::Configuration::DailyLoginBonusConfig* DailyLoginBonusView::Config() const {
    return Data::DataSource::OfType<Data::DailyLoginBonusHandler>().Config();
}

// Connects the end of the entry animation to the fixed payout. The lambda captures this, hence the
// WhileAlive wrapper around it.
void DailyLoginBonusView::OnCreate() {
    if (auto* animator = Owner().GetComponent<DailyLoginBonusViewAnimator>())
        animator->OnEntryAnimationComplete.Add(WhileAlive(this, [this] { OnStreakProgressionAnimationsComplete(); }));
    auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = Owner().AddComponent<Engine::UI::CanvasGroup>();
    // Keeps the claim button from being pressed before the fixed payout has been dealt with;
    // OnStreakProgressionAnimationsComplete turns input back on.
    group->interactable = false;
    m_CanvasGroup = group;
}

void DailyLoginBonusView::OnPrepareView() {
    HubView* hub = nullptr;
    // The hub is optional: with none in the stack, this step is skipped.
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<DailyLoginBonusView>(this);
}

void DailyLoginBonusView::OnViewLoaded(const DailyLoginBonusViewModel& model) {
    const Data::Configuration::DailyLoginBonusConfig* config = Config();
    // Without a config the tiles get neither reward nor status and stay in their idle look.
    if (!config) return;
    const auto& daily = config->DailyPayouts();
    for (int index = 0; index < 7; ++index) {
        DailyLoginBonusViewLocalPayoutRenderer* entry = m_LocalDailyStreakRenderers[static_cast<std::size_t>(index)];
        if (!entry) continue;
        // A config with fewer than seven chests yields null for the remaining days. Such a tile
        // gets no reward, but its status is still set below.
        Chest chest = index < static_cast<int>(daily.size()) ? daily[static_cast<std::size_t>(index)] : nullptr;
        if (!chest || chest->NonEmpty().empty())
            Log::Info("DailyChest" + std::to_string(index + 1) + " doesn't have valid contents .. ");
        else
            entry->SetReward(chest);
        // Streaks count from 1 and tiles from 0. With a streak of 3, today is 2: tiles 0 and 1 are
        // claimed, 2 is unclaimed and 3 to 6 are locked.
        const int today = model.LocalStreak - 1;
        entry->SetStatus(index < today ? PayoutStatus::Claimed : index == today ? PayoutStatus::Unclaimed : PayoutStatus::Locked);
    }
    if (m_GlobalStreakProgressRenderer) m_GlobalStreakProgressRenderer->OnPrepareElement(*config, model.GlobalStreak);
}

// Pays at most one fixed chest, as the loop ends at the first payout for this day, whether it is
// paid now or was before. Days are matched on the global streak, not on the local one that picks
// the tile.
void DailyLoginBonusView::OnStreakProgressionAnimationsComplete() {
    const Data::Configuration::DailyLoginBonusConfig* config = Config();
    auto& handler = Data::DataSource::OfType<Data::DailyLoginBonusHandler>();
    if (config) {
        for (const auto& payout : config->FixedPayouts()) {
            if (payout.Day != ViewModel().GlobalStreak) continue;
            // A day whose screen opens again (it was not claimed) does not pay its fixed chest twice.
            if (handler.FixedPayoutPaid()) {
                Log::Info(TextFormat::Format("fixed payout for day {0} already paid", payout.Day));
                break;
            }
            Log::Info(TextFormat::Format("payout {0} for day {1}", std::string("FixedChest"), payout.Day));
            std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
            {
                // The chest and its paid mark are saved together: a kill between them pays nothing twice.
                Engine::Prefs::Transaction together;
                // A payout without a reward pays nothing, but the mark is set all the same.
                if (payout.Reward) payout.Reward->PayoutAll(PAYOUT_CONTEXT, paid);
                handler.MarkFixedPayoutPaid();
            }
            // Comes after the inner block, so the transaction has ended before the popup is
            // created.
            QuickRewardView::Create(payout.Reward, "REWARD", TextFormat::Format("Reward for day {0}", payout.Day));
            break;
        }
    }
    // Reached on every normal path, with or without a config or a payout; otherwise the screen
    // could not be claimed.
    if (auto* group = m_CanvasGroup.Get()) group->interactable = true;
}

// Closing is what pays today's chest, so the Closing() test also keeps a repeated call from paying
// it again.
void DailyLoginBonusView::Close() {
    if (Closing()) return;
    if (m_SFXCueClaimed) m_SFXCueClaimed->Invoke();
    const int today = ViewModel().LocalStreak - 1;
    // A local streak outside 1 to 7 has no tile, so the entry may be null from here on.
    DailyLoginBonusViewLocalPayoutRenderer* entry =
        today >= 0 && today < 7 ? m_LocalDailyStreakRenderers[static_cast<std::size_t>(today)] : nullptr;
    if (entry) entry->SetStatus(PayoutStatus::Claimed);
    const Data::Configuration::DailyLoginBonusConfig* config = Config();
    auto& handler = Data::DataSource::OfType<Data::DailyLoginBonusHandler>();
    // The config's list has its own length, so the index is checked against it separately from the
    // seven tiles.
    if (config && today >= 0 && today < static_cast<int>(config->DailyPayouts().size())) {
        const Chest chest = config->DailyPayouts()[static_cast<std::size_t>(today)];
        std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
        // Fetched before paying, because whether a flight exists decides how the balance is
        // deposited.
        IRewardsPayoutFlight* flight = IRewardsPayoutFlight::Registered();
        {
            // Today's chest and the day's paid mark are saved together.
            Engine::Prefs::Transaction together;
            if (chest && flight) {
                // The counters catch up as the flight lands.
                Data::BalanceData::SilentDepositScope silent;
                chest->PayoutAll(PAYOUT_CONTEXT, paid);
            } else if (chest) {
                // With no flight to update the counters later, the deposit is made without the
                // silent scope.
                chest->PayoutAll(PAYOUT_CONTEXT, paid);
            }
            // Set even when the day has no chest, so that an empty day also counts as paid.
            handler.MarkDayPaid();
        }
        // An empty payout starts no flight. The rewards set off from today's tile, or from the
        // view's own position when there is no tile.
        if (flight && !paid.empty()) flight->Begin(paid, entry ? entry->ContentsPosition() : GetTransform().Position());
    }
    // Left until last, since the steps above still read the view model and the tile's position.
    UIView::Close();
}

} // namespace Velmora::UI
