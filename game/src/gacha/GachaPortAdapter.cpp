/*
 * Passes gacha answers from the network to the GachaRpcOperation singleton, and drops them while
 * that singleton does not exist.
 */
#include "gacha/GachaPortAdapter.h"

#include "gacha/GachaRpcOperation.h"

namespace jqv {

void GachaPortAdapter::receiveGachaLotResult(Gacha2LotResult_Response* pResult)
{
    if (GachaRpcOperation* pOperation = GachaRpcOperation::getInstance()) {
        pOperation->receiveGachaLotResult(pResult);
    }
}

void GachaPortAdapter::receiveBoxGachaItemList(BoxGachaItemList_Response* pAnswer)
{
    if (GachaRpcOperation* pOperation = GachaRpcOperation::getInstance()) {
        pOperation->receiveBoxGachaItemList(pAnswer);
    }
}

} // namespace jqv
