#pragma once

#include "network/port/FeaturePorts.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include <string>

namespace jqv::sns {

// The back HUD's switch of its invitation reward notification (built above this window). The value
// lives in local storage, so without the back HUD it is still read and stored there; only the HUD's
// notify icon is then not updated.
class ReceiptNotifyPort {
public:
    static constexpr const char* kName = "ReceiptNotifyPort";
    static constexpr const char* kKey = "receipt_notify";

    virtual ~ReceiptNotifyPort() = default;

    // "1" or no value: enabled. Real on this desktop: the value is read from local storage.
    virtual bool loadReceiptNotifyEnabled()
    {
        std::string value;
        return !LocalStorageUserAccessor::get(kAccountReceiptNotify, {kKey}, value) || value == "1";
    }
    // Stores "1" or "0" and updates the HUD's reward icon.
    virtual void saveReceiptNotifyEnabled(bool enabled)
    {
        LocalStorageUserAccessor::set(kAccountReceiptNotify, {kKey}, std::string(enabled ? "1" : "0"));
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv::sns
