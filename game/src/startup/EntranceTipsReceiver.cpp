/*
 * Lets the entrance ask for the tips pool, create it and fill it.
 */
#include "startup/EntranceTipsReceiver.h"

#include "entrance/tips/TipsPool.h"

namespace jqv {

bool EntranceTipsReceiver::hasTipsPool() const
{
    return TipsPool::getInstance() != nullptr;
}

void EntranceTipsReceiver::initializeTipsPool()
{
    TipsPool::initialize();
}

void EntranceTipsReceiver::receiveTipsList(const GmClProto::t_WarpTipsMessageArray& tips)
{
    // A list that arrives before the pool exists is dropped.
    if (TipsPool* pPool = TipsPool::getInstance()) {
        pPool->receiveTipsList(tips);
    }
}

} // namespace jqv
