#pragma once

namespace Velmora::Engine {

// The ad SDK's error kinds and completion states, named by the stand-in's own words.
enum class AdsInitializationError { InternalError, InvalidArgument, AdBlockerDetected, Unknown };
enum class AdsLoadError { Initialize, Internal, InvalidArgument, NoFill, Timeout, Unknown };
enum class AdsShowError { NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, InternalError, Unknown };
enum class AdsShowCompletionState { Completed, Skipped, Unknown };

const char* AdsInitializationErrorName(AdsInitializationError error);
const char* AdsLoadErrorName(AdsLoadError error);
const char* AdsShowErrorName(AdsShowError error);
const char* AdsShowCompletionStateName(AdsShowCompletionState state);

} // namespace Velmora::Engine
