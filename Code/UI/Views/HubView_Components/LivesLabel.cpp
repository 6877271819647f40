/*
 * Shows the player's lives and follows the lives data while the component is enabled. Refreshes go
 * through OnLivesChanged, called by the data's update event, on enabling and by the countdown when
 * it runs out. Two coroutines work beside it: one rewrites the status text each second, the other
 * plays a short squash of the label's scale. Heart particles change only the displayed number,
 * lowered before they fly and raised as they land; the lives data is not touched.
 */
#include "Code/UI/Views/HubView_Components/LivesLabel.h"

#include <charconv>
#include <exception>

#include "Code/Core/VLVariables.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/DataSource.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Code/UI/Views/Lives/LivesFullView.h"
#include "Code/UI/Views/Lives/LivesStatusView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using Data::LivesData;

namespace {
constexpr float SQUASH_DURATION = 0.1f;
constexpr float COUNTDOWN_INTERVAL = 1.0f;
} // namespace

void LivesLabel::OnCreate() {
    m_Animator = Owner().GetComponent<Engine::Animator>();
    m_ScaleOrigin = GetTransform().LocalScale();
}

void LivesLabel::OnEnable() {
    // Keyed by this object so that OnDisable can drop it with RemoveAll(this). If the first read
    // below throws, the subscription stays and the next update fills the label.
    LivesData::OnLivesUpdated.AddKeyed(this, [this](LivesData& data) { OnLivesChanged(data); });
    try {
        OnLivesChanged(Data::DataSource::OfType<LivesData>());
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[LivesLabel] lives not shown: ") + e.what());
    }
    UIParticle::RegisterTarget(*this);
}

void LivesLabel::OnDisable() {
    LivesData::OnLivesUpdated.RemoveAll(this);
    UIParticle::RemoveTarget(*this);
    m_CountdownRoutine.Stop();
    m_LivesDepositRoutine.Stop();
    // A squash stopped midway would otherwise leave the label at its squashed scale.
    GetTransform().SetLocalScale(m_ScaleOrigin);
}

void LivesLabel::UIEvent_OnClick() {
    auto& lives = Data::DataSource::OfType<LivesData>();
    // Unlimited lives are tested before the empty case, so a count of 0 with unlimited lives still
    // opens the full view.
    if (lives.Lives() > 4 || lives.LivesInfinity())
        UIViewController::CreateView<LivesFullView>();
    else if (lives.Lives() <= 0)
        UIViewController::CreateView<LivesEmptyView>();
    else
        UIViewController::CreateView<LivesStatusView>();
}

Engine::Vector3 LivesLabel::ParticleDestination() const {
    if (auto* rt = m_HeartParticleTarget.Get()) return RectTransformExtensions::WorldPosition(*rt);
    return GetTransform().Position();
}

int LivesLabel::ShownCount() const {
    const Engine::UI::Label* label = m_LabelCount.Get();
    if (!label) return 0;
    const std::string& text = label->Text();
    // Stays 0 when the text does not start with a number, as with the infinity sign, because
    // from_chars leaves the value unchanged on failure.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void LivesLabel::WriteCount(const std::string& text) {
    if (auto* label = m_LabelCount.Get(); label && label->Text() != text) label->SetText(text);
}

// Takes the incoming lives off the shown count so that the landings can add them back: a label
// showing 5 with two hearts worth 1 each drops to 3, then climbs to 4 and 5. Unlimited lives are
// left out, as the infinity sign would read as 0 and be replaced by a number.
void LivesLabel::OnPrepare(const std::vector<UIParticle*>& particles) {
    if (Data::DataSource::OfType<LivesData>().LivesInfinity()) return;
    int sum = 0;
    for (const UIParticle* p : particles)
        if (p) sum += p->Value();
    Engine::Log::Info("subtracting " + std::to_string(sum) + " from lives label to allow particles to animate depositing of lives");
    if (sum <= 0) return;
    RestartSquash();
    WriteCount(std::to_string(ShownCount() - sum));
}

void LivesLabel::OnParticleRecieved(UIParticle& particle) {
    if (Data::DataSource::OfType<LivesData>().LivesInfinity()) return;
    WriteCount(std::to_string(ShownCount() + particle.Value()));
    RestartSquash();
}

void LivesLabel::OnLivesChanged(LivesData& data) {
    m_CountdownRoutine.Stop();
    RestartSquash();
    WriteCount(std::to_string(data.Lives()));
    if (!data.LivesFull() || data.LivesInfinity()) {
        // An end time rather than a number of seconds: the countdown subtracts the clock from it
        // at each check, so late wake-ups do not add up.
        Engine::DateTime target = Data::DataClock::Now() + data.RegenRemaining();
        if (data.LivesInfinity()) {
            target = Data::DataClock::Now() + data.InfinityRemaining();
            WriteCount(std::string(VLVariables::SYMBOL_INFINITY));
        }
        m_CountdownRoutine = StartCoroutine(CountdownRoutine(target));
    } else if (auto* status = m_LabelStatus.Get()) {
        status->SetText(FULL_TEXT);
    }
}

void LivesLabel::RestartSquash() {
    m_LivesDepositRoutine.Stop();
    GetTransform().SetLocalScale(m_ScaleOrigin);
    if (Owner().ActiveInHierarchy()) m_LivesDepositRoutine = StartCoroutine(SquashRoutine());
}

Engine::Coroutine LivesLabel::SquashRoutine() {
    co_await Engine::EndOfFrame{};
    if (auto* animator = m_Animator.Get()) animator->SetEnabled(false);
    float elapsed = 0;
    while (elapsed < SQUASH_DURATION) {
        // Runs from 0 to just under 1, so the curves are not read beyond 1: 0.05 s gives 0.5,
        // where the default curves scale x by 0.965 and y by 0.95.
        const float t = elapsed / SQUASH_DURATION;
        GetTransform().SetLocalScale({m_ScaleOrigin.x * m_ScaleXInterpolation.Evaluate(t),
                                      m_ScaleOrigin.y * m_ScaleYInterpolation.Evaluate(t), m_ScaleOrigin.z});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    GetTransform().SetLocalScale(m_ScaleOrigin);
    if (auto* animator = m_Animator.Get()) animator->SetEnabled(true);
}

Engine::Coroutine LivesLabel::CountdownRoutine(Engine::DateTime target) {
    // A target already past at the first check (the regeneration is due but the lives data's tick has not
    // added the life yet) waits for the next check, or for the lives update, before refreshing: refreshing
    // at once would start this countdown again within the same call, without end.
    bool first = true;
    while (true) {
        // A target 2.5 s away shows roughly 2.5, 1.5 and 0.5 s left; the fourth check finds it
        // past and refreshes.
        const Engine::TimeSpan left = target - Data::DataClock::Now();
        if (left > Engine::TimeSpan::Zero() || first) {
            if (auto* status = m_LabelStatus.Get()) status->SetText(TimeFormatter::EventDurationTimeString(left));
        }
        if (left <= Engine::TimeSpan::Zero() && !first) {
            // This routine ends here: let the refresh start the next countdown without stopping this one.
            m_CountdownRoutine = Engine::CoroutineHandle();
            OnLivesChanged(Data::DataSource::OfType<LivesData>());
            co_return;
        }
        first = false;
        co_await Engine::WaitSeconds(COUNTDOWN_INTERVAL);
    }
}

} // namespace Velmora::UI
