#pragma once

#include "gui/Window.h"

namespace jqv {

// An item's EP cost: the EP picture and the number beside it, kept centred where it stands.
class ItemEPCostInfo : public gui::Window {
public:
    static constexpr const char* kImagePath = "gui/Battle/bat_ep_font01.png";
    static constexpr const char* kFontPath = "gui/Battle/ep_01/ep_01.bss";
    static constexpr int kImageTag = 98;
    static constexpr int kNumberTag = 99;
    static constexpr float kImageGap = 5.0f;

    static ItemEPCostInfo* create(int cost);

    virtual bool init(int cost);
    // Lays out again only when the cost changes.
    void setEPCost(int cost);
    int getEPCost() const { return m_cost; }
    int getLayoutCount() const { return m_layouts; }
    void updateTransform();

protected:
    ItemEPCostInfo() = default;
    ~ItemEPCostInfo() override = default;

private:
    using gui::Window::init;

    int m_cost = -1;
    int m_layouts = 0;
};

} // namespace jqv
