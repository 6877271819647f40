#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

// A small notice over every screen while the preferences store cannot save (a full disk, a read-only
// store or data folder): the game plays on and the store keeps retrying; the notice goes once a retry
// got through. It takes no input.
class SavingFailedNotice : public Engine::Component {
public:
    static constexpr const char* TEXT = "Progress cannot be saved right now";
    // The notice on a canvas of its own, above the views and curtains.
    static SavingFailedNotice* Build();
    bool Shown() const;

protected:
    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    Engine::Handle<Engine::SceneObject> m_Panel;
};

} // namespace Velmora::UI
