#pragma once

#include "hud/MenuContentWindow.h"
#include "quest/port/ItemSummary.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Label;
} // namespace gui

// The pop-up of one reward item: its icon, name and description. Made once; closing only moves it
// to the bottom of the window stack, and the next opening refills it and brings it to the front.
class QuestItemDetail : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestItemDetail.lua";
    static constexpr int kSourceKind = 5;

    // A copy of the item shown.
    struct CreateParam {
        explicit CreateParam(ItemSummary shown) : item(std::move(shown)) {}
        ItemSummary item;
    };

    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    static QuestItemDetail* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void updateInfo(const std::shared_ptr<CreateParam>& pParam);
    void openUI();
    void closeUI();

    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Group* getGroupIconBase() const { return m_pGroupIconBase.get(); }
    gui::Button* getBackground() const { return m_pBackground.get(); }
    gui::Label* getLabelName() const { return m_pLabelName.get(); }
    gui::Label* getLabelExplain() const { return m_pLabelExplain.get(); }
    gui::Button* getButtonClose() const { return m_pBtnClose.get(); }

protected:
    QuestItemDetail() = default;
    ~QuestItemDetail() override = default;

private:
    bool initComponent();
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onPopUpCloseAnimationEnd();

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Group> m_pGroupIconBase;
    engine::RefPtr<gui::Button> m_pBackground;
    engine::RefPtr<gui::Label> m_pLabelExplain;
    engine::RefPtr<gui::Label> m_pLabelName;
    engine::RefPtr<gui::Button> m_pBtnClose;
};

} // namespace jqv
