/*
 * A notice stored when the login bonus message arrives; as it is empty, the walk passes it.
 */
#pragma once

#include "hud/activity/NoticeActivity.h"

namespace jqv::activity {

class LoginBonus : public NoticeActivity {
public:
    LoginBonus() : NoticeActivity("Login bonus") {}
    Type type() const override { return kType_LoginBonus; }
};

} // namespace jqv::activity
