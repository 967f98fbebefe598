/*
 * Declares a chapter row that switches between two looks, a banner picture or a name over a
 * background, and between two timer displays. The base class drives it: its init calls
 * initComponent once and then updateView, which runs again for each new CreateInfo. The private
 * update methods rely on the parts that initComponent found. The separator line and the timer's
 * contents are not among them; they are created when first needed and held by RefPtr.
 * getComponentSize reads the line group, so its result is current only after updateView has set
 * that group up.
 */
#pragma once

#include "quest_gui/board/chapter/QuestChapterRecordBase.h"

#include <cstdint>
#include <string>
#include <utility>

namespace jqv::gui {
class BMFontLabelNumber;
class SolidColorRectangle;
} // namespace jqv::gui

namespace jqv {

// The row of a special chapter on its own board: its banner (or its name over a background), the
// event period as a countdown or a start date, a grey cover while in preparation and a complete
// mark; the first chapter in preparation carries a separator line above it.
class QuestChapterRecordBanner : public QuestChapterRecordBase {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestChapterRecordBanner.lua";
    static constexpr const char* kNumberSheet = "gui/quest/board/board_number02/board_number02.bss";
    static constexpr const char* kAttachLine = "gui/quest/board/questboard_02_parts11.dds";
    static constexpr const char* kBackGround = "gui/quest/board/questboard_10_shitaji.dds";
    static constexpr const char* kAllClearBackGround = "gui/quest/board/questboard_11_shitaji.dds";
    static constexpr const char* kTimeBannerBG = "gui/quest/board/questboard_12_shitaji.dds";
    static constexpr const char* kTimeBG = "gui/quest/board/questboard_06_shitaji.dds";
    static constexpr const char* kRestLead = "gui/quest/board/questboard_02_parts10.dds";
    // restDisplay returns one of these three unit pictures along with its count.
    static constexpr const char* kUnitDay = "gui/quest/board/questboard_02_parts14.dds";
    static constexpr const char* kUnitHour = "gui/quest/board/questboard_02_parts12.dds";
    static constexpr const char* kUnitMinute = "gui/quest/board/questboard_02_parts17.dds";
    static constexpr const char* kDateSeparator = "gui/quest/board/questboard_02_parts18.dds";
    static constexpr const char* kTimeSeparator = "gui/quest/board/questboard_02_parts15.dds";
    static constexpr const char* kTimeEnd = "gui/quest/board/questboard_02_parts16.dds";

    // Autoreleased; null when the layout or a part is missing.
    static QuestChapterRecordBanner* create(const CreateInfo& info);
    // The count and unit picture of a remaining time in seconds.
    static std::pair<int, const char*> restDisplay(std::int64_t restSeconds);

    int getViewType() const override { return kViewType_Banner; }
    using QuestChapterRecordBase::init;
    bool init(const CreateInfo& info) override;
    bool initComponent() override;
    engine::Size getComponentSize() const override;
    // An override should still reach the base version, which sets the row's size and applies the
    // anchors.
    void updateView() override;
    virtual std::string getBannerImagePath(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const;
    // Chooses the look in updateViewBanner and the time background in updateViewTimer, so an
    // override changes both together.
    virtual bool isBanner(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const;

    gui::Group* getAttachLineGroup() const { return m_pAttachLineGroup.get(); }
    gui::Group* getTimeGroup() const { return m_pGroupTime.get(); }
    // This and getRestUnit give null until a countdown has been shown.
    gui::BMFontLabelNumber* getRestCount() const { return m_pRestCount.get(); }
    gui::Image* getRestUnit() const { return m_pRestUnit.get(); }
    gui::BMFontLabelNumber* getStartNumber(int field) const;

    // Indexes m_pStartNumbers. updateViewTimerPeriodStart loops from the first to the last value
    // and fills its array in this order, so a new field needs a change there and in the array
    // size.
    enum StartField : int {
        kStartMonth = 0,
        kStartDay = 1,
        kStartHour = 2,
        kStartMinute = 3,
    };

protected:
    QuestChapterRecordBanner() = default;
    ~QuestChapterRecordBanner() override;

    const char* getLayoutFile() const override { return kLayoutFile; }

private:
    void updateViewAttachLine(const QuestSrcChapterOne& src);
    void updateViewBanner(const std::shared_ptr<QuestIssueChapterOne>& pChapter,
                          const QuestSrcChapterOne& src);
    void updateViewTimer(const std::shared_ptr<QuestIssueChapterOne>& pChapter);
    // This and updateViewTimerPeriodStart each empty m_pGroupTime before filling it, so only the
    // one called last is on show.
    void updateViewTimerPeriodEnd(const QuestIssueChapterOne& chapter);
    void updateViewTimerPeriodStart(const QuestIssueChapterOne& chapter);
    void updateViewComplete();
    static gui::BMFontLabelNumber* createNumber();
    static gui::Image* createPart(const char* pPath);

    // The layout's scale and top offset of the banner picture, taken once in initComponent and put
    // back when a banner replaces a plain background.
    float m_bannerScale = 1.0f;
    float m_bannerTop = 0.0f;
    engine::RefPtr<gui::Image> m_pImageBanner;
    engine::RefPtr<gui::Image> m_pImageComplete;
    // Null until an entry with attachLine is shown, then kept and only hidden for entries without
    // one.
    engine::RefPtr<gui::Group> m_pAttachLineGroup;
    engine::RefPtr<gui::Image> m_pAttachLineImage;
    engine::RefPtr<gui::SolidColorRectangle> m_pGrayCover;
    engine::RefPtr<gui::Group> m_pGroupTime;
    engine::RefPtr<gui::Image> m_pImageTimeBG;
    // The countdown's parts. They stay referenced here while the start date occupies the time
    // group.
    engine::RefPtr<gui::Image> m_pRestLead;
    engine::RefPtr<gui::BMFontLabelNumber> m_pRestCount;
    engine::RefPtr<gui::Image> m_pRestUnit;
    // The start date's two rows, which own their child parts for good and move in and out of the
    // time group as a whole.
    engine::RefPtr<gui::Group> m_pDateGroup;
    engine::RefPtr<gui::Group> m_pTimeOfDayGroup;
    engine::RefPtr<gui::Image> m_pDateSeparator;
    engine::RefPtr<gui::Image> m_pTimeSeparator;
    engine::RefPtr<gui::Image> m_pTimeEnd;
    engine::RefPtr<gui::BMFontLabelNumber> m_pStartNumbers[4];
};

} // namespace jqv
