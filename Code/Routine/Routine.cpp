/*
 * Ends a routine, setting the shared flag first so that listeners already see it completed.
 */
#include "Code/Routine/Routine.h"

namespace Velmora {

void Routine::FinaliseRoutine() {
    *m_Completed = true;
    if (!OnRoutineComplete.Empty()) OnRoutineComplete.Raise();
    if (DestroyOnCompletion()) Engine::SceneObject::Destroy(&Owner());
}

} // namespace Velmora
