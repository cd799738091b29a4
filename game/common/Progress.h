#pragma once

// Which cases are open, kept in the persistent store under "Level_Completed1" ..
// "Level_Completed10" (1 = unlocked; absent reads 0 = locked). Only 1 is ever written, and
// every write is flushed at once.

#include <string>

namespace sleuth {

constexpr int kCaseCount = 10;

// "Level_Completed<number>", the number in decimal without leading zeros.
std::string progressKey(int caseNumber);
// Writes 1 under the case's key and flushes.
void storeUnlocked(int caseNumber);
// The stored value of the case's key: exactly 1 means unlocked, anything else locked.
int storedProgress(int caseNumber);

}  // namespace sleuth
