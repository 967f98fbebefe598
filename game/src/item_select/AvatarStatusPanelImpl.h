#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace jqv {
class StatusWindow;
namespace gui {
class Component;
}

// The status window's panel beside the avatar: job, the main values, overall power, PvP battle point
// and element, in an ordinary and a PvP layout; shown in content mode 0.
class AvatarStatusPanelImpl : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_avatar_status.lua";
    static constexpr const char* kPvPLayoutFile = "gui/Equipment/equipment_avatar_pvp_status.lua";

    // Autoreleased; null when a layout does not load.
    static AvatarStatusPanelImpl* create();

    void refresh(const StatusWindow& window);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getPvPRoot() const { return m_pPvPRoot.get(); }
    // The layout last shown; none before the first refresh in content mode 0.
    gui::Component* getCurrent() const { return m_pCurrent.get(); }

protected:
    AvatarStatusPanelImpl();
    ~AvatarStatusPanelImpl() override;

private:
    bool init();
    void fill(const StatusWindow& window);

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Component> m_pPvPRoot;
    engine::RefPtr<gui::Component> m_pCurrent;
};

} // namespace jqv
