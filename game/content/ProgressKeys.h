#pragma once

// The keys under which the store keeps which cases are open: "Level_Completed1" up to one a
// case (1 = unlocked; absent reads 0 = locked). The stored game has always used these names.

#include <string>

namespace sleuth {

// "Level_Completed<number>", the number in decimal without leading zeros.
inline std::string progressKey(int caseNumber) { return "Level_Completed" + std::to_string(caseNumber); }

}  // namespace sleuth
