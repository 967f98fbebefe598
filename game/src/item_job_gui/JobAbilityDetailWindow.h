#pragma once

#include "hud/MenuContentWindow.h"
#include "item/job/ConnectState.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class JobAbilityDetailList;
class JobAbilityDetailRecord;
class JobAbilityDetailStatus;
class WorkingItemInventory;

// The pop-up of a job's abilities with their explanations, and the status change they bring to the
// character and to the weapons and protectors being edited. Made once; closing sends it to the back
// of the window stack, where the next opening finds it.
class JobAbilityDetailWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_job_ability_detail.lua";

    static void createOrOpen(const engine::Rect& rect, int job,
                             const std::shared_ptr<WorkingItemInventory>& pInventory);
    // Autoreleased; null when the layout or a part is missing.
    static JobAbilityDetailWindow* create(const engine::Rect& rect, int job,
                                          const std::shared_ptr<WorkingItemInventory>& pInventory);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, int job, const std::shared_ptr<WorkingItemInventory>& pInventory);
    void openUI(int job, const std::shared_ptr<WorkingItemInventory>& pInventory);
    void refresh(int job, const std::shared_ptr<WorkingItemInventory>& pInventory);
    void requestAbilityDetailInfo(int job, int level);
    void findRecordList(ConnectState state, int job, int level);
    void setupDisplayRecordList(const JobAbilityDetailList& list, int level);
    void resizeRecordList(std::size_t count);
    void closeUI();
    // The end of the closing animation; not the window manager's close.
    void onClosed(); // NOLINT(bugprone-virtual-near-miss): the pop-up's own end, named as its callers call it
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    gui::Button* getBackground() const { return m_pBackground; }
    gui::Button* getCloseButton() const { return m_pCloseButton; }
    gui::Image9Slice* getFrame() const { return m_pFrame; }
    gui::ScrollArea* getListScroll() const { return m_pListScroll; }
    gui::Image* getJobIcon() const { return m_pJobIcon; }
    gui::LabelTTF* getJobName() const { return m_pJobName; }
    const std::shared_ptr<JobAbilityDetailStatus>& getStatus() const { return m_pStatus; }
    const std::vector<engine::RefPtr<JobAbilityDetailRecord>>& getRecords() const { return m_records; }

protected:
    JobAbilityDetailWindow() = default;
    ~JobAbilityDetailWindow() override;

private:
    bool findParts();
    void setCloseHandlers(bool armed);
    void onCloseBtnClicked(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pBackground = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    gui::Image9Slice* m_pFrame = nullptr;
    gui::ScrollArea* m_pListScroll = nullptr;
    gui::Group* m_pStatusGroup = nullptr;
    gui::Image* m_pJobIcon = nullptr;
    gui::LabelTTF* m_pJobName = nullptr;
    std::shared_ptr<JobAbilityDetailStatus> m_pStatus;
    std::vector<engine::RefPtr<JobAbilityDetailRecord>> m_records;
};

} // namespace jqv
