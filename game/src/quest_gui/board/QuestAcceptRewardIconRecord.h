#pragma once

#include "gui/Component.h"
#include "quest_gui/icon/QuestRewardGrid.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <memory>

namespace jqv {

struct QuestRewardSrc;

namespace gui {
class GridView;
class Group;
class Image9Slice;
} // namespace gui

// One reward rule of a quest: a title that says at which clears it pays, over a grid of its reward
// icons.
class QuestAcceptRewardIconRecord : public gui::Component {
public:
    // The width of a row and the height of a row without its grid.
    static const engine::Size s_contentSize;
    static constexpr float kGridWidth = 585.0f;
    static constexpr const char* kTitlePicture = "gui/common_base/midashi01.png";
    static constexpr const char* kNumberSheet = "gui/quest/board/clear_number/clear_number.bss";

    static QuestAcceptRewardIconRecord* create(const QuestRewardSrc& source);
    // The height of the row of that rule: its title and the lines of icons it can show.
    static float rowHeight(const QuestRewardSrc& source);

    using gui::Component::init;
    bool init(const QuestRewardSrc& source);
    void onExit() override;
    void updateInfo(const QuestRewardSrc& source);

    gui::Image9Slice* getTitle() const { return m_pTitle.get(); }
    // The title's contents, left to right.
    gui::Group* getTitleContent() const { return m_pTitleContent.get(); }
    gui::GridView* getGrid() const { return m_pGrid.get(); }
    const std::shared_ptr<quest::RewardData>& getRewardData() const { return m_pRewardData; }

protected:
    QuestAcceptRewardIconRecord() = default;
    ~QuestAcceptRewardIconRecord() override = default;

private:
    void setupIcons(const QuestRewardSrc& source);
    void setupTitle(const QuestRewardSrc& source);
    void addDefault();
    void addMultiple(const QuestRewardSrc& source);
    void addPoint(const QuestRewardSrc& source);
    void addRange(const QuestRewardSrc& source);
    void addUnit();
    void addUnDefault();
    void addNumber(int value);
    void addWord(const char* path);

    std::shared_ptr<quest::RewardData> m_pRewardData;
    engine::RefPtr<gui::Image9Slice> m_pTitle;
    engine::RefPtr<gui::Group> m_pTitleContent;
    engine::RefPtr<gui::GridView> m_pGrid;
};

} // namespace jqv
