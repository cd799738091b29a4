#pragma once

// The shared session library may not reach the browser.
#include <emscripten.h>
