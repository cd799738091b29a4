#pragma once

// The memory store moved to the store's own room; this name still works for a while.
#include "engine/store/MemoryStore.h"
