/*
 * Installs the engine-backed sound output as the game's current one.
 */
#include "Code/App/DataSetup.h"

#include "Code/App/EngineAudioOutput.h"

namespace Velmora {

void RegisterDataServices() {
    Audio::AudioOutput::SetCurrent(std::make_shared<EngineAudioOutput>());
}

} // namespace Velmora
