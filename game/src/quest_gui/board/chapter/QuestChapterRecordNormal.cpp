/*
 * Fills a chapter's row on the quest board. updateView looks the chapter up once and hands its
 * source data to the index and name steps, while the cleared ratio and the background come from
 * QuestHistoryManager by chapter ID. The index step has to run before the name step, because the
 * room left for the name depends on whether the index is showing.
 */
#include "quest_gui/board/chapter/QuestChapterRecordNormal.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Rect.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest_gui/QuestPicture.h"

namespace jqv {

namespace {

// The highest ratio that still gets the ordinary look: 99 keeps it, 100 switches to the full sheet
// and unit.
constexpr int kFullRatio = 99;

} // namespace

QuestChapterRecordNormal* QuestChapterRecordNormal::create(const CreateInfo& info)
{
    auto* pRecord = new QuestChapterRecordNormal();
    return engine::finishCreate(pRecord, pRecord->init(info));
}

QuestChapterRecordNormal::~QuestChapterRecordNormal() = default;

bool QuestChapterRecordNormal::init(const CreateInfo& info)
{
    return QuestChapterRecordBase::init(info);
}

bool QuestChapterRecordNormal::initComponent()
{
    if (!QuestChapterRecordBase::initComponent()) {
        return false;
    }
    static constexpr const char* kClass = "QuestChapterRecordNormal";
    static constexpr const char* kBase = "QuestChapterRecordBase";
    m_pImageIndexUnit = findPart<gui::Image>("imageIndexUnit", kClass);
    m_pBmFontIndex = findPart<gui::BMFontLabelNumber>("bmFontIndex", kClass);
    m_pGroupClearRatio = findPart<gui::Group>("groupClearRatio", kBase);
    m_pBmFontClearRatio = findPart<gui::BMFontLabelNumber>("bmFontClearRatio", kBase);
    m_pImageClearRatioUnit = findPart<gui::Image>("imageClearRatioUnit", kBase);
    // One missing part fails the whole setup, which is why the update methods use these pointers
    // without checking them.
    return m_pImageIndexUnit && m_pBmFontIndex && m_pGroupClearRatio && m_pBmFontClearRatio &&
           m_pImageClearRatioUnit;
}

void QuestChapterRecordNormal::updateView()
{
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    // When the chapter is not found the row keeps what it showed before, and the base update is
    // skipped as well.
    if (!findChapter(pChapter, pSrc)) {
        return;
    }
    updateViewIndex(*pSrc);
    updateViewName(*pSrc);
    updateViewClearRatio();
    QuestChapterRecordBase::updateView();
}

void QuestChapterRecordNormal::updateViewIndex(const QuestSrcChapterOne& src)
{
    const bool scenario = src.getKind() == 0;
    m_pBmFontIndex->setVisible(scenario);
    m_pImageIndexUnit->setVisible(scenario);
    m_pBmFontIndex->setNumber(src.getScenarioIndex(), true);
}

void QuestChapterRecordNormal::updateViewName(const QuestSrcChapterOne& src)
{
    m_pLabelName->setText(src.getName());
    // Back to full size first, so that the scale given to an earlier, longer name does not stay on
    // a short one.
    m_pLabelName->setScale(1.0f);
    float allowed = getNormalRecordNameViewWidth();
    // With a view width of 400 and the index unit's left edge at 70, 400 - (70 + 50) leaves 280: a
    // name 350 wide is scaled to 0.8, one 200 wide stays at 1.
    if (m_pBmFontIndex->isVisible()) {
        allowed -= m_pImageIndexUnit->getAnchorRect().left + kIndexMargin;
    }
    const float width = m_pLabelName->getContentSize().width;
    if (width > allowed && width > 0.0f) {
        m_pLabelName->setScale(allowed / width);
    }
}

void QuestChapterRecordNormal::updateViewClearRatio()
{
    const int ratio = QuestHistoryManager::getInstance().getClearedRatio(m_info.chapterID);
    const bool full = ratio > kFullRatio;
    m_pBmFontClearRatio->setPlistBinaryFile(full ? kFullRatioSheet : kRatioSheet);
    m_pBmFontClearRatio->setNumber(ratio, true);
    quest::setPictureIfChanged(*m_pImageClearRatioUnit, full ? kFullRatioUnit : kRatioUnit);
    // Aligned last, once the digits and the unit picture that the group lays out are final.
    m_pGroupClearRatio->setupAlign();
}

void QuestChapterRecordNormal::updateViewBackGround()
{
    const bool allClear = QuestHistoryManager::getInstance().isAllClear(m_info.chapterID);
    quest::setPictureIfChanged(*m_pImageBackGround, allClear ? kAllClearBackGround : kBackGround);
}

} // namespace jqv
