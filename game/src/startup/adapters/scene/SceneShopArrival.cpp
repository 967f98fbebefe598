/*
 * Hands a newly created monthly card redeem task to the field effect controller whenever arrival
 * tasks are queued.
 */
#include "startup/adapters/scene/SceneShopArrival.h"

#include "base/object/CCMakeShared.h"
#include "hud/task/FieldEffectController.h"
#include "shop/monthly_card/MonthlyCardRedeemTask.h"

namespace jqv {

void SceneShopArrival::queueArrivalTasks()
{
    FieldEffectController::addTask(cc_make_shared(MonthlyCardRedeemTask::create()));
}

} // namespace jqv
