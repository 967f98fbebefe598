#pragma once

#include "network/NetworkObject.h"

#include "protocol/common/ObjectUID.h"
#include "protocol/login_social_field/t_arrLevelModifyExtendEffectID.h"

#include <string>

namespace jqv {

// One level change the server announced for a character, stamped with its receive time.
class CharLevelModify : public NetworkObject {
public:
    // Autoreleased.
    static CharLevelModify* create() { return engine::finishCreate(new CharLevelModify(), true); }

    GmClProto::ObjectUID ouid;
    std::string strName;
    int iBefore{};
    int iAfter{};
    GmClProto::t_arrLevelModifyExtendEffectID extendEffects;

private:
    CharLevelModify() = default;
    ~CharLevelModify() override = default;
};

} // namespace jqv
