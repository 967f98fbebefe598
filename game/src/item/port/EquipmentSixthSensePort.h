#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"
#include "item/port/ItemListSixthSensePort.h"
#include "item/status/BasicStatus.h"
#include "item/status/SixthSenseJobAbilityStatusEnhancement.h"
#include "network/port/FeaturePorts.h"

#include "engine/loop/Director.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jqv::sixth_sense {
class Workbench;
}

namespace jqv {

class WorkingItemInventory;

// What the equipment screens read of the sixth sense, which builds on the item model: the workbench's
// list and equipped panel, the player's item sets and the confirmation window of sixth-sense levels.
// Until it is wired a workbench is disabled and holds no list, the equipped panel is an empty
// component, the sets answer in the next frame with status 1 and none, and the window logs and calls
// back in the next frame. Without it the equipment select screen has no workbench, so its sixth-sense
// steps pass, and the group page reports a selection in the next frame.
class EquipmentSixthSensePort {
public:
    static constexpr const char* kName = "EquipmentSixthSensePort";

    // One entry of a workbench's list as the status reads it.
    struct Entry {
        common::gmcl::SixthSenseJobAbilityStatusEnhancement enhancement;
        // The entry is the workbench's equipped sixth sense.
        bool equipped = false;
        // The status of the entry's item, when it has one.
        std::optional<common::gmcl::BasicStatus> itemStatus;
    };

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

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The workbench of the equip region (0 normal, 1 PvP) over the inventory, with the sixth sense
    // equipped there; null without the sixth sense.
    virtual std::shared_ptr<sixth_sense::Workbench>
    createWorkbench(const std::shared_ptr<WorkingItemInventory>& /*pInventory*/, int /*region*/,
                    bool /*enabled*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // The id equipped in the region; 0 for none.
    virtual std::uint32_t getEquippedSixthSense(int /*region*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The id the workbench has selected; 0 for none.
    virtual std::uint32_t getSelectedSixthSense(const sixth_sense::Workbench& /*workbench*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The music that played when the workbench was made: the screens play it again on leaving.
    virtual MultiID getWorkbenchMusic(const sixth_sense::Workbench& /*workbench*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return MultiID();
    }
    virtual void setItemInventory(sixth_sense::Workbench& /*workbench*/,
                                  const std::shared_ptr<WorkingItemInventory>& /*pInventory*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Calls `changed` whenever the workbench reports a change, until the returned connection goes.
    virtual std::shared_ptr<void>
    connectWorkbenchChanged(const std::shared_ptr<sixth_sense::Workbench>& /*pWorkbench*/,
                            const std::function<void()>& /*changed*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // Equips the workbench's selected sixth sense in its region; `done` gets true on success.
    // false when nothing was sent.
    virtual bool requestChangeEquipped(const std::shared_ptr<sixth_sense::Workbench>& /*pWorkbench*/,
                                       const std::function<void(bool success)>& /*done*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The group selection over the workbench; `selected` runs when a selection is made.
    virtual void openSelectGroupPage(const engine::Rect& /*rect*/,
                                     const std::shared_ptr<sixth_sense::Workbench>& /*pWorkbench*/,
                                     const std::function<void()>& selected)
    {
        FeaturePorts::logNotWired(kName, __func__);
        nextFrame([selected] {
            if (selected) {
                selected();
            }
        });
    }
    // The detail of the workbench's selected entry; `closed` gets whether it changed anything. false
    // when there is no such entry.
    virtual bool openItemDetail(const std::shared_ptr<sixth_sense::Workbench>& /*pWorkbench*/,
                                const std::function<void(bool changed)>& /*closed*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Closes the group and item pages when they are open.
    virtual void closeWindows() { FeaturePorts::logNotWired(kName, __func__); }
    // Asks for the sources of the ids the cache lacks; `done` runs when they arrived or failed. false,
    // with nothing asked, when every source is cached.
    virtual bool requestMissingSources(const std::vector<std::uint32_t>& /*ids*/,
                                       const std::function<void()>& /*done*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // true when the workbench's sixth senses count for the status, false otherwise.
    virtual bool isEnabled(const sixth_sense::Workbench& /*workbench*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The workbench's list in list order; empty while it holds none.
    virtual std::vector<Entry> listEntries(const sixth_sense::Workbench& /*workbench*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // Rereads the sixth-sense items held in the working weapon box.
    virtual void visitItemInventory(sixth_sense::Workbench& /*workbench*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The panel of the equipped sixth sense, autoreleased; null when it cannot be built.
    virtual gui::Component* createEquippedItemLayout()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return gui::Component::create();
    }
    // Shows the workbench's equipped sixth sense on a panel of `createEquippedItemLayout`.
    virtual void showEquipped(gui::Component& /*layout*/,
                              const std::shared_ptr<sixth_sense::Workbench>& /*pWorkbench*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }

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
        FeaturePorts::logNotWired(kName, __func__);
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
