#pragma once

#include "hud/MenuContentWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image9Slice;
} // namespace jqv::gui

namespace jqv {

class QuestEnchantBonusAdd;

// The window in which the player adds enchants to the running quest and sends the addition.
class QuestEnchantAddSelectBonus : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestEnchantAddSelectBonus.lua";
    // How much shorter the body is when the layout shows no location button.
    static constexpr float kNoGpsShrink = 170.0f;
    static constexpr int kResultAdded = 1;

    // Autoreleased; null without a running quest, without its choice or with a part missing.
    static QuestEnchantAddSelectBonus* create();

    using MenuContentWindow::init;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onIconUpdate();
    void onTapRequest(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEnchantConfirm(bool yes);
    void recvQuestEnchantAdd(engine::Ref* pObject);
    void enableSelectOperation(bool on);
    void openUI();
    void closeUI();

    QuestEnchantBonusAdd* getEnchantBonus() const { return m_pEnchantBonus.get(); }
    gui::Button* getRequestButton() const { return m_pBtnRequest.get(); }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }

protected:
    QuestEnchantAddSelectBonus() = default;
    ~QuestEnchantAddSelectBonus() override;

private:
    bool fetchParts();
    void showRequestError();

    engine::Rect m_rect;
    std::shared_ptr<QuestEnchantBonusAdd> m_pEnchantBonus;
    std::shared_ptr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupEnchantBonus;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Button> m_pBtnClose;
    engine::RefPtr<gui::Button> m_pBtnRequest;
    engine::RefPtr<gui::Image9Slice> m_pImage9BG;
};

} // namespace jqv
