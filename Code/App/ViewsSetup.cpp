/*
 * Prepares the UI framework in two stages. RegisterViews stores the template builders, fills the
 * shared view list and installs the start-up screens, the error screen and the handler for links
 * that did not open. BuildViewRoot later creates the canvas with the view manager, gives it both
 * template lists, and sets up input on a separate object. Registrations therefore belong before
 * the root is built, so that their entries are in the lists when the manager receives them.
 */
#include "Code/App/ViewsSetup.h"

#include "Code/App/GameStartupScreens.h"
#include "Code/App/SessionPopupsSetup.h"
#include <algorithm>

#include "Code/Service/IErrorScreen.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/Input/ExtendedInputModule.h"
#include "Code/UI/Views/BoosterIntroductionView.h"
#include "Code/UI/Views/BoosterPurchaseView.h"
#include "Code/UI/Views/ConfirmationView.h"
#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/UI/Views/ErrorView.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/FadeableTextPopupView.h"
#include "Code/UI/Views/LandingScreenView.h"
#include "Code/UI/Views/LaunchView.h"
#include "Code/UI/Views/PrivacyGateView.h"
#include "Code/UI/Views/SimplePopupView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/DialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Core/Templates.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PhysicsRaycaster.h"
#include "Engine/UI/UiSprite.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora {
namespace {

using UI::UIViewController;

// The services' failures open the views' error screen; its open test reads the view's object.
class ErrorScreen : public Services::IErrorScreen {
public:
    // The returned test captures a handle by value instead of the view pointer, so the caller may
    // keep it after the screen has gone: the handle then yields null and the test answers false.
    std::function<bool()> Open(const std::string& title, const std::string& detail) override {
        Engine::Handle<Engine::SceneObject> view(&UI::ErrorView::Create(title, detail)->Owner());
        return [view] { return view.Get() != nullptr; };
    }
};

// An address has no spaces to wrap at: lines break after a '/' once they grow long.
std::string BreakLongAddress(const std::string& url) {
    // LINE is a target, not a hard limit: breaks come only after a slash, so a single segment
    // longer than 30 characters stays whole on its line.
    constexpr std::size_t LINE = 30;
    std::string out;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < url.size(); ++i) {
        out += url[i];
        // A slash counts as a break point when it is not the last character and has no slash
        // beside it, which keeps a double slash together.
        bool breakable = url[i] == '/' && i + 1 < url.size() && url[i + 1] != '/' && (i == 0 || url[i - 1] != '/');
        // Lines shorter than 15 characters, slash included, are never broken, so a short beginning
        // is not left on a line of its own.
        if (breakable && out.size() - lineStart >= LINE / 2 && url.size() - i > 1) {
            std::size_t next = url.find('/', i + 1);
            // The segment runs from the character after this slash through the next slash, or to
            // the end of the address. With 22 characters on the line, a segment of 8 makes 30 and
            // stays, while one of 9 makes 31 and moves to a new line.
            std::size_t segment = (next == std::string::npos ? url.size() : next + 1) - (i + 1);
            if (out.size() - lineStart + segment > LINE) {
                out += '\n';
                // Taken after the newline is added, so the newline does not count towards the next
                // line's length.
                lineStart = out.size();
            }
        }
    }
    return out;
}

} // namespace

// The list is a function-local static, built on first use, so a subsystem can append to it
// whatever order the set-up functions run in. Callers share this one list by reference.
std::vector<UIViewController::ViewTemplate>& GameViewTemplates() {
    static std::vector<UIViewController::ViewTemplate> list;
    return list;
}

std::vector<UIViewController::WidgetTemplate>& GameWidgetTemplates() {
    static std::vector<UIViewController::WidgetTemplate> list;
    return list;
}

void RegisterViews() {
    RegisterViewTemplate<UI::LaunchView>(&UI::LaunchView::BuildTemplate);
    RegisterViewTemplate<UI::PrivacyGateView>(&UI::PrivacyGateView::BuildTemplate);
    RegisterViewTemplate<UI::LandingScreenView>(&UI::LandingScreenView::BuildTemplate);
    RegisterViewTemplate<UI::FadeView>(&UI::FadeView::BuildTemplate);
    RegisterViewTemplate<UI::TransitionView>(&UI::TransitionView::BuildTemplate);
    RegisterViewTemplate<UI::ErrorView>(&UI::ErrorView::BuildTemplate);
    RegisterViewTemplate<UI::FadeableTextPopupView>(&UI::FadeableTextPopupView::BuildTemplate);
    RegisterViewTemplate<UI::ConfirmationView>(&UI::ConfirmationView::BuildTemplate);
    RegisterViewTemplate<UI::SimplePopupView>(&UI::SimplePopupView::BuildTemplate);
    RegisterViewTemplate<UI::TutorialDialogueView>(&UI::TutorialDialogueView::BuildTemplate);
    RegisterViewTemplate<UI::DialogueView>(&UI::DialogueView::BuildTemplate);
    RegisterViewTemplate<UI::TutorialPointerView>(&UI::TutorialPointerView::BuildTemplate);
    RegisterViewTemplate<UI::UILightboxView>(&UI::UILightboxView::BuildTemplate);
    RegisterViewTemplate<UI::LevelSetupView>(&UI::LevelSetupView::BuildTemplate);
    // The set-up opens over the hub, which slides its elements away for it (the retry set-up is a
    // LevelSetupView to the hub too).
    UI::HubViewAnimator::ListOverrideSource<UI::LevelSetupView>();
    // Templates and list entries are keyed by exact type, so the retry set-up needs its own
    // registration even though the hub's override listing for LevelSetupView covers it.
    RegisterViewTemplate<UI::LevelRetrySetupView>(&UI::LevelRetrySetupView::BuildTemplate);
    RegisterViewTemplate<UI::BoosterIntroductionView>(&UI::BoosterIntroductionView::BuildTemplate);
    RegisterViewTemplate<UI::ThreeWildcardsBoosterPurchaseView>(&UI::ThreeWildcardsBoosterPurchaseView::BuildTemplate);
    RegisterViewTemplate<UI::TornadoBoosterPurchaseView>(&UI::TornadoBoosterPurchaseView::BuildTemplate);
    RegisterViewTemplate<UI::WindmillBoosterPurchaseView>(&UI::WindmillBoosterPurchaseView::BuildTemplate);
    // The session popups bring their own registrations.
    RegisterSessionPopupTemplates();

    IStartupScreens::SetCurrent(std::make_unique<GameStartupScreens>());

    // A link that cannot be opened here (no browser) is shown, so the player can type it in elsewhere.
    Engine::UrlOpener::Unopened().Assign([](std::string url) {
        UI::ErrorView::Create("No browser found", "Open this address in a browser:\n" + BreakLongAddress(url));
    });

    // From here on, services reach ErrorView through the IErrorScreen port and need not know the
    // view class.
    Services::IErrorScreen::SetCurrent(std::make_unique<ErrorScreen>());
}

// Returns the view manager; the event system lives on a second scene object and is not handed back
// to the caller.
UIViewController* BuildViewRoot() {
    auto* root = Engine::SceneObject::Create("UIViewController");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingLayerName("UI_1");
    auto* controller = root->AddComponent<UIViewController>();
    // Templates registered earlier reach the manager through these lists. Views registered with
    // the template registry alone, such as the streak tournament's popups, are absent from them.
    controller->SetViewTemplates(GameViewTemplates());
    controller->SetWidgetTemplates(GameWidgetTemplates());
    auto* events = Engine::SceneObject::Create("EventSystem");
    events->AddComponent<Engine::UI::EventSystem>();
    events->AddComponent<UI::Input::ExtendedInputModule>();
    // Cards take their presses through the same module, below whatever screen is drawn over them.
    events->AddComponent<Engine::UI::PhysicsRaycaster>();
    return controller;
}

} // namespace Velmora
