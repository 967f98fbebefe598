#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class LabelTTF;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class SixthSenseRewardIcon;

// The pop-up that shows a sixth-sense reward's icon and name. Made once by the window manager and
// kept: closing moves it to the bottom of the window stack, and the next opening reuses it.
class SixthSenseRewardDetail : public MenuContentWindow {
public:
    struct SixthSenseRewardDetailInfo {
        std::uint32_t id = 0;
        std::string name;
    };

    static constexpr const char* kLayoutFile = "gui/sixth_sense/guiSixthSenseDetail.lua";
    static constexpr const char* kActionName = "PopUpDown";
    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;

    // Shows the reward in the open window, or queues the window's creation.
    static void createOrOpen(const SixthSenseRewardDetailInfo& info);
    static SixthSenseRewardDetail* create(const SixthSenseRewardDetailInfo& info);

    using MenuContentWindow::init;
    bool init(const SixthSenseRewardDetailInfo& info);
    bool initComponent();
    void updateInfo(const SixthSenseRewardDetailInfo& info);
    void openUI();
    void closeUI();
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void onTapBG(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPopUpClose();

    std::uint32_t getId() const { return m_id; }
    SixthSenseRewardIcon* getRewardIcon() const { return m_pRewardIcon.get(); }
    gui::Group* getBase() const { return m_pGroupBase.get(); }
    gui::LabelTTF* getNameLabel() const { return m_pLabelName.get(); }

protected:
    SixthSenseRewardDetail() = default;
    ~SixthSenseRewardDetail() override;

private:
    std::uint32_t m_id = 0;
    std::shared_ptr<SixthSenseRewardIcon> m_pRewardIcon;
    std::shared_ptr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Button> m_pBtnBG;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Group> m_pGroupIconBase;
    engine::RefPtr<gui::LabelTTF> m_pLabelName;
};

} // namespace jqv::sixth_sense
