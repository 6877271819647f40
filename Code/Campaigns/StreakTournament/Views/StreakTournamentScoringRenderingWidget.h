#pragma once
#include <vector>

#include "Code/Game/Card/CardEntity.h"
#include "Code/UI/UIViewWidget.h"
#include "Code/UI/Views/GameView_Components/GameViewWidget.h"
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The scoring layer needs nothing but its place on the game screen.
struct StreakTournamentScoringWidgetModel : UIViewWidget::IWidgetModel {};

// One floating score label: "{0}" popping up beside a cleared card, rising and fading. Available again once
// its animation has ended.
class StreakTournamentScoringRenderingWidgetScoreRenderer : public Engine::Component {
public:
    static constexpr float DURATION = 0.9f;
    static constexpr float RISE = 90.0f;

    void SetScore(int score);
    const std::string& Text() const;
    void Play();
    bool Available() const { return !m_Playing; }

private:
    friend class StreakTournamentScoringRenderingWidget;
    Engine::Coroutine Animate();

    Engine::Handle<Engine::UI::Label> m_ScoreLabel;
    Engine::Handle<Engine::UI::CanvasGroup> m_Group;
    Engine::Vector2 m_Origin{};
    bool m_Playing = false;
};

// The layer over the game screen on which the tournament's score labels pop up, pooled: a label is reused
// once its animation has ended. Created on the game screen through the view manager.
class StreakTournamentScoringRenderingWidget : public UIViewWidgetOf<StreakTournamentScoringWidgetModel, GameViewWidget> {
public:
    using ScoringWidgetModel = StreakTournamentScoringWidgetModel;
    using RecievedAs = std::tuple<GameViewWidget>;

    // Beside the card, in world units.
    Engine::Vector2 m_ScoreLayoutOffset{1, 0};
    Engine::Vector3 ScoreLayoutOffset() const { return {m_ScoreLayoutOffset.x, m_ScoreLayoutOffset.y, 0}; }

    // The widget's template: the layer, full screen over the view it is created on.
    static StreakTournamentScoringRenderingWidget* BuildTemplate(Engine::SceneObject& root);

    // Shows score at the card.
    void OnStreakScoreProgressed(Game::CardEntity& target, int score);
    const std::vector<Engine::Handle<StreakTournamentScoringRenderingWidgetScoreRenderer>>& Renderers() const { return m_ScoreRenderers; }

protected:
    void OnWidgetModelProvided(const ScoringWidgetModel&) override {}

private:
    StreakTournamentScoringRenderingWidgetScoreRenderer* Take();

    Engine::Handle<Engine::UI::RectTransform> m_Layer;
    std::vector<Engine::Handle<StreakTournamentScoringRenderingWidgetScoreRenderer>> m_ScoreRenderers;
};

// The quit confirmation's line about the tournament points a quit forfeits.
class StreakTournamentQuitConfirmationProgressLossWidget : public Engine::Component {
public:
    static StreakTournamentQuitConfirmationProgressLossWidget* Build(Engine::UI::RectTransform& parent);
    void SetCount(int count);
    const std::string& Text() const;

private:
    Engine::Handle<Engine::UI::Label> m_CountLabel;
};

} // namespace Velmora::UI
