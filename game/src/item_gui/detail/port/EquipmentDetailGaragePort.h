/*
 * Answers the equipment detail window's questions about the garage with fixed defaults: each query
 * logs that the port is not wired and returns false, zero or no item. Only the handler list and
 * the synchronisation do real work: a sync request schedules a callback on the director's
 * scheduler, and that callback reports an error to the registered handlers. The list holds raw
 * pointers, so a handler must remove itself before it is destroyed.
 */
#pragma once

#include "base/port/FeaturePorts.h"
#include "garage/GarageEventHandler.h"
#include "garage/GarageItemID.h"
#include "garage/GarageItemOne.h"

#include "engine/loop/Director.h"
#include "engine/math/Rect.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace jqv {

class ItemOne;

// What the equipment detail window needs of the garage. Until the garage is wired it is never ready,
// holds nothing, and a synchronisation fails in the next frame.
class EquipmentDetailGaragePort {
public:
    static constexpr const char* kName = "EquipmentDetailGaragePort";

    // The deposit list's result: 1 when the items were deposited, 0 otherwise.
    using DepositClosed = std::function<void(int result)>;

    // The scheduled callback captures `this`, so a pending one must be cancelled before the port
    // goes. The check covers a teardown in which the director no longer exists.
    virtual ~EquipmentDetailGaragePort()
    {
        if (engine::Director::hasInstance()) {
            engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
        }
    }

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool isReady() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual void addEventHandler(garage::GarageEventHandler* pHandler)
    {
        FeaturePorts::logNotWired(kName, __func__);
        // A handler added twice is stored once, so it gets one call per error and one removal is
        // enough.
        if (std::find(m_handlers.begin(), m_handlers.end(), pHandler) == m_handlers.end()) {
            m_handlers.push_back(pHandler);
        }
    }
    virtual void removeEventHandler(garage::GarageEventHandler* pHandler)
    {
        FeaturePorts::logNotWired(kName, __func__);
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), pHandler), m_handlers.end());
    }
    virtual void syncItemListWithServer()
    {
        FeaturePorts::logNotWired(kName, __func__);
        // Scheduled, not called directly, so the caller returns before its handlers hear of the
        // error. Passing `this` as target lets the destructor cancel it.
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [this](float) {
                // Handlers may add or remove entries while they are called, which would invalidate
                // iterators into the member; the loop therefore runs over a copy.
                const std::vector<garage::GarageEventHandler*> handlers = m_handlers;
                for (garage::GarageEventHandler* pHandler : handlers) {
                    // A handler removed earlier in this pass may already be destroyed. If A's
                    // callback removes B, B is still in the copy but is skipped here.
                    if (std::find(m_handlers.begin(), m_handlers.end(), pHandler) != m_handlers.end()) {
                        pHandler->onGarageSyncError();
                    }
                }
            },
            this, 0.0F, "EquipmentDetailGaragePort.syncError");
    }
    virtual std::optional<garage::GarageItemOne> getItemByID(const garage::GarageItemID& /*id*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::nullopt;
    }
    virtual unsigned int getSameItemCapacity() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual unsigned int getUniqueItemCapacity() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual unsigned int getUniqueItemCount() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The confirmation list of the items to deposit, in the rectangle; `closed` runs when it closes.
    virtual void openDepositSelectedItemListWindow(const engine::Rect& /*rect*/,
                                                   const std::vector<std::shared_ptr<ItemOne>>& /*items*/,
                                                   const DepositClosed& /*closed*/)
    {
        // `closed` is not called here, so a caller must not depend on getting a result.
        FeaturePorts::logNotWired(kName, __func__);
    }

protected:
    const std::vector<garage::GarageEventHandler*>& handlers() const { return m_handlers; }

private:
    std::vector<garage::GarageEventHandler*> m_handlers;
};

} // namespace jqv
