#pragma once

#include "field_window/emotion/IconViewBase.h"

namespace jqv::emotion {

// A released slot: its icon and name on a button.
class ReleasedIcon : public IconViewBase {
public:
    static constexpr const char* kLayoutPath = "gui/emotion/emotion_icon.lua";

    // Autoreleased.
    static ReleasedIcon* create();

    using IconViewBase::init;
    bool init(const EmotionInfo& info) override;
    gui::Button* getButton() const override { return m_pButton; }

private:
    ReleasedIcon() = default;
    ~ReleasedIcon() override = default;

    static void setupFace(gui::Component* pFace, const EmotionInfo& info);

    gui::Button* m_pButton = nullptr;
};

} // namespace jqv::emotion
