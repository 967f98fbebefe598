#pragma once

#include "gui/Component.h"

#include <memory>

namespace jqv {

class FlashPlayer;
class Resource;

// The breaking animation over the limit timer when the server shortens a stay; it plays once and
// then takes itself away.
class LimitTimerBreak : public gui::Component {
public:
    static constexpr const char* kAnimationPath = "gui/HUD/effect/field_time02_brake.qxan";
    static constexpr int kPlayerTag = 99;

    static LimitTimerBreak* create();

    bool init() override;
    void onLoadResourceCallback(const std::shared_ptr<Resource>& pResource);
    void onRepeatCallback(engine::Ref* pPlayer);

protected:
    LimitTimerBreak() = default;
    ~LimitTimerBreak() override;
};

} // namespace jqv
