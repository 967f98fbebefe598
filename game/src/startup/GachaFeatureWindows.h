#pragma once

#include "startup/CommunityFeatureWindows.h"

namespace jqv {

// The front HUD's opener of the gacha list, beside the community and quest windows.
class GachaFeatureWindows : public CommunityFeatureWindows {
public:
    bool createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument) override;
    bool closeWindow(FeatureWindow window) override;
    bool isStacked(FeatureWindow window) const override;
};

} // namespace jqv
