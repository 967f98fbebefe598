#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/t_ScriptUID.h"
#include "protocol/login_social_field/t_Ctrls.h"

namespace jqv {

// A window the server opens for a script.
class WindowOpen : public NetworkObject {
public:
    // Autoreleased.
    static WindowOpen* create() { return engine::finishCreate(new WindowOpen(), true); }

    GmClProto::t_ScriptUID suid;
    int wid{};
    GmClProto::t_Ctrls arrCtrl;

private:
    WindowOpen() = default;
    ~WindowOpen() override = default;
};

} // namespace jqv
