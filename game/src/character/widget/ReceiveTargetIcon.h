#pragma once

#include "character/widget/WidgetBase.h"
#include "gui/FlashAnimation.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class Resource;

// The mark over the own player while an active enemy targets it, drawn on the side the enemy comes
// from. The animation loads in the background; a start asked for before it has loaded plays it then.
class ReceiveTargetIcon : public WidgetBase {
public:
    static constexpr const char* kFile = "gui/character/efc_acmn_icon/efc_pc_targeting_icon.qxan";
    // Above and to the right, above and to the left.
    static constexpr int kRightSideFlags = kAlignTop | kAlignRight;
    static constexpr int kLeftSideFlags = kAlignTop | kAlignLeft;

    // Null when the animation cannot be asked for.
    static ReceiveTargetIcon* create();

    WidgetType getType() const override { return kWidgetType_ReceiveTargetIcon; }
    // True: to the right, false: to the left, mirrored.
    void changeSide(bool side);
    bool getSide() const { return m_side; }
    void startAnimation();
    bool isPlaying() const;
    void deleteAnimation();
    // Null until loaded.
    gui::FlashAnimation* getAnimation() const { return m_pAnimation.get(); }

protected:
    ReceiveTargetIcon() = default;
    ~ReceiveTargetIcon() override = default;

    bool init() override;

private:
    void onAnimationLoaded(const std::shared_ptr<Resource>& pResource);

    engine::RefPtr<gui::FlashAnimation> m_pAnimation;
    bool m_side = false;
    bool m_startPending = false;
};

} // namespace jqv
