#pragma once

// The store's text moved to the store's own room; this name still works for a while.
#include "engine/store/StoreText.h"
