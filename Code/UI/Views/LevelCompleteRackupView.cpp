/*
 * Lays out the reward screen in code, fills it from the model and turns one tap into the collect
 * sequence. BuildTemplate puts the view and its animator on the same object and gives both the
 * same labels, so the view sets the starting figures and the animator changes them. Taps count
 * only once the entry animation has reported completion. BeginRackup then hands control to the
 * animator, whose callback closes the view or works through the queued follow-up routines. That
 * queue and the current-instance handle are static, so routines can be scheduled before a screen
 * exists.
 */
#include "Code/UI/Views/LevelCompleteRackupView.h"

#include "Code/Data/BalanceData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/SessionScreenOverrides.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/LevelCompleteRackupView_Components/LevelCompleteRackupViewAnimator.h"
#include "Code/UI/Views/LevelCompleteRackupView_Components/RackupProgressWidget.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewStarRenderer.h"
#include "Engine/Random/Random.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// Attaches the slide-away behaviour that the animator later triggers through Hide. The 0.35 second
// linear move set here is only a starting point: BuildTemplate overwrites the duration and curve
// for the two balance chips.
Elements::UIHideableElement* Hideable(RectTransform* rt, Engine::Vector3 direction, float distance = 2400) {
    auto* h = rt->Owner().AddComponent<Elements::UIHideableElement>();
    h->m_HideDirection = direction;
    h->m_HideDistance = distance;
    h->m_PositioningDuration = 0.35f;
    h->m_PositioningInterpolation = Engine::AnimationCurve({{0, 0}, {1, 1}});
    return h;
}

// A balance chip (icon and figure) counting balance `T`, its icon the particles' landing point.
template <class T>
T* BalanceChip(const char* name, RectTransform* parent, Engine::Vector2 at, float width, std::shared_ptr<UiSprite> icon) {
    auto* chip = ViewKit::Centred(name, parent, at, {width, 120});
    ViewKit::Panel(chip, Engine::Color{0.02f, 0.14f, 0.16f, 0.75f}, 60, false)->SetRaycastTarget(false);
    auto* iconRt = ViewKit::Box("Icon", chip, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {56, 0}, {90, 90});
    ViewKit::Picture(iconRt, std::move(icon));
    auto* textRt = ViewKit::Box("Value", chip, {0, 0}, {1, 1}, {0.5f, 0.5f}, {48, 0}, {-120, 0});
    Label* value = ViewKit::Text(textRt, "0", 54, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    value->SetRaycastTarget(false);
    auto* label = chip->Owner().AddComponent<T>();
    label->m_LabelBalance = value;
    label->m_ParticleTarget = iconRt;
    return label;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. No row may be empty, because OnViewLoaded indexes into the chosen row without
// checking its size.
const std::array<std::vector<std::string>, 3>& LevelCompleteRackupView::TitleLookup() {
    static const std::array<std::vector<std::string>, 3> titles = {
        std::vector<std::string>{"You did it!", "Well done!"},
        std::vector<std::string>{"Great job!", "Impressive game!"},
        std::vector<std::string>{"Amazing!", "Fantastic!", "Incredible!"},
    };
    return titles;
}

LevelCompleteRackupView* LevelCompleteRackupView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* dim = ViewKit::Fill("Dim", rt)->Owner().AddComponent<Image>();
    dim->SetColor(Palette::PANEL_OVERLAY);
    // Both components must be on the root object: OnPrepareView and BeginRackup find the animator
    // with GetComponent on the view's own owner.
    auto* view = root.AddComponent<LevelCompleteRackupView>();
    auto* animator = root.AddComponent<Animation::LevelCompleteRackupViewAnimator>();

    auto* title = ViewKit::Centred("Title", rt, {0, 640}, {1000, 160});
    view->m_TitleLabel = ViewKit::Text(title, "Level Complete!", 104, Palette::ACCENT_GOLD, TextAnchor::MiddleCenter, true);
    view->m_TitleLabel->SetRaycastTarget(false);

    // The three stars, the middle one raised and larger, each on its dark slot.
    auto* stars = ViewKit::Centred("Stars", rt, {0, 430}, {720, 260});
    const struct {
        float x, y, size;
    } places[] = {{-230, -20, 170}, {0, 20, 220}, {230, -20, 170}};
    // Sizes follow from the slot: a 170 slot gets a 204 sparkle and a 156.4 star, the 220 one a
    // 264 sparkle and a 202.4 star. Index i runs from left to right, which is also the order in
    // which the animator reveals the stars.
    for (size_t i = 0; i < 3; ++i) {
        const auto& p = places[i];
        auto* slot = ViewKit::Centred("StarSlot", stars, {p.x, p.y}, {p.size, p.size});
        ViewKit::Picture(slot, UiShapes::Icon(IconKind::Star, static_cast<int>(p.size), Engine::Color{0.02f, 0.14f, 0.16f, 0.8f}));
        auto* sparkle = ViewKit::Centred("Sparkle", slot, {0, 0}, {p.size * 1.2f, p.size * 1.2f});
        ViewKit::Picture(sparkle, UiShapes::Icon(IconKind::Circle, static_cast<int>(p.size * 1.2f), Palette::ACCENT_GOLD.WithAlpha(0.16f)));
        auto* starRt = ViewKit::Centred("Star", slot, {0, 0}, {p.size * 0.92f, p.size * 0.92f});
        auto* renderer = slot->Owner().AddComponent<Elements::LevelCompleteViewStarRenderer>();
        renderer->m_StarTransform = starRt;
        renderer->m_StarRenderer = ViewKit::Picture(starRt, UiShapes::Icon(IconKind::Star, static_cast<int>(p.size), Palette::ACCENT_GOLD));
        renderer->m_ParticleLayout = sparkle;
        animator->m_Stars[i] = renderer;
    }

    // The medallion.
    auto* character = ViewKit::Centred("Character", rt, {0, 140}, {300, 300});
    // Stacked circles make the rim: 300, 276 and 240 across leave a dark gold edge 12 wide and a
    // bright ring 18 wide around the dark disc.
    ViewKit::Picture(character, UiShapes::Icon(IconKind::Circle, 300, Palette::ACCENT_GOLD_DARK));
    ViewKit::Picture(ViewKit::Centred("Ring", character, {0, 0}, {276, 276}), UiShapes::Icon(IconKind::Circle, 276, Palette::ACCENT_GOLD));
    ViewKit::Picture(ViewKit::Centred("Disc", character, {0, 0}, {240, 240}), UiShapes::Icon(IconKind::Circle, 240, Palette::PANEL_DARK));
    ViewKit::Picture(ViewKit::Centred("Star", character, {0, 6}, {170, 170}), UiShapes::Icon(IconKind::Star, 170, Palette::ACCENT_GOLD));

    // The coins won, and the token won when there is one.
    auto* coins = ViewKit::Centred("Coins", rt, {0, -130}, {560, 130});
    auto* coinIcon = ViewKit::Box("Icon", coins, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {70, 0}, {110, 110});
    Image* coinImage = ViewKit::Picture(coinIcon, Graphics::UIParticleIcons::Sprite("particle.Coin"));
    auto* coinText = ViewKit::Box("Payout", coins, {0, 0}, {1, 1}, {0.5f, 0.5f}, {70, 0}, {-140, 0});
    view->m_CoinsPayoutLabel = ViewKit::Text(coinText, "0", 88, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    view->m_CoinsPayoutLabel->SetRaycastTarget(false);

    auto* tokens = ViewKit::Centred("Tokens", rt, {0, -280}, {560, 120});
    auto* tokenIcon = ViewKit::Box("Icon", tokens, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {96, 96});
    ViewKit::Picture(tokenIcon, Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
    auto* tokenText = ViewKit::Box("Payout", tokens, {0, 0}, {1, 1}, {0.5f, 0.5f}, {70, 0}, {-140, 0});
    view->m_RestorationTokensPayoutLabel = ViewKit::Text(tokenText, "+1", 70, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    view->m_RestorationTokensPayoutLabel->SetRaycastTarget(false);
    // The whole row is kept so that OnViewLoaded can switch it off when no token was won. The
    // animator then sees the payout label as inactive and starts no token flight.
    view->m_RestorationTokensParent = &tokens->Owner();

    // The balances the rewards fly into.
    auto* panel = ViewKit::Centred("Balances", rt, {0, -500}, {900, 130});
    auto* coinBalance = BalanceChip<Elements::CoinBalanceLabel>("CoinBalance", panel, {-180, 0}, 380,
                                                                Graphics::UIParticleIcons::Sprite("particle.Coin"));
    coinBalance->SetIsInteractable(false);
    auto* tokenBalance = BalanceChip<Elements::RestorationTokenBalanceLabel>(
        "TokenBalance", panel, {220, 0}, 300, Graphics::UIParticleIcons::Sprite("particle.RestorationToken"));
    view->m_CoinsBalance = coinBalance;
    view->m_RestorationTokensBalance = tokenBalance;

    auto* caption = ViewKit::Box("Continue", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 170}, {800, 90});
    ViewKit::Text(caption, "Tap to collect", 50, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true)->SetRaycastTarget(false);

    animator->m_CharacterTransform = character;
    animator->m_BalancePanelTransform = panel;
    // The animator needs the coin's image, which it can disable alone, but the token's transform,
    // which it measures before deactivating the whole icon object.
    animator->m_CoinIconRenderer = coinImage;
    animator->m_CoinParticleOrigin = coinIcon;
    animator->m_CoinsBalanceLabel = coinBalance;
    animator->m_CoinsPayoutLabel = view->m_CoinsPayoutLabel;
    animator->m_RestorationTokenIconRenderer = tokenIcon;
    animator->m_RestorationTokenBalance = tokenBalance;
    animator->m_RestorationTokensPayoutLabel = view->m_RestorationTokensPayoutLabel;
    const Engine::Vector3 up{0, 1, 0}, down{0, -1, 0}, left{-1, 0, 0};
    RectTransform* coinChip = coinBalance->Owner().GetComponent<RectTransform>();
    RectTransform* tokenChip = tokenBalance->Owner().GetComponent<RectTransform>();
    // Title and stars leave upwards, the caption downwards and the rest to the left. The chips are
    // listed instead of their panel, so the panel's entry slide and the chips' exit act on
    // different transforms.
    for (RectTransform* part : {title, stars, coins, tokens, caption, coinChip, tokenChip, character}) {
        auto* hideable = Hideable(part, part == title || part == stars ? up : part == caption ? down : left);
        // The balances hold still for most of their (longer) move, so the new balance stays readable after
        // the last coin lands before it slides away with the rest.
        if (part == coinChip || part == tokenChip) {
            // With the second key at 0.7, a chip stays put for 0.7 × 1.1 = 0.77 seconds and covers
            // the full distance in the remaining 0.33.
            hideable->m_PositioningDuration = 1.1f;
            hideable->m_PositioningInterpolation = Engine::AnimationCurve({{0, 0}, {0.7f, 0}, {1, 1}});
        }
        animator->m_Hideables.emplace_back(hideable);
    }
    return view;
}

// Both members are static and outlive any single screen, so one test's leftovers would otherwise
// reach the next.
void LevelCompleteRackupView::ResetForTests() {
    m_PostRackupRoutines.clear();
    m_ViewInstance.Reset();
}

// Null is dropped, but duplicates are not filtered: a routine scheduled twice is begun twice. The
// queue holds handles, and one whose routine is gone by its turn is skipped in
// ResolveRackupRoutines.
void LevelCompleteRackupView::SchedulePostRackupRoutine(PostRackupRoutine* routine) {
    if (routine) m_PostRackupRoutines.emplace_back(routine);
}

// Reached from ResolveRackupRoutines, this overload looks up the enabled screen and forwards to
// the overload that subclasses implement. It throws when no screen is enabled, so a routine cannot
// be begun on its own beforehand.
void LevelCompleteRackupView::PostRackupRoutine::Begin() {
    LevelCompleteRackupView* view = m_ViewInstance.Get();
    if (!view) throw std::runtime_error(NO_VIEW_ERROR);
    Begin(*view);
}

void LevelCompleteRackupView::OnEnable() { m_ViewInstance.Reset(this); }
void LevelCompleteRackupView::OnDisable() {
    // The check matters when a second screen was enabled before this one is disabled: the handle
    // then belongs to the newer screen and must survive.
    if (m_ViewInstance.Get() == this) m_ViewInstance.Reset();
}

// Subscribes once to the end of the entry animation, the only place where m_RackupAvailable
// becomes true. Without an animator the flag stays false and taps are ignored.
void LevelCompleteRackupView::OnPrepareView() {
    auto* animator = Owner().GetComponent<Animation::LevelCompleteRackupViewAnimator>();
    m_ViewAnimator.Reset(animator);
    if (animator) {
        // The id exists only after Add returns, yet the callback needs it to unsubscribe. Sharing
        // it through a pointer lets the callback read the value assigned later.
        auto id = std::make_shared<Engine::Event<>::Id>(0);
        // A handle is captured instead of this, so a callback arriving after the screen is
        // destroyed finds null and stops.
        Engine::Handle<LevelCompleteRackupView> self(this);
        *id = animator->OnEntryAnimationComplete.Add([self, id] {
            LevelCompleteRackupView* view = self.Get();
            if (!view) return;
            if (auto* a = view->m_ViewAnimator.Get()) a->OnEntryAnimationComplete.Remove(*id);
            view->m_RackupAvailable = true;
        });
    }
    SessionScreenOverrides::MakeRoomOnGameScreen(this);
}

// Expects the rewards to be in the stored balances already and shows the state before them, so
// that the collect can visibly add them.
void LevelCompleteRackupView::OnViewLoaded(const RackupViewModel& model) {
    if (m_CoinsPayoutLabel) m_CoinsPayoutLabel->SetText(std::to_string(model.Coins));
    // With 1250 coins stored and 50 won, the chip starts at 1200 and the coin burst brings it back
    // up.
    if (m_CoinsBalance) m_CoinsBalance->SetRenderedBalance(Data::BalanceData::GetBalance(Data::BalanceType::Coins) - model.Coins);
    const bool tokens = model.RestorationTokens > 0;
    if (m_RestorationTokensParent) m_RestorationTokensParent->SetActive(tokens);
    if (tokens && m_RestorationTokensBalance)
        m_RestorationTokensBalance->SetRenderedBalance(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken) - 1);
    if (model.Stars >= 1 && m_TitleLabel) {
        // One star selects row 0, and three or more select row 2 through the clamp. With zero
        // stars this block is skipped, which keeps the index from going negative and leaves the
        // template's title in place.
        const auto& row = TitleLookup()[static_cast<size_t>(std::min(model.Stars, 3) - 1)];
        m_TitleLabel->SetText(row[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(row.size())))]);
    }
}

// The first flag rejects taps during the entry, the second rejects repeated taps that would start
// another rack-up over the running one.
void LevelCompleteRackupView::OnPointerClick(PointerEventData&) {
    if (!m_RackupAvailable || m_RackupInvoked) return;
    BeginRackup();
}

// A null widget empties the handle and skips the placement; a later widget replaces the earlier
// one.
void LevelCompleteRackupView::OnRecievedWidget(RackupProgressWidget* widget) {
    m_LevelClimbProgressWidget.Reset(widget);
    if (auto* rt = widget ? widget->Owner().GetComponent<Engine::UI::RectTransform>() : nullptr) {
        // Anchor and pivot are both at the top centre, so the negative offset puts the widget's
        // upper edge that far below the top, whatever its height.
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -PROGRESS_WIDGET_TOP});
    }
}

void LevelCompleteRackupView::HideProgressWidget() {
    if (auto* widget = m_LevelClimbProgressWidget.Get()) widget->Hide();
}

// Checks neither flag itself, so a direct caller bypasses the guards in OnPointerClick and must
// make sure the entry is over and no rack-up is running.
void LevelCompleteRackupView::BeginRackup() {
    m_RackupInvoked = true;
    if (auto* widget = m_LevelClimbProgressWidget.Get()) widget->DisableInput();
    auto* animator = Owner().GetComponent<Animation::LevelCompleteRackupViewAnimator>();
    if (!animator) throw std::runtime_error("failed to resolve mandatory LevelCompleteRackupViewAnimator component");
    Engine::Handle<LevelCompleteRackupView> self(this);
    // Set before AnimateRackup so that it is in place when the sequence ends. The queue is
    // examined only at that point, so routines scheduled while the coins are still flying are
    // included.
    animator->OnRackupComplete = [self] {
        LevelCompleteRackupView* view = self.Get();
        if (!view) return;
        if (m_PostRackupRoutines.empty()) view->Close();
        else view->StartCoroutine(view->ResolveRackupRoutines());
    };
    animator->AnimateRackup();
}

// Runs the queue first in, first out, with one routine active at a time. The queue is read afresh
// on each pass, so a routine that schedules another extends the chain before the view closes.
Engine::Coroutine LevelCompleteRackupView::ResolveRackupRoutines() {
    for (;;) {
        if (m_PostRackupRoutines.empty()) {
            Close();
            co_return;
        }
        Engine::Handle<PostRackupRoutine> routine = m_PostRackupRoutines.front();
        // The entry is removed before the routine starts, so ScheduledPostRackupRoutines counts
        // only those still waiting.
        m_PostRackupRoutines.erase(m_PostRackupRoutines.begin());
        if (!routine) continue;
        // The wait is obtained before Begin, so it is already in place if the routine completes
        // inside Begin.
        auto done = routine->AwaitCompletion();
        routine->Begin();
        co_await done;
    }
}

void LevelCompleteRackupView::OnViewUnloaded() {
    UIViewOf<RackupViewModel>::OnViewUnloaded();
    // The queue is shared by all instances, so routines that have not run are dropped here and do
    // not carry over to the next level's screen.
    m_PostRackupRoutines = {};
}

} // namespace Velmora::UI
