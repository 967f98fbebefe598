/*
 * Queues a newly created monthly card redeem task on the field effect controller when arrival
 * tasks are requested.
 */
#include "startup/ShopFieldArrival.h"

#include "base/object/CCMakeShared.h"
#include "hud/task/FieldEffectController.h"
#include "shop/monthly_card/MonthlyCardRedeemTask.h"

namespace jqv {

void ShopFieldArrival::queueArrivalTasks()
{
    FieldEffectController::addTask(cc_make_shared(MonthlyCardRedeemTask::create()));
}

} // namespace jqv
