#pragma once

#include "item/EquipmentBuilderDataSet.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>

namespace jqv {
class EquipmentJobAbilityList;
class JobMainPanel;
namespace gui {
class Button;
class Component;
class ScrollArea;
} // namespace gui

// The equipment select screen's page of the edited job: the job panel, the job's abilities and the
// buttons that change the job and show the abilities, which the select screen handles.
class SelectJobPage : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_select_job.lua";
    static constexpr float kReservedHeight = 680.0f;
    static constexpr unsigned kAbilityRows = 10;
    // While it stands the job cannot be changed.
    static constexpr unsigned kJobChangeLockedFlag = 92;

    // Autoreleased; null when a part is missing.
    static SelectJobPage* create(gui::Component* pParent, const engine::Size& size,
                                 const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);

    void refresh();
    gui::Button* getChangeJobButton() const;
    gui::Button* getShowJobAbilityButton() const { return m_pShowJobAbilityButton; }
    void setTouchEnabled(bool enabled);
    void onSelectJobAbiltyDetail();

    gui::Component* getRoot() const { return m_pRoot.get(); }
    const std::shared_ptr<JobMainPanel>& getMainPanel() const { return m_pMainPanel; }
    const std::shared_ptr<EquipmentJobAbilityList>& getAbilityList() const { return m_pAbilityList; }
    void setDataSet(const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet) { m_pDataSet = pDataSet; }
    void setDetailCallback(std::function<void()> callback) { m_detailCallback = std::move(callback); }

protected:
    SelectJobPage() = default;
    ~SelectJobPage() override;

private:
    bool init(gui::Component* pParent, const engine::Size& size,
              const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pShowJobAbilityButton = nullptr;
    gui::ScrollArea* m_pAbilityArea = nullptr;
    std::shared_ptr<JobMainPanel> m_pMainPanel;
    std::shared_ptr<EquipmentJobAbilityList> m_pAbilityList;
    std::shared_ptr<EquipmentBuilder::DataSet> m_pDataSet;
    std::function<void()> m_detailCallback;
};

} // namespace jqv
