#include "Code/App/DataSetup.h"

#include "Code/App/EngineAudioOutput.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/DateTimeProvider.h"

namespace Velmora {

void RegisterDataServices() {
    Data::DataClock::SetSource([] { return Data::DateTimeProvider::Now(); });
    Audio::AudioOutput::SetCurrent(std::make_shared<EngineAudioOutput>());
}

} // namespace Velmora
