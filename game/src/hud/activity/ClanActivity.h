/*
 * A notice with a fixed text under its own kind, which begin() does not queue.
 */
#pragma once

#include "hud/activity/NoticeActivity.h"

namespace jqv::activity {

class ClanActivity : public NoticeActivity {
public:
    ClanActivity() : NoticeActivity("Clan activity") {}
    Type type() const override { return kType_ClanActivity; }
};

} // namespace jqv::activity
