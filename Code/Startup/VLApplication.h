#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Config {
class ConfigSource;
}

namespace Velmora {
namespace Data {
namespace Promotions {
class PromotionManager;
}
}

// The application root: exactly one on the game scene. Sets the frame rate when created, runs the start-up
// sequence once from its first frame (each step finished before the next), owns the configuration source
// and the promotion manager for the life of the scene, starts the data tick, and after the start-up lets
// the campaigns close what has run out whenever the application regains focus.
//
// A set-up error in a step ends the sequence at that step (the engine logs it at error level): the screen
// stays as the step left it, the data tick is not started and Initialised() stays false. One more error line
// names the step and the reason (for a packaged file: the file and why it cannot be read); a headless run
// then ends with Engine::Application::EXIT_FAILED instead of idling on the launch screen.
class VLApplication : public Engine::Component {
public:
    using PromotionManagerType = Data::Promotions::PromotionManager;

    // Scene search on every call. Null before start-up step 5; a set-up error without a VLApplication.
    static PromotionManagerType* PromotionManager();
    // Scene search on every call. Null before start-up step 3; a set-up error without a VLApplication.
    static Config::ConfigSource* ConfigSource();

    bool Initialised() const { return m_Initialised; }
    // The step the sequence is in (1 to 12), 0 before it begins; stays at a step that failed.
    int CurrentStep() const { return m_Step; }

    VLApplication();
    ~VLApplication() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    static VLApplication& Find();
    Engine::Coroutine Startup();
    Engine::Coroutine StartupSequence();
    void ReportStartupFailure(const std::string& reason);
    void BeginStep(int step, const char* what);
    // Runs a routine on the application's object and waits for it; false when it ended with an error.
    bool Failed(const Engine::CoroutineHandle& handle, const char* what);

    std::shared_ptr<PromotionManagerType> m_PromotionManager;
    std::unique_ptr<Config::ConfigSource> m_ConfigSource;
    bool m_Initialised = false;
    int m_Step = 0;
    std::string m_StepName;
    std::string m_FailureReason; // set when a routine run on the application ended the sequence
    Engine::Handle<Engine::SceneObject> m_LaunchView; // where a stopped start-up says why

};

} // namespace Velmora
