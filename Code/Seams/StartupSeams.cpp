/*
 * Supplies the default behaviour of the start-up hooks and keeps two progression tags in the
 * preferences. Apply goes through the hooks one by one and Fill decides whether each is replaced,
 * which is the only difference between ResetToDefaults and FillMissingWithDefaults. Most defaults
 * log a line and return something empty, but the privacy and first launch hooks really read and
 * write the tags through ProgressionTagKeys.
 */
#include "Code/Seams/StartupSeams.h"

#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Seams {
namespace {

void Missing(const char* what) { Engine::Log::Info(std::string("[VLApplication] ") + what); }

// Gives the caller a real coroutine to await that ends without suspending for any work. The text
// is kept as a bare pointer, so pass string literals, as the calls below do.
Engine::Coroutine NothingToRun(const char* what) {
    Missing(what);
    co_return;
}

// Both parameters share the type F, so the calls wrap their lambdas in the hook's exact
// std::function type; a bare lambda would make the deduction fail. With onlyEmpty set, a hook that
// is already filled is left alone.
template <class F>
void Fill(F& hook, F stand_in, bool onlyEmpty) {
    if (!onlyEmpty || !hook) hook = std::move(stand_in);
}

// A hook added to StartupSeams needs a line here too, or it stays empty after a reset and calling
// it throws std::bad_function_call.
void Apply(bool onlyEmpty) {
    using S = StartupSeams;
    Fill(S::OpenLaunchView, std::function<S::ViewHandle()>([] {
             Missing("no launch view yet");
             return S::ViewHandle();
         }), onlyEmpty);
    // Destroys the view's object directly; an empty handle, such as the view defaults here return,
    // is ignored.
    Fill(S::CloseView, std::function<void(S::ViewHandle)>([](S::ViewHandle view) {
             if (auto* o = view.Get()) Engine::SceneObject::Destroy(o);
         }), onlyEmpty);
    Fill(S::PreloadViews, std::function<Engine::Coroutine()>([] { return NothingToRun("no view templates to preload yet"); }),
         onlyEmpty);
    // Calls onObscured at once and ignores the duration, so whatever the caller does behind the
    // black screen still happens without a fade.
    Fill(S::FadeInOut, std::function<void(std::function<void()>, float)>([](std::function<void()> onObscured, float) {
             Missing("no fade view yet");
             if (onObscured) onObscured();
         }), onlyEmpty);
    Fill(S::OpenPrivacyGate, std::function<S::ViewHandle(const PrivacyGateViewModel&)>([](const PrivacyGateViewModel&) {
             Missing("no privacy gate view yet");
             return S::ViewHandle();
         }), onlyEmpty);
    Fill(S::OpenLandingScreen, std::function<S::ViewHandle()>([] {
             Missing("no landing screen yet");
             return S::ViewHandle();
         }), onlyEmpty);
    Fill(S::OpenHub, std::function<S::ViewHandle(PromotionManagerType*, float)>([](PromotionManagerType*, float) {
             Missing("no hub view yet");
             return S::ViewHandle();
         }), onlyEmpty);
    // The default manager is null, and the defaults that receive a manager ignore it; a hook that
    // replaces them must be ready for null.
    Fill(S::CreatePromotionManager,
         std::function<std::shared_ptr<PromotionManagerType>(const Data::ConfigSource&)>([](const Data::ConfigSource&) {
             Missing("no promotion manager yet");
             return std::shared_ptr<PromotionManagerType>();
         }), onlyEmpty);
    Fill(S::InitialiseGameSession, std::function<void(PromotionManagerType*)>([](PromotionManagerType*) {
             Missing("no game session handler yet");
         }), onlyEmpty);
    Fill(S::PlayLogoJingle, std::function<void()>([] { Missing("no logo jingle cue yet"); }), onlyEmpty);
    Fill(S::PlayHubMusic, std::function<void()>([] { Missing("no hub music cue yet"); }), onlyEmpty);
    Fill(S::InitialiseCampaigns,
         std::function<Engine::Coroutine(VLApplication&, const Data::ConfigSource&)>(
             [](VLApplication&, const Data::ConfigSource&) { return NothingToRun("no campaigns yet"); }),
         onlyEmpty);
    Fill(S::DeactivateInactiveCampaigns,
         std::function<Engine::Coroutine()>([] { return NothingToRun("no campaigns to deactivate yet"); }), onlyEmpty);
    Fill(S::InitialiseServices, std::function<Engine::Coroutine(const Data::ConfigSource&)>([](const Data::ConfigSource&) {
             return NothingToRun("no platform services yet");
         }), onlyEmpty);
    // This hook and the three after it work on saved tags, so an accepted policy or a finished
    // first launch is found again through the same keys.
    Fill(S::IsPrivacyPolicyAccepted, std::function<bool()>([] {
             return ProgressionTagKeys::IsReached(ProgressionTagKeys::PRIVACY_POLICY_ACCEPTED);
         }), onlyEmpty);
    Fill(S::SetPrivacyPolicyAccepted, std::function<void()>([] {
             ProgressionTagKeys::SetReached(ProgressionTagKeys::PRIVACY_POLICY_ACCEPTED);
         }), onlyEmpty);
    Fill(S::IsFirstLaunchDone, std::function<bool()>([] {
             return ProgressionTagKeys::IsReached(ProgressionTagKeys::FIRST_LAUNCH);
         }), onlyEmpty);
    Fill(S::SetFirstLaunchDone, std::function<void()>([] {
             ProgressionTagKeys::SetReached(ProgressionTagKeys::FIRST_LAUNCH);
         }), onlyEmpty);
    Fill(S::LogInstallEvent, std::function<void()>([] { Missing("no analytics yet: install event not logged"); }),
         onlyEmpty);
    Fill(S::BeginOnboarding, std::function<void()>([] { Missing("no onboarding routine yet"); }), onlyEmpty);
}

} // namespace

// Overwrites hooks that subsystems have already filled, so call it before they register;
// FillMissingWithDefaults can be called after.
void StartupSeams::ResetToDefaults() { Apply(false); }
void StartupSeams::FillMissingWithDefaults() { Apply(true); }

bool ProgressionTagKeys::IsReached(const char* identifier) {
    // A store that never saved the progression has every tag unreached, whatever tag keys it holds.
    if (!Engine::Prefs::HasKey(LEVEL_INDEX)) return false;
    // A missing tag reads as "Unreached", and any text other than exactly "Reached" counts as not
    // reached.
    return Engine::Prefs::GetString(identifier, "Unreached") == "Reached";
}

// On an empty store, setting FIRST_LAUNCH writes level index 0 and then the tag. IsReached now
// gets past its key test for both tags, but gives true only for FIRST_LAUNCH, as the privacy tag
// still has no value.
void ProgressionTagKeys::SetReached(const char* identifier) {
    // The tag is saved together with the level index, as the progression source saves them; an index
    // saved before stays as it is.
    if (!Engine::Prefs::HasKey(LEVEL_INDEX)) Engine::Prefs::SetInt(LEVEL_INDEX, 0);
    Engine::Prefs::SetString(identifier, "Reached");
}

} // namespace Velmora::Seams
