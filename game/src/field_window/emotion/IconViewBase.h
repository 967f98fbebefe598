#pragma once

#include "field_window/emotion/EmotionInfo.h"
#include "gui/Component.h"

namespace jqv::gui {
class Button;
}

namespace jqv::emotion {

// One look of an emote slot; each view accepts only the slots it is made for.
class IconViewBase : public gui::Component {
public:
    using gui::Component::init;
    // False when the view does not show such a slot or its layout is missing.
    virtual bool init(const EmotionInfo& info) = 0;
    virtual gui::Button* getButton() const { return nullptr; }

protected:
    IconViewBase() = default;
    ~IconViewBase() override = default;

    // Builds the layout once per view and takes its size; null when it is missing.
    gui::Component* loadLayoutOnce(const char* path, const char* what);

    gui::Component* m_pRoot = nullptr;
};

} // namespace jqv::emotion
