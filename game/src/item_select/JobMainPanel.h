/*
 * Keeps the widgets of a job display together with plain fields for the values of one job. The
 * widget pointers start out null, so init() has to come first and its result must be checked
 * before a getter's pointer is used. A job's values come in through updateStatus(), while
 * refresh() takes no argument and can only work from what the panel already holds.
 */
#pragma once

#include "item/category/ID.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {
// Forward declarations are enough because the header only holds pointers and references to these
// types; code that calls into them has to include their headers.
class EquipmentCategoryIconList;
class EquipmentExpGauge;
struct EquipmentJobRecord;
namespace gui {
class Button;
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// The job page's panel of the job itself: icon, name, level and cap, experience with its gauge and
// the categories the job can equip.
class JobMainPanel {
public:
    virtual ~JobMainPanel();

    // false without a component or without its "ChangeJobButton".
    bool init(gui::Component* pComponent);
    void updateStatus(const EquipmentJobRecord& info);
    void refresh();

    gui::Button* getChangeJobButton() const { return m_pChangeJobButton; }
    gui::Image* getJobIcon() const { return m_pJobIcon; }
    gui::Label* getJobNameLabel() const { return m_pJobName; }
    gui::Label* getLevelLabel() const { return m_pLevel; }
    gui::Label* getLevelCapLabel() const { return m_pLevelCap; }
    gui::Label* getExpLabel() const { return m_pExp; }
    gui::Label* getExpNextLabel() const { return m_pExpNext; }
    const std::shared_ptr<EquipmentExpGauge>& getGauge() const { return m_pGauge; }
    const std::shared_ptr<EquipmentCategoryIconList>& getCategoryIcons() const { return m_pCategoryIcons; }
    int getJob() const { return m_job; }
    // Refers to the panel's own vector, so a caller that needs the list beyond a change or the
    // panel's life has to copy it.
    const std::vector<item::category::ID>& getCategories() const { return m_categories; }

private:
    std::shared_ptr<gui::Component> m_pPanel;
    gui::Label* m_pJobName = nullptr;
    gui::Label* m_pLevel = nullptr;
    gui::Label* m_pLevelCap = nullptr;
    gui::Label* m_pExp = nullptr;
    gui::Label* m_pExpNext = nullptr;
    gui::Button* m_pChangeJobButton = nullptr;
    gui::Group* m_pLevelFrame = nullptr;
    gui::Group* m_pExpFrame = nullptr;
    gui::Group* m_pCategoryFrame = nullptr;
    gui::Image* m_pJobIcon = nullptr;
    std::shared_ptr<gui::Group> m_pGaugeFrame;
    std::shared_ptr<EquipmentExpGauge> m_pGauge;
    std::shared_ptr<EquipmentCategoryIconList> m_pCategoryIcons;
    // Stays -1 until a job is stored, so getJob() can tell "no job yet" from job 0.
    int m_job = -1;
    std::string m_jobName;
    int m_level = 0;
    int m_levelCap = 0;
    int m_exp = 0;
    int m_nextExp = 0;
    std::vector<item::category::ID> m_categories;
};

} // namespace jqv
