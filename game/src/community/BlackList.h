#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class BlackListRecord;
class NetworkObject;

// The window of the blocked characters, one row each with its remove button; it rebuilds its rows
// after every add or remove answer while it is open.
class BlackList : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/blacklist/guiBlackList.lua";

    // Autoreleased; null when the window cannot be set up.
    static BlackList* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    void setupList();
    void clearList();
    bool initComponent();
    void callbackBtnReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void recvGmClBlackListAppend(NetworkObject* pObject);
    void recvGmClBlackListDelete(NetworkObject* pObject);

    const std::vector<engine::RefPtr<BlackListRecord>>& getRows() const { return m_rows; }
    gui::Image9Slice* getInfoMessage() const { return m_pInfoMessage; }
    gui::Button* getCloseButton() const { return m_pBtnClose; }

protected:
    BlackList() = default;
    ~BlackList() override;

private:
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pBtnClose = nullptr;
    gui::ScrollArea* m_pScrollAreaList = nullptr;
    gui::Image9Slice* m_pInfoMessage = nullptr;
    std::vector<engine::RefPtr<BlackListRecord>> m_rows;
};

} // namespace jqv
