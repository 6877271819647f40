#pragma once

namespace Velmora {

// Registers the restoration's screens (task log, explanation) and the task log's side of the restoration
// logic (which also puts the task-log button on every hub). Once, at program start
// (from RegisterGameScenes).
void RegisterRestoration();

} // namespace Velmora
