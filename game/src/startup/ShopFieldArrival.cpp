#include "startup/ShopFieldArrival.h"

#include "hud/task/FieldEffectController.h"
#include "shop/monthly_card/MonthlyCardRedeemTask.h"
#include "base/object/CCMakeShared.h"

namespace jqv {

void ShopFieldArrival::queueArrivalTasks()
{
    FieldEffectController::addTask(cc_make_shared(MonthlyCardRedeemTask::create()));
}

} // namespace jqv
