#pragma once

#include "field_window/emotion/EmotionInfo.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Button;
}

namespace jqv::emotion {

class IconViewBase;

// One slot of the emote grid, showing the released or the unreleased view as the slot is.
class EmotionIcon : public gui::Component {
public:
    // Holds the icon's current view.
    struct IconViewImpl {
        engine::RefPtr<IconViewBase> pView;
    };

    // Autoreleased; null when the slot cannot be shown.
    static EmotionIcon* create(const EmotionInfo& info);

    using gui::Component::init;
    bool init(const EmotionInfo& info);
    int getEmotionIndex() const { return m_index; }
    // Null for an unreleased slot.
    gui::Button* getIconButton() const;

private:
    EmotionIcon() = default;
    ~EmotionIcon() override = default;

    int m_index = -1;
    std::shared_ptr<IconViewImpl> m_pImpl;
};

} // namespace jqv::emotion
