#pragma once

#include "item/port/ItemListSixthSensePort.h"
#include "system/port/FeaturePorts.h"

#include "engine/loop/Director.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

// What the equipment list and the sell confirmation need of the sixth sense: the player's item sets
// and the confirmation window of sixth-sense levels. Until the sixth sense is wired the sets answer in
// the next frame with status 1 and none, and the window logs and calls back in the next frame.
class EquipmentSixthSensePort {
public:
    static constexpr const char* kName = "EquipmentSixthSensePort";

    using ItemSet = ItemListSixthSensePort::ItemSet;
    using ItemSets = std::vector<std::shared_ptr<ItemSet>>;
    // 0 when the sets were received; the sets are those known, whatever the status.
    using ItemSetsCallback = std::function<void(int status, const ItemSets& sets)>;
    // (sixth-sense id, level) pairs.
    using Levels = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    using ConfirmClosed = std::function<void(std::uint32_t result)>;

    virtual ~EquipmentSixthSensePort()
    {
        if (engine::Director::hasInstance()) {
            engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
        }
    }

    virtual bool isAvailable() const { return false; }
    virtual void requestItemSets(const ItemSetsCallback& callback)
    {
        FeaturePorts::logNotWired(kName, __func__);
        nextFrame([callback] {
            if (callback) {
                callback(1, {});
            }
        });
    }
    // The sixth senses at the given levels in a pop-up in the rectangle; `closed` runs when it closes.
    virtual void openConfirmItemWindow(const engine::Rect& /*rect*/, const Levels& /*items*/,
                                       const ConfirmClosed& closed)
    {
        FeaturePorts::logNotWired(kName, __func__);
        nextFrame([closed] {
            if (closed) {
                closed(0);
            }
        });
    }

    // Closes the confirmation window when it is open.
    virtual void closeConfirmItemWindow() { FeaturePorts::logNotWired(kName, __func__); }
    // Calls `changed` whenever the player's item sets change, until the returned connection goes.
    // Without the sixth sense they never change: no connection.
    virtual std::shared_ptr<void> connectItemSetsChanged(const std::function<void()>& /*changed*/)
    {
        return {};
    }

protected:
    void nextFrame(std::function<void()> run)
    {
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [run = std::move(run)](float) { run(); }, this, 0.0F,
            std::string(kName) + "." + std::to_string(++m_scheduled));
    }

private:
    unsigned int m_scheduled = 0;
};

} // namespace jqv
