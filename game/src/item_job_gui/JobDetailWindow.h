#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
class Image9Slice;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

class EquipmentCategoryIconList;
class JobAbilityList;
class WorkingItemInventory;

// The pop-up of one job: icon, name, its abilities and the item categories it can equip, with the
// way to the job ability detail window. Closing it closes the window.
class JobDetailWindow : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/job/job_detail.lua";
    static constexpr unsigned kAbilityRows = 10;
    static constexpr unsigned kCategoryIcons = 10;
    static constexpr std::uint8_t kBackdropAlpha = 128;

    // Autoreleased; null when the layout or a required part is missing.
    static JobDetailWindow* create(int job, const std::shared_ptr<WorkingItemInventory>& pInventory);

    using gui::Window::init;
    bool init(int job, const std::shared_ptr<WorkingItemInventory>& pInventory);
    // A job missing from the dictionary leaves the window as it is.
    void openUI(int job);
    void refresh();
    void closeUI();
    // The end of the closing animation: the window manager closes the window.
    void onClosed(); // NOLINT(bugprone-virtual-near-miss): the pop-up's own end, named as its callers call it
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    // Shows or hides the layout; the window itself stays visible.
    void setVisible(bool visible) override;

    int getJob() const { return m_job; }
    const std::string& getJobName() const { return m_jobName; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Button* getBackdrop() const { return m_pBackdrop.get(); }
    gui::Button* getCloseButton() const { return m_pCloseButton; }
    gui::Button* getShowJobAbilityButton() const { return m_pShowAbilityButton; }
    gui::Image9Slice* getFrame() const { return m_pFrame; }
    const std::shared_ptr<JobAbilityList>& getAbilityList() const { return m_pAbilityList; }
    const std::shared_ptr<EquipmentCategoryIconList>& getCategoryIcons() const { return m_pCategoryIcons; }
    const std::shared_ptr<WorkingItemInventory>& getInventory() const { return m_pInventory; }

protected:
    JobDetailWindow() = default;
    ~JobDetailWindow() override;

private:
    bool createBackdrop();
    void setHandlers(bool armed);
    void onSelectCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectShowJobAbilityDetailButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchAbilityList();

    engine::RefPtr<gui::Component> m_pRoot;
    std::shared_ptr<JobAbilityList> m_pAbilityList;
    std::shared_ptr<EquipmentCategoryIconList> m_pCategoryIcons;
    gui::LabelTTF* m_pJobNameValue = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Image9Slice* m_pFrame = nullptr;
    gui::Image* m_pJobIcon = nullptr;
    gui::Button* m_pShowAbilityButton = nullptr;
    engine::RefPtr<gui::Button> m_pBackdrop;
    int m_job = -1;
    std::string m_jobName;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
};

} // namespace jqv
