// A browser backend file takes the null platform's audio from silent/: refused.
#include "engine/backends/silent/SilentAudio.h"
