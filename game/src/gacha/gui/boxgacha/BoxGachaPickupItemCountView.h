#pragma once

#include "gui/Component.h"

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Group;
} // namespace gui

// The remaining and total copies of one pickup prize, grey once none remain.
class BoxGachaPickupItemCountView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/box_gacha_pickup_item_count.lua";

    static BoxGachaPickupItemCountView* create(int remain, int max);

    using gui::Component::init;
    bool init(int remain, int max);
    void setCount(int remain, int max);
    gui::Component* getLayout() const { return m_pLayout; }

protected:
    BoxGachaPickupItemCountView() = default;
    ~BoxGachaPickupItemCountView() override = default;

private:
    gui::Component* m_pLayout = nullptr;
    gui::BMFontLabelNumber* m_pLabelRemain = nullptr;
    gui::BMFontLabelNumber* m_pLabelMax = nullptr;
    gui::Group* m_pGroupCountInfo = nullptr;
};

} // namespace jqv
