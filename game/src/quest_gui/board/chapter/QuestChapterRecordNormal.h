/*
 * Declares the board row that adds an index and a cleared ratio to what its base class shows. The
 * base's virtual hooks are overridden to find the extra parts and to refresh them, and the private
 * update steps each handle one part of the row. The art paths come in pairs, one for the ordinary
 * state and one for the finished state.
 */
#pragma once

#include "quest_gui/board/chapter/QuestChapterRecordBase.h"

namespace jqv::gui {
class BMFontLabelNumber;
}

namespace jqv {

// The row of a scenario or hunter chapter: its number (scenario only), name, difficulty, marks and
// how much of it is cleared.
class QuestChapterRecordNormal : public QuestChapterRecordBase {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestChapterRecordNormal.lua";
    // The digit sheet and the unit picture switch together at a full ratio, while the background
    // follows the separate all-clear test.
    static constexpr const char* kRatioSheet = "gui/quest/board/board_number/board_number.bss";
    static constexpr const char* kFullRatioSheet = "gui/quest/board/board_number01/board_number01.bss";
    static constexpr const char* kRatioUnit = "gui/quest/board/questboard_02_parts08.dds";
    static constexpr const char* kFullRatioUnit = "gui/quest/board/questboard_02_parts09.dds";
    static constexpr const char* kBackGround = "gui/quest/board/questboard_03_shitaji.dds";
    static constexpr const char* kAllClearBackGround = "gui/quest/board/questboard_04_shitaji.dds";
    // Gap kept between the name and the left edge of the index unit, taken off the name's width
    // only while the index shows.
    static constexpr float kIndexMargin = 50.0f;

    // Autoreleased; null when the layout or a part is missing.
    static QuestChapterRecordNormal* create(const CreateInfo& info);

    int getViewType() const override { return kViewType_Normal; }
    using QuestChapterRecordBase::init;
    bool init(const CreateInfo& info) override;
    bool initComponent() override;
    void updateView() override;
    void updateViewBackGround() override;

protected:
    QuestChapterRecordNormal() = default;
    ~QuestChapterRecordNormal() override;

    const char* getLayoutFile() const override { return kLayoutFile; }

private:
    void updateViewIndex(const QuestSrcChapterOne& src);
    void updateViewName(const QuestSrcChapterOne& src);
    void updateViewClearRatio();

    // Filled by initComponent; the update methods need all five to be set.
    engine::RefPtr<gui::BMFontLabelNumber> m_pBmFontIndex;
    engine::RefPtr<gui::Image> m_pImageIndexUnit;
    engine::RefPtr<gui::Group> m_pGroupClearRatio;
    engine::RefPtr<gui::BMFontLabelNumber> m_pBmFontClearRatio;
    engine::RefPtr<gui::Image> m_pImageClearRatioUnit;
};

} // namespace jqv
