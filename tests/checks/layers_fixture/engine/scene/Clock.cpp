// The core reads a clock: refused.
#include <chrono>
