#pragma once

#include "item/SkillOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {
class AllStatusPanelImpl;
class AvatarStatusPanelImpl;
class CommandSkillListImpl;
class EquipmentAvatarView;
class PassiveSkillListImpl;
namespace EquipmentBuilder {
class DataSet;
}
namespace gui {
class Button;
class Component;
class EventArgs;
class Image;
class Pager;
} // namespace gui

// The status part of the equipment select screen: a pager of three pages (the character's status,
// the command skills and the passive skills of the equipped weapon and protector) with a billboard
// per page. The status page switches between the avatar panel and the all-status panel. Everything
// comes from one equipment data set, which the owning screen edits.
class StatusWindow : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_status.lua";
    static constexpr std::int32_t kContentAvatar = 0;
    static constexpr std::int32_t kContentAllStatus = 1;

    using SkillDetailCallback = std::function<void(const std::vector<SkillOne>&)>;

    // Autoreleased; null without a parent, a data set, a required part or a layout.
    static StatusWindow* create(gui::Component* pParent,
                                const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);

    // The data set shown from the next `updateParams` on; a null one is refused and the current stays.
    void setDataSet(const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);
    // Reads job and skills from the data set and hands its shape to the avatar view.
    void updateParams();
    void refresh();
    // The skill lists stop holding the window; the owning screen calls it when it leaves.
    void dettachHandlers();
    void setSkillDetailCallback(SkillDetailCallback callback) { m_skillDetailCallback = std::move(callback); }

    void onPageSwitched(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSwitchContent(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectCommandSkillDetail();
    void onSelectPassiveSkillDetail();

    const std::shared_ptr<EquipmentBuilder::DataSet>& getDataSet() const { return m_dataSet; }
    const std::string& getJobName() const { return m_jobName; }
    std::uint32_t getJobLevel() const { return m_jobLevel; }
    std::int32_t getContentMode() const { return m_contentMode; }
    const std::vector<SkillOne>& getCommandSkills() const { return m_commandSkills; }
    const std::vector<SkillOne>& getPassiveSkills() const { return m_passiveSkills; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Pager* getStatusFrame() const { return m_pStatusFrame.get(); }
    gui::Button* getSwitchContent() const { return m_pSwitchContent; }
    const std::vector<std::shared_ptr<gui::Component>>& getBillboards() const { return m_billboards; }
    const std::shared_ptr<EquipmentAvatarView>& getAvatarView() const { return m_avatarView; }
    const std::shared_ptr<AllStatusPanelImpl>& getAllStatusPanel() const { return m_allStatusPanel; }
    const std::shared_ptr<AvatarStatusPanelImpl>& getAvatarStatusPanel() const { return m_avatarStatusPanel; }
    const std::shared_ptr<CommandSkillListImpl>& getCommandSkillList() const { return m_commandSkillList; }
    const std::shared_ptr<PassiveSkillListImpl>& getPassiveSkillList() const { return m_passiveSkillList; }

protected:
    StatusWindow();
    ~StatusWindow() override;

private:
    bool init(gui::Component* pParent, const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet);
    bool setupPanels();
    bool setupAvatarView();
    bool setupSkillLists();
    void registerHandlers();
    void attachPageButtons(gui::Component& parent);
    void refreshBillboards();

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Pager> m_pStatusFrame;
    gui::Image* m_pAvatarBG = nullptr;
    gui::Button* m_pSwitchContent = nullptr;
    std::vector<std::shared_ptr<gui::Component>> m_billboards;
    std::string m_jobName;
    std::uint32_t m_jobLevel = 0;
    std::shared_ptr<EquipmentAvatarView> m_avatarView;
    std::int32_t m_contentMode = kContentAvatar;
    std::vector<SkillOne> m_commandSkills;
    std::vector<SkillOne> m_passiveSkills;
    SkillDetailCallback m_skillDetailCallback;
    std::shared_ptr<AllStatusPanelImpl> m_allStatusPanel;
    std::shared_ptr<AvatarStatusPanelImpl> m_avatarStatusPanel;
    std::shared_ptr<CommandSkillListImpl> m_commandSkillList;
    std::shared_ptr<PassiveSkillListImpl> m_passiveSkillList;
    std::shared_ptr<EquipmentBuilder::DataSet> m_dataSet;
};

} // namespace jqv
