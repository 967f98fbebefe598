#pragma once

#include "hud/MenuContentWindow.h"
#include "hud/NotifyWindow.h"
#include "hud/QuestDetailViewInfo.h"
#include "network/rpc/AwaitedAnswer.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Label;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

class QuestBoardListItem;

// Everything about one quest of the board: its row, clear count, what clears and what fails it,
// its explanation and difficulty, with a way to its rewards.
class QuestDetail : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestDetail.lua";
    static constexpr float kLabelFontSize = 24.0f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kAnswerTimeoutSeconds = 15.0f;

    using ViewInfo = QuestDetailViewInfo;

    // Autoreleased; null without a view record, without the quest's master data or with a part
    // missing.
    static QuestDetail* create(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    using MenuContentWindow::init;
    virtual bool init(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo);
    virtual bool initCompnent();
    virtual const char* getRootComponentFilePath() const { return kLayoutFile; }
    virtual void callbackPopUpClose();
    virtual void setupView();
    virtual void enableComponent(bool on);

    // false when the quest has no master record.
    bool setupInfo(int questID);
    void openUI();
    void closeUI();
    static gui::LabelTTF* createLabel(const std::string& text);

    void recvQuestProgressUpdate(engine::Ref* pObject);
    void recvQuestRetire_Response(engine::Ref* pObject);
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapRewardDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapErrorClose(NotifyWindow::NotifyWindowButtonAction action);

    std::int32_t getQuestID() const { return m_questID; }
    bool isRetirePending() const { return m_isRetirePending; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }
    QuestBoardListItem* getBanner() const { return m_pBanner.get(); }

protected:
    QuestDetail() = default;
    ~QuestDetail() override;

    // Hides the content while the retire request runs; false, with the error shown, when nothing
    // could be sent.
    bool startRetire();
    void showRetireError();
    template <class T> T* findPart(const char* pName) const;

    std::int32_t m_questID = 0;
    std::shared_ptr<QuestBoardListItem> m_pBanner;
    bool m_isRetirePending = false;
    rpc::AwaitedAnswer m_retireAnswer{log::Quest, "QuestDetail: no retire answer from the server",
                                      kAnswerTimeoutSeconds};
    engine::Rect m_rect;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Button> m_pBtnRewardDetail;
    engine::RefPtr<gui::Group> m_pGroupContents;
    engine::RefPtr<gui::Group> m_pGroupDetail;
    engine::RefPtr<gui::Group> m_pGroupFailure;
    engine::RefPtr<gui::Group> m_pGroupClearText;
    engine::RefPtr<gui::Group> m_pGroupQuestBanner;
    engine::RefPtr<gui::Group> m_pGroupDifficulty;
    engine::RefPtr<gui::Button> m_pBtnNo;
    engine::RefPtr<gui::Button> m_pBtnBG;
    engine::RefPtr<gui::Label> m_pLabelTips;
    engine::RefPtr<gui::Label> m_pLabelClearNum;

private:
    void setupClearNum();
    void setupBanner();
    void fillLabels(gui::Group& group, const std::vector<std::string>& texts);
    void setupTips();
    void setupDifficulty();
};

template <class T> T* QuestDetail::findPart(const char* pName) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName<T>(pName) : nullptr;
}

} // namespace jqv
