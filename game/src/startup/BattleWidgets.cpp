#include "startup/BattleWidgets.h"

#include "battle/BattleGraphicsSetting.h"

namespace jqv {

void BattleWidgets::setBattleGraphicsLevel(int level)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(level);
}

} // namespace jqv
