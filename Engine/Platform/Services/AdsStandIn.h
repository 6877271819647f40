#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Platform/Services/IAdsInitializationListener.h"
#include "Engine/Platform/Services/IAdsLoadListener.h"
#include "Engine/Platform/Services/IAdsShowListener.h"

namespace Velmora::Engine {

// The local stand-in of the rewarded-video SDK. Start, load and show answer on the main thread a frame or
// more later as the settings say (each failure, never answering). A show reports its start first and its
// end afterwards; in the window a placeholder hook (a full-screen "video" with a countdown and a skip
// button) decides the end instead of the setting.
class AdsStandIn {
public:
    enum class StartOutcome { Complete, Failed, NeverAnswers };
    enum class LoadOutcome { Loaded, Failed, NeverAnswers };
    enum class ShowOutcome { Completed, Skipped, Unknown, Failed, NeverAnswers };
    struct Settings {
        StartOutcome start = StartOutcome::Complete;
        AdsInitializationError startError = AdsInitializationError::InternalError;
        LoadOutcome load = LoadOutcome::Loaded;
        AdsLoadError loadError = AdsLoadError::NoFill;
        ShowOutcome show = ShowOutcome::Completed;
        AdsShowError showError = AdsShowError::VideoPlayerError;
        int answerFrames = 1;
    };
    // Asked, when set, once a show has started; it calls `finished(true)` when the video ran to its end,
    // `finished(false)` when the player skipped it.
    using ShowPlaceholder = std::function<void(const std::string& placement, std::function<void(bool completed)> finished)>;

    static AdsStandIn& Instance();
    void SetSettings(const Settings& settings) { m_settings = settings; }
    const Settings& GetSettings() const { return m_settings; }
    void SetShowPlaceholder(ShowPlaceholder placeholder) { m_placeholder = std::move(placeholder); }

    // SDK operations.
    bool IsInitialized() const { return m_initialized; }
    void Initialize(const std::string& gameId, bool testMode, Handle<IAdsInitializationListener> listener);
    void Load(const std::string& placement, Handle<IAdsLoadListener> listener);
    void Show(const std::string& placement, Handle<IAdsShowListener> listener);

    // Observation.
    int InitializeCalls() const { return m_initializeCalls; }
    const std::string& GameId() const { return m_gameId; }
    bool TestMode() const { return m_testMode; }
    void ResetForTests();

private:
    AdsStandIn() = default;
    Settings m_settings;
    ShowPlaceholder m_placeholder;
    std::string m_gameId;
    bool m_testMode = false;
    bool m_initialized = false;
    int m_initializeCalls = 0;
};

} // namespace Velmora::Engine
