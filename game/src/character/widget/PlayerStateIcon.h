#pragma once

#include "character/widget/WidgetBase.h"
#include "gui/Image.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// The icon beside a player's name for the first of its states that the state icon settings name.
class PlayerStateIcon : public WidgetBase {
public:
    static PlayerStateIcon* create();

    WidgetType getType() const override { return kWidgetType_PlayerStateIcon; }
    // The image of the first enabled setting, in ascending priority, whose state bit is set; empty
    // when none is.
    void setPlayerState(unsigned int stateBits);
    gui::Image* getImage() const { return m_pImage.get(); }

protected:
    PlayerStateIcon() = default;
    ~PlayerStateIcon() override = default;

    bool init() override;

private:
    engine::RefPtr<gui::Image> m_pImage;
};

} // namespace jqv
