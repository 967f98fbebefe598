#pragma once

#include "base/port/FeaturePorts.h"

#include <functional>
#include <memory>

namespace jqv {

class ItemOne;
class LotCore_Response;

// What the equipment detail window needs of the fusion screens: whether they exist, the option
// attach flow and the close of its window. Until fusion is wired nothing is sent and no window opens.
class EquipmentDetailFusionPort {
public:
    static constexpr const char* kName = "EquipmentDetailFusionPort";

    virtual ~EquipmentDetailFusionPort() = default;

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Sends the option attach for the item; the answer reaches `onResponse`, `onEnd` runs when its
    // result window closes. false when nothing was sent.
    virtual bool requestOptionAttach(const std::shared_ptr<ItemOne>& /*pItem*/,
                                     const std::function<void(LotCore_Response*)>& /*onResponse*/,
                                     const std::function<void()>& /*onEnd*/, bool /*needsFooterMenu*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Queues the close of the option attach window; there is none until fusion is wired.
    virtual void closeExtendAttach() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
