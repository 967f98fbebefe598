#pragma once

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>

namespace jqv::gui {
class Component;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

// The experience of a job towards its next level: a bar and the experience still needed, drawn
// from its own layout into a parent component. It draws only on `refresh`.
class EquipmentExpGauge {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_exp_gauge.lua";

    // Empty when the parent is missing or the layout cannot be built.
    static std::shared_ptr<EquipmentExpGauge> create(const std::shared_ptr<gui::Component>& pParent);

    virtual ~EquipmentExpGauge();

    bool init(const std::shared_ptr<gui::Component>& pParent);
    void updateStatus(std::uint32_t exp, std::uint32_t next);
    std::uint32_t getExpRemain() const;
    float getExpRate() const;
    void refresh();

    gui::Image* getBar() const { return m_pBar.get(); }
    gui::Label* getRemainValue() const { return m_pRemainValue.get(); }

private:
    std::shared_ptr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pView;
    engine::RefPtr<gui::Image> m_pBar;
    engine::RefPtr<gui::Label> m_pRemainValue;
    std::uint32_t m_exp = 0;
    std::uint32_t m_next = 0;
};

} // namespace jqv
