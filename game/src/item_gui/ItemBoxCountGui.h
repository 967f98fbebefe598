#pragma once

#include <cstdint>
#include <memory>

namespace jqv::gui {
class Component;
class Label;
} // namespace jqv::gui

namespace jqv {

// The item count against the capacity as "count / capacity", in red when over capacity.
class ItemBoxCountGui {
public:
    struct Model {
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
    };

    virtual ~ItemBoxCountGui() = default;

    void resetComponent(const std::shared_ptr<gui::Component>& pComponent,
                        const std::shared_ptr<gui::Label>& pLabel);
    void resetModel(const std::shared_ptr<Model>& pModel);
    void refresh();
    // Lays the component's parent out again when it is a group.
    void afterRefresh();

private:
    std::shared_ptr<gui::Component> m_pComponent;
    std::shared_ptr<gui::Label> m_pLabel;
    std::shared_ptr<Model> m_pModel;
};

} // namespace jqv
