#pragma once

#include "item/SkillOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {
class EquipmentSkillList;
class StatusWindow;
namespace gui {
class Component;
}

// A status window page listing skills of the equipped weapon and protector.
class SkillListImpl : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_skill_list.lua";
    static constexpr unsigned kRows = 10;

    virtual bool init(const char* pLayoutPath);
    // Shows the window's skills of this list's kind; the base shows nothing new.
    virtual void refresh(const StatusWindow& window);
    virtual void refresh(const std::vector<SkillOne>& skills);

    void setDetailCallback(std::function<void()> callback);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    const std::shared_ptr<EquipmentSkillList>& getSkillList() const { return m_pSkillList; }

protected:
    SkillListImpl();
    ~SkillListImpl() override;

private:
    engine::RefPtr<gui::Component> m_pRoot;
    std::shared_ptr<EquipmentSkillList> m_pSkillList;
};

} // namespace jqv
