#pragma once

#include "field_window/emotion/IconViewBase.h"

namespace jqv::emotion {

// A slot not yet released: a placeholder without a button.
class UnreleaseIcon : public IconViewBase {
public:
    static constexpr const char* kLayoutPath = "gui/emotion/emotion_icon_unrelease.lua";

    // Autoreleased.
    static UnreleaseIcon* create();

    using IconViewBase::init;
    bool init(const EmotionInfo& info) override;

private:
    UnreleaseIcon() = default;
    ~UnreleaseIcon() override = default;
};

} // namespace jqv::emotion
