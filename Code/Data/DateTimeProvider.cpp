#include "Code/Data/DateTimeProvider.h"

#include "Code/Build/BuildSettings.h"
#include "Engine/Platform/Clock.h"

namespace Velmora::Data {
namespace {
Engine::TimeSpan g_TimeAddition; // never saved: zero at process start
} // namespace

Engine::DateTime DateTimeProvider::Now() {
    const Engine::ClockReading reading = Engine::Clock::Now();
    Engine::DateTime::SetLocalOffsetSeconds(reading.localOffsetSeconds);
    Engine::DateTime now = Engine::DateTime::FromUnixSeconds(reading.unixSeconds, reading.localOffsetSeconds);
    // Only an offset asks the build settings, so the clock reads before they are loaded (and in tools).
    if (g_TimeAddition != Engine::TimeSpan() && Build::BuildSettings::IsCheatEnabled()) now += g_TimeAddition;
    return now;
}

Engine::DateTime DateTimeProvider::Today() { return Now().Date(); }
Engine::DayOfWeek DateTimeProvider::DayOfWeek() { return Now().DayOfWeek(); }
void DateTimeProvider::Add(Engine::TimeSpan span) { g_TimeAddition += span; }
Engine::TimeSpan DateTimeProvider::TimeAddition() { return g_TimeAddition; }
void DateTimeProvider::ResetForTests() { g_TimeAddition = Engine::TimeSpan(); }

} // namespace Velmora::Data
