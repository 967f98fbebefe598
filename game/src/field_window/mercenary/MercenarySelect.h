#pragma once

#include "field_window/mercenary/MercenaryList.h"
#include "field_window/mercenary/MercenaryListBody.h"
#include "hud/MenuContentWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image9Slice;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class MercenarySelectItem;

// Asks the mercenary web API who can be hired for a quest, lists them, and hands the one chosen, or
// none, back to the screen that opened it. Once closed it stays hidden at the bottom of the window
// stack for the next opening.
class MercenarySelect : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/mercenary/guiMercenarySelect.lua";
    static constexpr const char* kActionName = "PopUpDown";
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.15f;

    enum State : int {
        kState_None = 0,
        kState_Loading = 1,
        kState_Failure = 2,
        kState_List = 3,
        kState_Nobody = 4
    };

    struct CreateParam {
        engine::Rect rect;
        int questID = 0;
        std::function<void(const MercenaryListBody&)> onSelect;
        // May be empty.
        std::function<void()> onCancel;
    };

    // Reopens the hidden window with the new parameter, or queues its creation.
    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    // Autoreleased; null when the window cannot be set up.
    static MercenarySelect* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void setInfo(const std::shared_ptr<CreateParam>& pParam);
    void setSelectCallBack(std::function<void(const MercenaryListBody&)> onSelect,
                           std::function<void()> onCancel);
    void openUI();
    void closeUI();
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setupSelectList();
    void callbackList(int status, const std::string& body);
    void callbackMercenaryRecord(const MercenaryListBody& body);
    void callbackBtnNext(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callbackBtnClose(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callbackCloseAct();

    State getState() const { return m_state; }
    int getQuestID() const { return m_questID; }
    const std::vector<engine::RefPtr<MercenarySelectItem>>& getRows() const { return m_rows; }
    gui::Button* getCloseButton() const { return m_pBtnClose; }
    gui::Button* getNextButton() const { return m_pBtnNext; }
    gui::Button* getBgNextButton() const { return m_pBtnBgNext; }
    gui::Group* getGroup(State state) const;

private:
    MercenarySelect() = default;
    ~MercenarySelect() override;

    bool takeParts();
    void setState(State state);
    void removeList();

    std::function<void(const MercenaryListBody&)> m_onSelect;
    std::function<void()> m_onCancel;
    MercenaryListBody m_chosen;
    std::vector<engine::RefPtr<MercenarySelectItem>> m_rows;
    MercenaryList m_list;
    gui::Component* m_pLayout = nullptr;
    int m_questID = 0;
    State m_state = kState_None;
    bool m_closing = false;
    bool m_cancelled = false;
    gui::Image9Slice* m_pBackground = nullptr;
    gui::ScrollArea* m_pSelectList = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::Button* m_pBtnNext = nullptr;
    gui::Button* m_pBtnBgNext = nullptr;
    gui::Group* m_pGroupLoading = nullptr;
    gui::Group* m_pGroupFailure = nullptr;
    gui::Group* m_pGroupLonely = nullptr;
    gui::Group* m_pGroupList = nullptr;
};

} // namespace jqv
