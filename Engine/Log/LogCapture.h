#pragma once

namespace Velmora::Engine {

// Whether the log keeps what it writes for Log::Captured (on from the start, for tests that read it back).
// A program that never reads it turns it off: the capture would otherwise keep up to its limit of lines,
// growing with every screen and level of a long run.
void SetLogCapture(bool keep);

} // namespace Velmora::Engine
