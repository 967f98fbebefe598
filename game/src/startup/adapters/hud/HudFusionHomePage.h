#pragma once

#include "startup/adapters/hud/HudCommunityHomePage.h"

namespace jqv {

// The home page's features: the character detail view, the sixth sense's share of the own status,
// and the fusion result still held by the server, shown and written back at each entry.
class HudFusionHomePage : public HudCommunityHomePage {
public:
    void writeBackPendingFusionResult() override;
};

} // namespace jqv
