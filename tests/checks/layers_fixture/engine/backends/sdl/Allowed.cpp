// A backend may include SDL and read a clock, and take what it shares with the null platform
// from shared/.
#include <SDL.h>
#include <chrono>

#include "engine/backends/shared/SilentAudio.h"
