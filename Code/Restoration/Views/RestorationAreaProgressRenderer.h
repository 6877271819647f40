#pragma once
#include "Code/UI/Elements/RoundedProgressFill.h"
#include "Code/Restoration/RestorationArea.h"
#include "Engine/Core/Component.h"

namespace Velmora::Engine::UI {
class Image;
class Label;
class RectTransform;
}

namespace Velmora::UI {

class RestorationAreaRewardEntry;

// The task log's area progress: "done/total", a filled bar and the area's reward gift.
class RestorationAreaProgressRenderer : public Engine::Component {
public:
    Restoration::RestorationAreaPtr m_Current;
    int m_TasksCompleted = 0;
    Elements::RoundedProgressFill* m_ProgressFill = nullptr;
    Engine::UI::Label* m_ProgressLabel = nullptr;
    RestorationAreaRewardEntry* m_RewardEntry = nullptr;
    Engine::UI::Image* m_RewardIcon = nullptr;

    const Restoration::RestorationAreaPtr& AreaTarget() const { return m_Current; }
    void SetAreaTarget(Restoration::RestorationAreaPtr area);
    int TasksCompleted() const { return m_TasksCompleted; }
    void SetTasksCompleted(int count);
    int TaskCount() const;
    Engine::UI::Image* RewardIcon() const { return m_RewardIcon; }
    // Opening the area list belongs to the area list screen, which is not part of the game yet.
    // Opens the area list, unless one is open already.
    void UIEvent_OnPressed();

    // The bar as the task log's template builds it.
    static RestorationAreaProgressRenderer* Build(Engine::UI::RectTransform* parent);

protected:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Velmora::UI
