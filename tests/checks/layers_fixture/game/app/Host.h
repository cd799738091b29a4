// The game includes a backend: refused.
#include "engine/backends/recording/RecordingPlatform.h"
