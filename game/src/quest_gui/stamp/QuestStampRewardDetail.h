#pragma once

#include "quest_gui/QuestPopUpDetail.h"
#include "quest_gui/icon/QuestRewardGrid.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class GridView;
class Group;
class Image9Slice;
} // namespace gui

// The pop-up of one stamp's rewards; the next tap on a stamp refills it and brings it to the front.
class QuestStampRewardDetail : public QuestPopUpDetail {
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

    void updateInfo(const std::shared_ptr<CreateParam>& pParam);

    const std::shared_ptr<quest::RewardData>& getRewardData() const { return m_pRewardData; }
    gui::Image9Slice* getImage9BG() const { return m_pImage9BG.get(); }
    gui::BMFontLabelNumber* getLabelNumberCount() const { return m_pLabelNumberCount.get(); }
    gui::GridView* getGridViewRewardIcon() const { return m_pGridViewRewardIcon.get(); }

protected:
    QuestStampRewardDetail() = default;
    ~QuestStampRewardDetail() override = default;

private:
    bool initComponent();

    std::shared_ptr<quest::RewardData> m_pRewardData;
    engine::RefPtr<gui::Image9Slice> m_pImage9BG;
    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelNumberCount;
    engine::RefPtr<gui::GridView> m_pGridViewRewardIcon;
    engine::RefPtr<gui::Group> m_pGroupRewardTitle;
};

} // namespace jqv
