#pragma once

#include "gui/Component.h"

namespace jqv {

namespace gui {
class BMFontLabelNumber;
}

namespace battlePvP {

// A large number that drops out upwards and is replaced by the next one rising into its place.
class PvPCountDownLabel : public gui::Component {
public:
    static constexpr const char* kFontPath = "gui/Battle/start_count_number00/start_count_number.bss";
    static constexpr int kDigitGap = -20;
    static constexpr int kShownTag = 10;
    static constexpr int kSpareTag = 11;

    static PvPCountDownLabel* create();

    // Only a change starts the animation.
    void setNumber(int number);
    int getNumber() const { return m_number; }
    // Also the anchor of both numbers.
    void setAnchorPoint(const engine::Vec2& point) override;
    // Null when the font could not be loaded.
    gui::BMFontLabelNumber* getShown() const;

protected:
    PvPCountDownLabel() = default;
    ~PvPCountDownLabel() override = default;

    bool init() override;

private:
    int m_number = 0;
};

} // namespace battlePvP
} // namespace jqv
