#pragma once

#include "sixth_sense/ListItem.h"
#include "sixth_sense/ui/layout/window/PopUpWindowFrame.h"

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Label;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class AbilityViewLayout;
class StatusParameterLayout;
class Workbench;

// The pop-up that shows one sixth-sense entry in detail: its name, abilities, status values and
// skills, with buttons to unequip it from the opener's workbench or to ask the opener to equip it.
// Made once by the window manager; closing moves it to the bottom of the stack for the next opening.
class ItemDetailWindowLayout : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/sixth_sense/sixth_layout_item_detail_window.lua";
    static constexpr float kSkillNameFontSize = 28.0f;

    struct Result {
        // The sixth sense was unequipped from the workbench here.
        bool detach = false;
        // The player asked to equip this sixth sense.
        bool change = false;
    };

    struct Parameter {
        std::shared_ptr<Workbench> workbench;
        ListItem item;
        std::function<void(const Result&)> callback;
    };

    static void createOrOpen(Parameter parameter);
    static ItemDetailWindowLayout* create(const Parameter& parameter);

    using gui::Window::init;
    bool init(const Parameter& parameter);
    bool setupParameter(Parameter parameter);
    void refresh();
    void open();
    void close(const Result& result);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void onTapSkillDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDetach(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapChange(gui::Component* pSender, gui::EventArgs* pArgs);

    const Parameter& getParameter() const { return m_parameter; }
    const PopUpWindowFrame& getFrame() const { return m_frame; }
    gui::Label* getItemNameLabel() const { return m_pItemNameLabel.get(); }
    AbilityViewLayout* getAbilityView() const { return m_pAbilityView.get(); }
    StatusParameterLayout* getStatusView() const { return m_pStatusView.get(); }
    gui::Group* getAllLayoutGroup() const { return m_pAllLayoutGroup.get(); }
    gui::Group* getStatusGroup() const { return m_pStatusGroup.get(); }
    gui::Group* getSkillNamesGroup() const { return m_pSkillNamesGroup.get(); }
    gui::Button* getSkillDetailButton() const { return m_skillDetailButton.get(); }
    gui::Button* getBackButton() const { return m_backButton.get(); }
    gui::Button* getDetachButton() const { return m_detachButton.get(); }
    gui::Button* getChangeButton() const { return m_changeButton.get(); }

protected:
    ItemDetailWindowLayout() = default;
    ~ItemDetailWindowLayout() override;

private:
    void findComponents();
    void refreshButtons(int state);
    void refreshItem(const Item& item);
    void refreshSkillNames(const Item& item);
    void resizeAllLayout(int state);

    Parameter m_parameter;
    PopUpWindowFrame m_frame;
    engine::RefPtr<gui::Label> m_pItemNameLabel;
    std::shared_ptr<AbilityViewLayout> m_pAbilityView;
    std::shared_ptr<StatusParameterLayout> m_pStatusView;
    engine::RefPtr<gui::Group> m_pAllLayoutGroup;
    engine::RefPtr<gui::Group> m_pContentGroup;
    engine::RefPtr<gui::Group> m_pStatusGroup;
    engine::RefPtr<gui::Group> m_pSkillNamesGroup;
    engine::RefPtr<gui::Group> m_pButtonsGroup;
    engine::RefPtr<gui::Button> m_skillDetailButton;
    engine::RefPtr<gui::Button> m_backButton;
    engine::RefPtr<gui::Button> m_detachButton;
    engine::RefPtr<gui::Button> m_changeButton;
};

} // namespace jqv::sixth_sense
