#pragma once

#include "chat/chatlog/DirectChatListRecord.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Image9Slice;
class LabelTTF;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// What the two direct chat selection windows share: a pop-up list of character rows, a tip for an
// empty or failed list, and a caller told the chosen character id (0 for the summary). A window
// closes once, whatever asks it to.
class DirectChatSelectWindow : public MenuContentWindow {
public:
    using Callback = std::function<void(engine::Ref* pCapsule)>;

    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;
    static constexpr const char* kOpenCloseAction = "PopUpDown";

    void setCallback(engine::Ref* pTarget, Callback callback);
    bool initComponent();
    void addRecordBtnEvent(gui::Button* pButton, std::uint64_t cuid);
    void releeaseRecordList();
    void setupTipsMessage(bool answered, unsigned count);
    void actionOpen();
    void actionClose();
    void callbackActionClose();
    void callbackTouchClose(gui::Component* pComponent, gui::EventArgs* pArgs);
    void callbackTapRecord(gui::Component* pComponent, gui::EventArgs* pArgs);

    void onEnter() override;
    void onExit() override;

    const std::vector<std::shared_ptr<DirectChatListRecord>>& getRecords() const { return m_records; }
    gui::ScrollArea* getDirectList() const { return m_directList; }
    gui::Button* getCloseButton() const { return m_btnClose; }
    gui::Image9Slice* getContents() const { return m_imageContents; }
    gui::Image9Slice* getTipsBackground() const { return m_tipsBG; }
    gui::LabelTTF* getTipsLabel() const { return m_labelTips; }
    bool isClosing() const { return m_closing; }

protected:
    DirectChatSelectWindow() = default;
    ~DirectChatSelectWindow() override;

    // The shared steps of `init` around the window's own list request.
    bool initWindow(const engine::Rect& rect, const char* layoutPath);
    void finishInit(engine::Ref* pTarget, Callback callback);
    void appendRecord(const DirectChatListRecord::RecordInfo& info);

    engine::RefPtr<engine::Ref> m_callbackTarget;
    Callback m_callback;
    std::vector<std::shared_ptr<DirectChatListRecord>> m_records;
    gui::Component* m_root = nullptr;
    gui::ScrollArea* m_directList = nullptr;
    gui::Button* m_btnClose = nullptr;
    gui::Image9Slice* m_imageContents = nullptr;
    gui::Image9Slice* m_tipsBG = nullptr;
    gui::LabelTTF* m_labelTips = nullptr;

private:
    bool m_closing = false;
};

} // namespace jqv
