/*
 * Passes the tips port's calls on to the TipsPool singleton; a list that arrives while no pool
 * exists is dropped, so initialization has to come first.
 */
#include "startup/adapters/network/NetworkEntranceTips.h"

#include "entrance/tips/TipsPool.h"

namespace jqv {

bool NetworkEntranceTips::hasTipsPool() const
{
    return TipsPool::getInstance() != nullptr;
}

void NetworkEntranceTips::initializeTipsPool()
{
    TipsPool::initialize();
}

void NetworkEntranceTips::receiveTipsList(const GmClProto::t_WarpTipsMessageArray& tips)
{
    if (TipsPool* pPool = TipsPool::getInstance()) {
        pPool->receiveTipsList(tips);
    }
}

} // namespace jqv
