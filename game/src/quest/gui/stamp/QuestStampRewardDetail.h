#pragma once

#include "hud/MenuContentWindow.h"
#include "quest/gui/icon/QuestRewardGrid.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class GridView;
class Group;
class Image9Slice;
} // namespace gui

// The pop-up of one stamp's rewards. Made once; closing only moves it to the bottom of the window
// stack, and the next tap on a stamp refills it and brings it to the front.
class QuestStampRewardDetail : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/stamp/guiQuestStampRewardDetail.lua";
    // The body and background are this much taller than the grid.
    static constexpr float kFrameHeight = 283.0f;

    struct CreateParam {
        std::int32_t number = 0;
        std::int32_t questID = 0;
    };

    static void createOrOpen(const std::shared_ptr<CreateParam>& pParam);
    static QuestStampRewardDetail* create(const std::shared_ptr<CreateParam>& pParam);

    using MenuContentWindow::init;
    bool init(const std::shared_ptr<CreateParam>& pParam);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void updateInfo(const std::shared_ptr<CreateParam>& pParam);
    void openUI();
    void closeUI();
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::shared_ptr<quest::RewardData>& getRewardData() const { return m_pRewardData; }
    gui::Image9Slice* getImage9BG() const { return m_pImage9BG.get(); }
    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Button* getBackground() const { return m_pBackground.get(); }
    gui::BMFontLabelNumber* getLabelNumberCount() const { return m_pLabelNumberCount.get(); }
    gui::GridView* getGridViewRewardIcon() const { return m_pGridViewRewardIcon.get(); }

protected:
    QuestStampRewardDetail() = default;
    ~QuestStampRewardDetail() override = default;

private:
    bool initComponent();
    void onPopUpCloseAnimationEnd();

    std::shared_ptr<quest::RewardData> m_pRewardData;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Image9Slice> m_pImage9BG;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Button> m_pBackground;
    engine::RefPtr<gui::Button> m_pBtnClose;
    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelNumberCount;
    engine::RefPtr<gui::GridView> m_pGridViewRewardIcon;
    engine::RefPtr<gui::Group> m_pGroupRewardTitle;
};

} // namespace jqv
