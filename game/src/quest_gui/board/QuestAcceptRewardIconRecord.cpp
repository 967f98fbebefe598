/*
 * Lays out one reward rule as a title strip above a grid of icons. updateInfo() serves new and
 * recycled rows alike: setupIcons() refills the grid and sizes the row, then setupTitle() rebuilds
 * the title's contents for the rule kind. Grid and title background are created once and kept,
 * whereas the title's content group is made anew each time. rowHeight() works out the same height
 * without building a row, so a scroller can reserve space beforehand. onExit() unbinds the grid,
 * and the next updateInfo() binds it again.
 */
#include "quest_gui/board/QuestAcceptRewardIconRecord.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollBar.h"
#include "quest/QuestRewardSrc.h"
#include "quest_gui/icon/QuestRewardIcon.h"
#include "system/localize/LocalizeText.h"

namespace jqv {

const engine::Size QuestAcceptRewardIconRecord::s_contentSize(600.0f, 62.0f);

namespace {

// These four numbers are matched against QuestRewardSrc::ruleKind in setupTitle(); any other value
// gets the fallback text.
constexpr int kRuleDefault = 0;
constexpr int kRuleMultiple = 1;
constexpr int kRulePoint = 2;
constexpr int kRuleRange = 3;
constexpr float kTitleSliceWidth = 150.0f;
constexpr float kTitleSliceHeight = 52.0f;
constexpr float kTitleMargin = 60.0f;
constexpr float kTitleGap = 4.0f;
constexpr float kUndefaultFontSize = 26.0f;
constexpr const char* kMidashi07 = "gui/quest/board/questboard_popup_midashi07.png";
constexpr const char* kMidashi08 = "gui/quest/board/questboard_popup_midashi08.png";
constexpr const char* kMidashi09 = "gui/quest/board/questboard_popup_midashi09.png";
constexpr const char* kMidashi10 = "gui/quest/board/questboard_popup_midashi10.png";
constexpr const char* kMidashi11 = "gui/quest/board/questboard_popup_midashi11.png";
constexpr const char* kMidashi12 = "gui/quest/board/questboard_popup_midashi12.png";
constexpr const char* kMidashi13 = "gui/quest/board/questboard_popup_midashi13.png";
constexpr const char* kSeparator = "gui/quest/board/clear_number/number_10.png";
constexpr const char* kRangeMark = "gui/quest/board/clear_number/number_11.png";

// Counts only rewards that can have an icon. The result has to match the number of entries
// fillShowableRewards() puts in the grid, or the reserved height and the row's real height drift
// apart.
std::size_t showableCount(const QuestRewardSrc& source)
{
    std::size_t count = 0;
    for (const QuestRewardSrcBase& reward : source.rewards) {
        if (QuestRewardIcon::canCreateIcon(reward.kind)) {
            ++count;
        }
    }
    return count;
}

} // namespace

QuestAcceptRewardIconRecord* QuestAcceptRewardIconRecord::create(const QuestRewardSrc& source)
{
    auto* pRecord = new QuestAcceptRewardIconRecord();
    return engine::finishCreate(pRecord, pRecord->init(source));
}

float QuestAcceptRewardIconRecord::rowHeight(const QuestRewardSrc& source)
{
    // The fixed height covers the title alone: a grid of height 200 makes a row of 262.
    return quest::rewardGridHeight(showableCount(source)) + s_contentSize.height;
}

bool QuestAcceptRewardIconRecord::init(const QuestRewardSrc& source)
{
    if (!gui::Component::init()) {
        return false;
    }
    // setupIcons() dereferences this, so it must be made before updateInfo() runs.
    m_pRewardData = std::make_shared<quest::RewardData>();
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    updateInfo(source);
    return true;
}

void QuestAcceptRewardIconRecord::updateInfo(const QuestRewardSrc& source)
{
    setupIcons(source);
    setOpacity(255);
    setupTitle(source);
}

void QuestAcceptRewardIconRecord::setupIcons(const QuestRewardSrc& source)
{
    if (!m_pGrid) {
        m_pGrid = gui::GridView::create();
        // One cell high is just a starting size; the real height is set below once the rewards are
        // known.
        m_pGrid->setContentSize(engine::Size(kGridWidth, quest::kRewardCellSize));
        m_pGrid->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pGrid->setAnchor(9);
        m_pGrid->setAnchorRect(gui::Rect(0.0f, 0.0f, 30.0f, 0.0f));
        addChildComponent(m_pGrid.get());
    }
    // A row the scroller hands back has left the stage, which detached its grid.
    m_pGrid->setDataContainer(m_pRewardData);
    m_pGrid->setCreateRenderComponentFunc(quest::rewardIconFactory());
    m_pGrid->setCalculateContentSizeFunc(quest::rewardCellSize());
    quest::fillShowableRewards(*m_pRewardData, source.rewards);
    // The height comes from the filtered list, so it has to be read after the fill; rewards
    // without an icon take up no space.
    const float height = quest::rewardGridHeight(m_pRewardData->data.size());
    m_pGrid->setContentSize(engine::Size(kGridWidth, height));
    m_pGrid->setScrollBarViewMode(gui::ScrollBar::kViewMode_Invisible);
    // The data changed behind the grid's back, so its cells are invalidated first, then the view
    // returns to the start and is updated and laid out at the new size.
    m_pGrid->invalidateContainer();
    m_pGrid->setFocusIndex(0, 0.0f);
    m_pGrid->update(0.0f);
    m_pGrid->updateLayout();
    m_pGrid->applyToTransformFromAnchor();
    // The row grows with its grid and so matches what rowHeight() reports for the same rule.
    setContentSize(engine::Size(s_contentSize.width, s_contentSize.height + height));
}

void QuestAcceptRewardIconRecord::setupTitle(const QuestRewardSrc& source)
{
    if (!m_pTitle) {
        gui::Image9Slice* pTitle = gui::Image9Slice::create(kTitlePicture);
        // If the picture cannot be loaded, a plain slice takes its place, so the code below can
        // rely on m_pTitle not being null.
        m_pTitle = pTitle ? pTitle : gui::Image9Slice::create();
        m_pTitle->set9SliceScaleSize(engine::Size(kTitleSliceWidth, kTitleSliceHeight));
        m_pTitle->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        m_pTitle->setAnchorRect(gui::Rect(2.0f, 0.0f, 0.0f, 0.0f));
        m_pTitle->setAnchor(5);
        addChildComponent(m_pTitle.get());
    } else {
        // A recycled row still holds the previous rule's numbers and words; without this they
        // would show beneath the new ones.
        m_pTitle->removeAllChildComponents();
    }
    m_pTitleContent = gui::Group::create();
    m_pTitleContent->setAlign(gui::Group::kAlignHorizontal);
    m_pTitleContent->setAutoSize(true);
    m_pTitleContent->setGap(kTitleGap);
    m_pTitleContent->setAnchor(gui::Anchor::kCenter);
    m_pTitleContent->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTitleContent->setAnchorRect(gui::Rect(0.0f, 4.0f, 0.0f, 0.0f));
    m_pTitle->addChildComponent(m_pTitleContent.get());
    // The point and range kinds share the closing pictures of addUnit(). The multiple kind places
    // its own words between its numbers, so it does not call it.
    switch (source.ruleKind) {
    case kRuleDefault:
        addDefault();
        break;
    case kRuleMultiple:
        addMultiple(source);
        break;
    case kRulePoint:
        addPoint(source);
        addUnit();
        break;
    case kRuleRange:
        addRange(source);
        addUnit();
        break;
    default:
        addUnDefault();
        break;
    }
    // Alignment has to come before the width is read, because the group sizes itself to its
    // contents. A content width of 120 then gives a strip of 180, while the height stays as it
    // was.
    m_pTitleContent->setupAlign();
    m_pTitle->set9SliceScaleSize(engine::Size(m_pTitleContent->getContentSize().width + kTitleMargin,
                                              m_pTitle->getContentSize().height));
}

void QuestAcceptRewardIconRecord::addNumber(int value)
{
    // A number that cannot be created is left out, and the rest of the title is still built.
    // addWord() treats its pictures the same way.
    gui::BMFontLabelNumber* pNumber = gui::BMFontLabelNumber::create(value, kNumberSheet);
    if (pNumber) {
        pNumber->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pNumber->setAnchor(gui::Anchor::kVerticalCenter);
        m_pTitleContent->addChildComponent(pNumber);
    }
}

void QuestAcceptRewardIconRecord::addWord(const char* path)
{
    if (gui::Image* pWord = gui::Image::create(path)) {
        pWord->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pWord->setAnchor(gui::Anchor::kVerticalCenter);
        m_pTitleContent->addChildComponent(pWord);
    }
}

void QuestAcceptRewardIconRecord::addDefault()
{
    if (gui::Image* pWord = gui::Image::create(kMidashi07)) {
        pWord->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pWord->setAnchor(gui::Anchor::kCenter);
        m_pTitleContent->addChildComponent(pWord);
    }
}

// Two values are needed; with fewer, nothing is added. For {5, 3} the title reads 5, three word
// pictures, 3, then three more, in exactly this order, since the group lines its children up as
// they are added.
void QuestAcceptRewardIconRecord::addMultiple(const QuestRewardSrc& source)
{
    if (source.ruleValues.size() < 2) {
        return;
    }
    addNumber(source.ruleValues[0]);
    for (const char* pWord : {kMidashi09, kMidashi10, kMidashi12}) {
        addWord(pWord);
    }
    addNumber(source.ruleValues[1]);
    for (const char* pWord : {kMidashi09, kMidashi11, kMidashi13}) {
        addWord(pWord);
    }
}

// Puts a separator before every value but the first: {1, 3, 5} gives 1, separator, 3, separator,
// 5. A single value gets no separator.
void QuestAcceptRewardIconRecord::addPoint(const QuestRewardSrc& source)
{
    bool first = true;
    for (const int value : source.ruleValues) {
        if (!first) {
            if (gui::Image* pSeparator = gui::Image::create(kSeparator)) {
                // Unlike the numbers, which are centred vertically, the separator sits at the
                // bottom of the line, raised by one unit.
                pSeparator->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                pSeparator->setAnchor(gui::Anchor::kBottom);
                pSeparator->setAnchorRect(gui::Rect(0.0f, 1.0f, 0.0f, 0.0f));
                m_pTitleContent->addChildComponent(pSeparator);
            }
        }
        addNumber(value);
        first = false;
    }
}

// Shows only the two ends, so {3, 7} becomes 3, the range mark, 7. Values after the second are
// ignored, and fewer than two add nothing.
void QuestAcceptRewardIconRecord::addRange(const QuestRewardSrc& source)
{
    if (source.ruleValues.size() < 2) {
        return;
    }
    addNumber(source.ruleValues[0]);
    addWord(kRangeMark);
    addNumber(source.ruleValues[1]);
}

void QuestAcceptRewardIconRecord::addUnit()
{
    addWord(kMidashi09);
    addWord(kMidashi08);
}

// Used for rule kinds the switch does not know; localized text stands in for the numbers and word
// pictures.
void QuestAcceptRewardIconRecord::addUnDefault()
{
    const std::string text =
        LocalizeText::get("quest_texts", "quest_accept_reward_rule_undefault").string_value();
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, "", kUndefaultFontSize);
    if (pLabel) {
        pLabel->setColor(255, 255, 255);
        pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pLabel->setAnchor(gui::Anchor::kCenter);
        m_pTitleContent->addChildComponent(pLabel);
    }
}

// Drops the grid's data and functions but keeps the grid and m_pRewardData. A row that comes back
// must therefore go through updateInfo() before it can show icons again.
void QuestAcceptRewardIconRecord::onExit()
{
    if (m_pGrid) {
        m_pGrid->setDataContainer(std::shared_ptr<ScrollDataContainer>());
        m_pGrid->setCreateRenderComponentFunc(nullptr);
        m_pGrid->setCalculateContentSizeFunc(nullptr);
    }
    gui::Component::onExit();
}

} // namespace jqv
