#pragma once

#include "hud/MenuContentWindow.h"
#include "quest/QuestRewardRecord.h"
#include "quest/QuestRewardSrcBase.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image9Slice;
class LabelTTF;
} // namespace gui

// A granted reward that replaced the promised one: the promised reward above, what came instead
// below. It also owns the comparison of what a clear promised with what it granted.
class QuestResultExchange : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/result/guiQuestResultExchange.lua";
    static constexpr float kRowHeight = 90.0f;
    static constexpr int kRowsWithoutGrowth = 3;
    static constexpr int kIconsPerRow = 2;

    struct CreateParam {
        std::function<void()> callback;
        QuestRewardSrcBase source;
        QuestRewardRecord result;
    };

    static const std::vector<int>& exchangeKinds();
    static bool isExchangeKind(int kind);

    static const std::vector<QuestRewardRecord>& getRewardResult();
    static const std::vector<QuestRewardRecord>& getRewardStamp();
    static const std::vector<QuestRewardSrcBase>& getRewardResultSrc();
    static const std::vector<QuestRewardSrcBase>& getRewardStampSrc();
    // Leaves the promised rewards that were not granted as promised and the granted ones that were
    // not promised, each in its order, of the exchangeable kinds only.
    static void exchange(std::vector<QuestRewardSrcBase>& sources, std::vector<QuestRewardRecord>& results);
    static bool isRewardResultExchange();
    static bool isRewardStampExchange();

    static QuestResultExchange* create(const CreateParam& param);

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void closeUI();

    gui::Group* getGroupBG() const { return m_pGroupBG.get(); }
    gui::Group* getGroupBefore() const { return m_pGroupBefore.get(); }
    gui::Group* getGroupAfter() const { return m_pGroupAfter.get(); }
    gui::Image9Slice* getImage9Frame() const { return m_pImage9Frame.get(); }
    gui::LabelTTF* getLabelTitle() const { return m_pLabelTitle.get(); }

protected:
    QuestResultExchange() = default;
    ~QuestResultExchange() override = default;

private:
    bool initComponent();
    void updateInfo(const CreateParam& param);
    void setupBeforeItem();
    void setupAfterItem();
    void growForRows();
    void openUI();
    void onPopUpClose();

    std::function<void()> m_callback;
    engine::RefPtr<gui::Component> m_pRoot;
    QuestRewardSrcBase m_source;
    QuestRewardRecord m_result;
    engine::RefPtr<gui::Button> m_pBtnBG;
    engine::RefPtr<gui::Group> m_pGroupBG;
    engine::RefPtr<gui::Group> m_pGroupFrame;
    engine::RefPtr<gui::Image9Slice> m_pImage9Frame;
    engine::RefPtr<gui::Group> m_pGroupBefore;
    engine::RefPtr<gui::Group> m_pGroupAfter;
    engine::RefPtr<gui::LabelTTF> m_pLabelTitle;
};

} // namespace jqv
