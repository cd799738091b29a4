// A backend may include SDL and read a clock.
#include <SDL.h>
#include <chrono>
