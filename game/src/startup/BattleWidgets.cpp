#include "startup/BattleWidgets.h"

#include "battle/BattleGraphicsSetting.h"
#include "battle/ui/EPStatusBar.h"

namespace jqv {

EPStatusBarPart* BattleWidgets::createEPStatusBar()
{
    return EPStatusBar::create();
}

void BattleWidgets::setBattleGraphicsLevel(int level)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(level);
}

} // namespace jqv
