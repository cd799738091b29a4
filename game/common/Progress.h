#pragma once

// Which cases are open, kept in the persistent store under the cases' progress keys
// (game/content/ProgressKeys.h). Only 1 is ever written, and every write is flushed at once.

#include "game/content/CaseContent.h"
#include "game/content/ProgressKeys.h"

namespace sleuth {

// Writes 1 under the case's key and flushes.
void storeUnlocked(int caseNumber);
// The stored value of the case's key: exactly 1 means unlocked, anything else locked.
int storedProgress(int caseNumber);

}  // namespace sleuth
