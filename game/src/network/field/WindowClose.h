#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/t_ScriptUID.h"

namespace jqv {

// A script window the server closes.
class WindowClose : public NetworkObject {
public:
    // Autoreleased.
    static WindowClose* create() { return engine::finishCreate(new WindowClose(), true); }

    GmClProto::t_ScriptUID suid;

private:
    WindowClose() = default;
    ~WindowClose() override = default;
};

} // namespace jqv
