/*
 * Draws a special chapter's row on top of what the base record does. initComponent collects the
 * layout parts and remembers the banner's own scale and offset. updateView then looks the chapter
 * up and refreshes the separator line, banner, timer and complete mark before handing over to the
 * base, which sizes the row from the result. The countdown and the start date share one time
 * group, so each timer view empties it and puts its own parts back. Those parts are created on
 * first use and kept in members, because updateInfo can show another chapter in the same record.
 */
#include "quest_gui/board/chapter/QuestChapterRecordBanner.h"

#include "gui/Anchor.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Rect.h"
#include "gui/SolidColorRectangle.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest_gui/QuestPicture.h"

#include <cmath>
#include <ctime>

namespace jqv {

namespace {

constexpr float kSecondsPerDay = 86400.0f;
constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;
constexpr float kLineImageHeight = 16.0f;
constexpr float kStartGap = 6.0f;
constexpr float kDateGap = -3.0f;
// A factor on the separator picture's own width, not a width in layout units.
constexpr float kTimeSeparatorWidth = 0.75f;

// Anchor values combine as bit flags, and setAnchor is given the result as an int.
int anchorOf(gui::Anchor first, gui::Anchor second = gui::Anchor::kNone)
{
    return static_cast<int>(first) | static_cast<int>(second);
}

// The anchor point is the middle of the left edge and only the vertical anchor is set, so the
// horizontal position is left to the row's setupAlign.
void placeInTime(gui::Component& component)
{
    component.setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    component.setAnchor(anchorOf(gui::Anchor::kVerticalCenter));
}

gui::Group* createRow()
{
    gui::Group* pGroup = gui::Group::create();
    if (pGroup) {
        pGroup->setAlign(gui::Group::kAlignHorizontal);
        placeInTime(*pGroup);
    }
    return pGroup;
}

} // namespace

QuestChapterRecordBanner* QuestChapterRecordBanner::create(const CreateInfo& info)
{
    auto* pRecord = new QuestChapterRecordBanner();
    return engine::finishCreate(pRecord, pRecord->init(info));
}

QuestChapterRecordBanner::~QuestChapterRecordBanner() = default;

// Picks the largest unit the time exceeds and rounds up, so a started unit counts as a whole one.
// The comparisons are strict: 86400 s is shown as 24 hours and 86401 s as 2 days, 3600 s as 60
// minutes and 3601 s as 2 hours. Zero gives 0 minutes.
std::pair<int, const char*> QuestChapterRecordBanner::restDisplay(std::int64_t restSeconds)
{
    const auto rest = static_cast<float>(restSeconds);
    if (restSeconds > static_cast<std::int64_t>(kSecondsPerDay)) {
        return {static_cast<int>(std::ceil(rest / kSecondsPerDay)), kUnitDay};
    }
    if (restSeconds > static_cast<std::int64_t>(kSecondsPerHour)) {
        return {static_cast<int>(std::ceil(rest / kSecondsPerHour)), kUnitHour};
    }
    return {static_cast<int>(std::ceil(rest / kSecondsPerMinute)), kUnitMinute};
}

bool QuestChapterRecordBanner::init(const CreateInfo& info)
{
    return QuestChapterRecordBase::init(info);
}

// The base parts come first. The lookups all run before the result is checked, so one failed load
// logs every missing part of this class.
bool QuestChapterRecordBanner::initComponent()
{
    if (!QuestChapterRecordBase::initComponent()) {
        return false;
    }
    static constexpr const char* kClass = "QuestChapterRecordBanner";
    m_pImageBanner = findPart<gui::Image>("imageBanner", kClass);
    // The lookup uses the first string, which has to match the layout's spelling. The log shows
    // imagePreparation instead when the cover is missing.
    m_pGrayCover = findPart<gui::SolidColorRectangle>("soldColorGrayCover", kClass, "imagePreparation");
    m_pImageTimeBG = findPart<gui::Image>("imageTimeBG", kClass);
    m_pGroupTime = findPart<gui::Group>("groupTime", kClass);
    m_pImageComplete = findPart<gui::Image>("imageComplete", kClass);
    // Read before the first updateView, which may overwrite both values with 1 and 0 for a chapter
    // without a banner. updateViewBanner needs the layout's values to restore them.
    if (m_pImageBanner) {
        m_bannerScale = m_pImageBanner->getScale();
        m_bannerTop = m_pImageBanner->getAnchorRect().top;
    }
    return m_pImageBanner && m_pGrayCover && m_pImageTimeBG && m_pGroupTime && m_pImageComplete;
}

// Gives an empty path when the chapter or its master record is missing.
std::string
QuestChapterRecordBanner::getBannerImagePath(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const
{
    const auto pSrc = pChapter ? pChapter->getSrcChapterOne() : nullptr;
    return pSrc ? pSrc->getBannerImagePath() : std::string();
}

// The banner image ID decides, not the path. The base's updateViewClear reads that ID directly, so
// overriding this method does not change when the clear stamp shows.
bool QuestChapterRecordBanner::isBanner(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const
{
    const auto pSrc = pChapter ? pChapter->getSrcChapterOne() : nullptr;
    return pSrc && !pSrc->getBannerImageID().empty();
}

void QuestChapterRecordBanner::updateView()
{
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    // Without a chapter the row keeps what it showed before, size included.
    if (!findChapter(pChapter, pSrc)) {
        return;
    }
    // The base update has to come last: it calls getComponentSize, which reads the line group's
    // height set here, and then applies the anchors to the finished parts.
    updateViewAttachLine(*pSrc);
    updateViewBanner(pChapter, *pSrc);
    updateViewTimer(pChapter);
    updateViewComplete();
    QuestChapterRecordBase::updateView();
}

// The group and its picture are created the first time a row needs them. A later entry without a
// line only hides the group, so a reused record does not build it again.
void QuestChapterRecordBanner::updateViewAttachLine(const QuestSrcChapterOne& src)
{
    if (m_info.attachLine) {
        if (!m_pAttachLineGroup) {
            m_pAttachLineGroup = gui::Group::create();
            m_pAttachLineGroup->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            m_pAttachLineGroup->setAnchor(anchorOf(gui::Anchor::kTop, gui::Anchor::kHorizontalCenter));
            addChildComponent(m_pAttachLineGroup.get());
        }
        // The height depends on the row's place: with 5 chapters, index 4 takes the first height
        // and a lower index the second.
        const int count = QuestIssueManager::getInstance().getChapterNum(src.getKind(), m_info.boards);
        const float height =
            count == m_info.index + 1 ? getRecordAttachLineHeight1() : getRecordAttachLineHeight2();
        m_pAttachLineGroup->setContentSize(engine::Size(getContentSize().width, height));
        if (!m_pAttachLineImage) {
            m_pAttachLineImage = gui::Image::create(kAttachLine);
            if (m_pAttachLineImage) {
                m_pAttachLineImage->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
                m_pAttachLineImage->setAnchor(anchorOf(gui::Anchor::kBottom, gui::Anchor::kHorizontalCenter));
                m_pAttachLineImage->setAnchorRect(gui::Rect(0.0f, kLineImageHeight, 0.0f, 0.0f));
                m_pAttachLineGroup->addChildComponent(m_pAttachLineImage.get());
            }
        }
    }
    if (m_pAttachLineGroup) {
        m_pAttachLineGroup->setVisible(m_info.attachLine);
    }
}

// Switches the one banner picture between the chapter's banner and a plain background, with the
// scale and top offset each needs. The chapter must not be null here, although isBanner and
// getBannerImagePath accept that.
void QuestChapterRecordBanner::updateViewBanner(const std::shared_ptr<QuestIssueChapterOne>& pChapter,
                                                const QuestSrcChapterOne& src)
{
    // A running event is never covered, even if it also reports preparation.
    m_pGrayCover->setVisible(!pChapter->isEventInSession() && pChapter->isEventInPreparation());
    const bool banner = isBanner(pChapter);
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pGroupDifficulty.get()),
          static_cast<gui::Component*>(m_pImageNew.get()), static_cast<gui::Component*>(m_pImageClear.get()),
          static_cast<gui::Component*>(m_pLabelName.get())}) {
        pPart->setVisible(!banner);
    }
    const std::string before = m_pImageBanner->getResourcePath();
    if (banner) {
        const std::string path = getBannerImagePath(pChapter);
        // Scale and offset are touched only when the picture is replaced, so a refresh of the same
        // banner leaves them alone.
        if (before != path && quest::setPictureIfChanged(*m_pImageBanner, path)) {
            m_pImageBanner->setScale(m_bannerScale);
            gui::Rect anchorRect = m_pImageBanner->getAnchorRect();
            anchorRect.top = m_bannerTop;
            m_pImageBanner->setAnchorRect(anchorRect);
        }
        return;
    }
    const bool allClear = QuestHistoryManager::getInstance().isAllClear(m_info.chapterID);
    const char* pBackGround = allClear ? kAllClearBackGround : kBackGround;
    // The left side is a std::string, so this compares the path text and not the pointers.
    if (before != pBackGround && quest::setPictureIfChanged(*m_pImageBanner, pBackGround)) {
        // The backgrounds are drawn unscaled with no top offset. The layout's values stay in
        // m_bannerScale and m_bannerTop for the next banner.
        m_pImageBanner->setScale(1.0f);
        gui::Rect anchorRect = m_pImageBanner->getAnchorRect();
        anchorRect.top = 0.0f;
        m_pImageBanner->setAnchorRect(anchorRect);
    }
    m_pLabelName->setText(src.getName());
    // Back to full size first, or a short name shown after a long one would stay shrunk.
    m_pLabelName->setScale(1.0f);
    const float width = m_pLabelName->getContentSize().width;
    // Shrinks a name that is too wide until it just fits: 250 wide in a view of 200 gives a scale
    // of 0.8. Names that fit are not enlarged.
    if (width > getBannerRecordNameViewWidth() && width > 0.0f) {
        m_pLabelName->setScale(getBannerRecordNameViewWidth() / width);
    }
    updateViewDifficulty();
}

// A running event takes precedence over preparation, so a chapter reporting both shows the time
// left and not the start date.
void QuestChapterRecordBanner::updateViewTimer(const std::shared_ptr<QuestIssueChapterOne>& pChapter)
{
    const bool session = pChapter->isEventInSession();
    const bool preparation = pChapter->isEventInPreparation();
    if (session) {
        updateViewTimerPeriodEnd(*pChapter);
    } else if (preparation) {
        updateViewTimerPeriodStart(*pChapter);
    }
    m_pImageTimeBG->setVisible(session || preparation);
    if (session || preparation) {
        quest::setPictureIfChanged(*m_pImageTimeBG, isBanner(pChapter) ? kTimeBannerBG : kTimeBG);
    }
}

// Can return null, which is why the timer views test each number before they set or add it.
gui::BMFontLabelNumber* QuestChapterRecordBanner::createNumber()
{
    gui::BMFontLabelNumber* pNumber = gui::BMFontLabelNumber::create(0, kNumberSheet);
    if (pNumber) {
        placeInTime(*pNumber);
    }
    return pNumber;
}

gui::Image* QuestChapterRecordBanner::createPart(const char* pPath)
{
    gui::Image* pImage = gui::Image::create(pPath);
    if (pImage) {
        placeInTime(*pImage);
    }
    return pImage;
}

// Shows the time left as lead picture, count and unit picture. The parts are added again on each
// call because the group is emptied first; the RefPtr members keep them alive in between.
void QuestChapterRecordBanner::updateViewTimerPeriodEnd(const QuestIssueChapterOne& chapter)
{
    const auto [count, pUnit] = restDisplay(chapter.getPeriodRestTime());
    m_pGroupTime->removeAllChildComponents();
    // Clears the gap that the start date display leaves on the shared group.
    m_pGroupTime->setGap(0.0f);
    if (!m_pRestLead) {
        m_pRestLead = createPart(kRestLead);
    }
    if (!m_pRestCount) {
        m_pRestCount = createNumber();
    }
    if (!m_pRestUnit) {
        m_pRestUnit = createPart(pUnit);
    } else {
        // The unit part is reused, so its picture has to follow when the rest drops, say, from
        // days to hours.
        quest::setPictureIfChanged(*m_pRestUnit, pUnit);
    }
    if (m_pRestCount) {
        m_pRestCount->setNumber(count, true);
    }
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pRestLead.get()), static_cast<gui::Component*>(m_pRestCount.get()),
          static_cast<gui::Component*>(m_pRestUnit.get())}) {
        if (pPart) {
            m_pGroupTime->addChildComponent(pPart);
        }
    }
    // Runs after the count and unit are set, so the row is laid out with their current widths.
    m_pGroupTime->setupAlign();
}

// Shows the start as a date row and a time row inside the time group. Both rows are built once;
// later calls only change the numbers and align again.
void QuestChapterRecordBanner::updateViewTimerPeriodStart(const QuestIssueChapterOne& chapter)
{
    const auto start = static_cast<std::time_t>(chapter.getPeriodStartTime());
    std::tm local{};
    // Converts to the device's time zone, so the same start can show a different hour or day
    // elsewhere.
    localtime_r(&start, &local);
    m_pGroupTime->removeAllChildComponents();
    m_pGroupTime->setGap(kStartGap);
    if (!m_pDateGroup) {
        m_pDateGroup = createRow();
        m_pStartNumbers[kStartMonth] = createNumber();
        m_pDateSeparator = createPart(kDateSeparator);
        m_pStartNumbers[kStartDay] = createNumber();
        for (gui::Component* pPart : {static_cast<gui::Component*>(m_pStartNumbers[kStartMonth].get()),
                                      static_cast<gui::Component*>(m_pDateSeparator.get()),
                                      static_cast<gui::Component*>(m_pStartNumbers[kStartDay].get())}) {
            if (pPart) {
                m_pDateGroup->addChildComponent(pPart);
            }
        }
    }
    if (!m_pTimeOfDayGroup) {
        m_pTimeOfDayGroup = createRow();
        m_pStartNumbers[kStartHour] = createNumber();
        m_pTimeSeparator = createPart(kTimeSeparator);
        if (m_pTimeSeparator) {
            const engine::Size size = m_pTimeSeparator->getContentSize();
            // Done only at creation. On each update it would shrink the separator further, to 0.75
            // and then 0.5625 of its width.
            m_pTimeSeparator->setContentSize(engine::Size(size.width * kTimeSeparatorWidth, size.height));
        }
        m_pStartNumbers[kStartMinute] = createNumber();
        if (m_pStartNumbers[kStartMinute]) {
            // Minutes are padded to two digits, so five past nine reads 9:05. The hour gets no
            // such setting.
            m_pStartNumbers[kStartMinute]->setZeroFillEnable(true, false);
            m_pStartNumbers[kStartMinute]->setZeroFillDigitNum(2, false);
        }
        m_pTimeEnd = createPart(kTimeEnd);
        for (gui::Component* pPart : {static_cast<gui::Component*>(m_pStartNumbers[kStartHour].get()),
                                      static_cast<gui::Component*>(m_pTimeSeparator.get()),
                                      static_cast<gui::Component*>(m_pStartNumbers[kStartMinute].get()),
                                      static_cast<gui::Component*>(m_pTimeEnd.get())}) {
            if (pPart) {
                m_pTimeOfDayGroup->addChildComponent(pPart);
            }
        }
    }
    // The order must match StartField, which indexes both arrays. tm_mon counts from 0, hence the
    // 1 added: 5 March, 09:05 gives 3, 5, 9, 5.
    const int values[] = {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
    for (int field = kStartMonth; field <= kStartMinute; ++field) {
        if (m_pStartNumbers[field]) {
            m_pStartNumbers[field]->setNumber(values[field], true);
        }
    }
    // The gap is negative and draws the month, separator and day closer together.
    m_pDateGroup->setGap(kDateGap);
    m_pDateGroup->setupAlign();
    m_pGroupTime->addChildComponent(m_pDateGroup.get());
    m_pTimeOfDayGroup->setupAlign();
    m_pGroupTime->addChildComponent(m_pTimeOfDayGroup.get());
    // The outer group is aligned last, after both inner rows have their final layout.
    m_pGroupTime->setupAlign();
}

// Null for a field outside the enum, and also until a start date has been shown once.
gui::BMFontLabelNumber* QuestChapterRecordBanner::getStartNumber(int field) const
{
    return field >= kStartMonth && field <= kStartMinute ? m_pStartNumbers[field].get() : nullptr;
}

void QuestChapterRecordBanner::updateViewComplete()
{
    m_pImageComplete->setVisible(QuestHistoryManager::getInstance().isStampAllComplete(m_info.chapterID));
}

// Adds the line's height to the layout's: a root 100 high with a line group of 20 gives 120. The
// attachLine test is needed because the hidden group outlives an entry that had a line.
engine::Size QuestChapterRecordBanner::getComponentSize() const
{
    const engine::Size root = m_pRoot->getContentSize();
    if (m_info.attachLine && m_pAttachLineGroup) {
        return engine::Size(root.width, root.height + m_pAttachLineGroup->getContentSize().height);
    }
    return root;
}

} // namespace jqv
