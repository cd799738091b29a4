// The settings column at the right edge and its popups.

#include "game/case/CaseScene.h"

namespace sleuth {

void CaseScene::settings_Action(engine::MenuItemImage* item) { (void)item; }

}  // namespace sleuth
