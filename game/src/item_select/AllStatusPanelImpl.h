#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace jqv {
class StatusWindow;
namespace gui {
class Component;
}

// The status window's panel of every status value of the character, shown in content mode 1.
class AllStatusPanelImpl : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_parameter_status.lua";

    // Autoreleased; null when the layout does not load.
    static AllStatusPanelImpl* create();

    void refresh(const StatusWindow& window);

    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    AllStatusPanelImpl();
    ~AllStatusPanelImpl() override;

private:
    bool init();

    engine::RefPtr<gui::Component> m_pRoot;
};

} // namespace jqv
