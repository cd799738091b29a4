#include "game/common/Globals.h"

namespace sleuth {

int MUSIC = 1;
int HINTS = 0;

}  // namespace sleuth
