// A backend includes from the game: refused.
#include "game/common/Globals.h"
