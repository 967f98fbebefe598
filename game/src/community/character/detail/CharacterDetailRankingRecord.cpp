/*
 * Builds one list row from a layout file and fills it from a ranking record. Creation loads the
 * layout, looks up the named parts, remembers their original geometry, attaches the tap handler
 * and then shows the first record. Later records come through updateInfo, which stores them and
 * repaints everything, so the same row can serve many records in turn. The entrance animation is
 * started separately, and terminate detaches the tap handler.
 */
#include "community/character/detail/CharacterDetailRankingRecord.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityJoin.h"
#include "community/character/detail/CharacterRankingRowParts.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinOpenInfo.h"

namespace jqv {

CharacterDetailRankingRecord* CharacterDetailRankingRecord::create(const CharacterRankingInfoOne& record,
                                                                   const std::string& valueFormat,
                                                                   float rankColumnWidth)
{
    auto* pRecord = new CharacterDetailRankingRecord();
    return engine::finishCreate(pRecord, pRecord->init(record, valueFormat, rankColumnWidth));
}

// The order matters: refresh uses the part pointers unchecked, so initComponent has to succeed
// before updateInfo runs. The handler is added here and not in updateInfo, so a reused row does
// not collect a second one.
bool CharacterDetailRankingRecord::init(const CharacterRankingInfoOne& record, const std::string& valueFormat,
                                        float rankColumnWidth)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    // The row takes the size of its layout, so the size is right before any record is shown.
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pRoot.get());
    addEvent();
    updateInfo(record, valueFormat, rankColumnWidth);
    return true;
}

// Each part is required, because the later code uses the pointers without a null check.
bool CharacterDetailRankingRecord::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pLabelRank = root.findChildComponentByName<gui::LabelTTF>("labelRank");
    m_pLabelName = root.findChildComponentByName<gui::LabelTTF>("labelName");
    m_pLabelOverallPower = root.findChildComponentByName<gui::LabelTTF>("labelOverallPower");
    m_pGroupFaceIcon = root.findChildComponentByName<gui::Group>("groupFaceIcon");
    m_pGroupParam = root.findChildComponentByName<gui::Group>("groupParam");
    m_pImage9Line = root.findChildComponentByName<gui::Image9Slice>("image9Line");
    if (!m_pBtnBG || !m_pLabelRank || !m_pLabelName || !m_pLabelOverallPower || !m_pGroupFaceIcon ||
        !m_pGroupParam || !m_pImage9Line) {
        return false;
    }
    // The geometry is saved once, while it is still that of the layout. refreshRankColumn computes
    // from these copies; starting from the current values instead would add the shift again at
    // each reuse.
    m_labelRankAnchorRect = m_pLabelRank->getAnchorRect();
    m_groupParamAnchorRect = m_pGroupParam->getAnchorRect();
    m_lineSize = m_pImage9Line->getContentSize();
    return true;
}

void CharacterDetailRankingRecord::updateInfo(const CharacterRankingInfoOne& record,
                                              const std::string& valueFormat, float rankColumnWidth)
{
    m_valueFormat = valueFormat;
    m_record = record;
    m_rankColumnWidth = rankColumnWidth;
    refresh();
}

// Repaints the row from the stored members alone. If no face icon can be shown or the background
// cannot be set, it returns early and the later steps do not run.
void CharacterDetailRankingRecord::refresh()
{
    // The row may have been used before, so root and face are put back to full opacity whatever an
    // earlier animation left.
    m_pRoot->setOpacity(255);
    community_face::show(m_pFaceIcon, *m_pGroupFaceIcon, m_record.m_appearance, kFaceIconSize);
    if (!m_pFaceIcon) {
        return;
    }
    m_pFaceIcon->setOpacity(255);
    m_pFaceIcon->setVisible(true);
    if (!ranking_rows::setBackground(*m_pBtnBG, getImageRecordPath())) {
        return;
    }
    m_pLabelRank->setText(
        ranking_texts::formatInteger(ranking_texts::get(kRankKey), m_record.m_rank, kRankKey));
    m_pLabelName->setText(m_record.m_name);
    m_pLabelOverallPower->setText(
        ranking_texts::formatInteger(m_valueFormat, m_record.getShownScore(), "of the record parameter"));
    refreshRankColumn();
}

// Makes room for the widest rank of the list by moving the left edge of the rank label and the
// parameter group, and shortening the line by the same amount.
void CharacterDetailRankingRecord::refreshRankColumn()
{
    // With a layout left of 90 and a column of 120 the shift is 30: both left edges move by 30 and
    // the line loses 30 of its width. With a column of 80 it is -10, nothing is widened, and the
    // saved layout values are written back, which also resets a reused row.
    const float shift = m_rankColumnWidth - m_labelRankAnchorRect.left;
    gui::Rect rankRect = m_labelRankAnchorRect;
    gui::Rect paramRect = m_groupParamAnchorRect;
    engine::Size lineSize = m_lineSize;
    if (shift > 0.0f) {
        rankRect.left += shift;
        paramRect.left += shift;
        lineSize.width -= shift;
    }
    m_pLabelRank->setAnchorRect(rankRect);
    m_pGroupParam->setAnchorRect(paramRect);
    m_pImage9Line->setContentSize(lineSize);
}

// The row and its face are animated separately from the same arguments. With empty arguments the
// face step is left out, while stageIn still gets the empty list.
void CharacterDetailRankingRecord::runAction(const std::vector<std::string>& args)
{
    ranking_rows::stageIn(*m_pRoot, kStageInSeconds, args);
    if (!args.empty() && m_pFaceIcon) {
        ranking_rows::showFaceLater(*m_pFaceIcon, args, kFaceDelaySeconds, kFaceFadeSeconds);
    }
}

// Without an OwnManager no row counts as the player's own.
bool CharacterDetailRankingRecord::isOwn() const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn && m_record.m_cuid == pOwn->getLoginCUID();
}

const char* CharacterDetailRankingRecord::getImageRecordPath() const
{
    static const char* const kRankBackgrounds[] = {
        "gui/common_base/rank1base.png", "gui/common_base/rank2base.png", "gui/common_base/rank3base.png"};
    // The own row is tested first, so the player keeps the own background even at rank 1 to 3.
    if (isOwn()) {
        return kOwnBackground;
    }
    // Rank 2 takes index 1, rank2base.png. Zero, negative ranks and ranks from 4 up get the plain
    // background, so the array is never read out of range.
    return m_record.m_rank >= 1 && m_record.m_rank <= 3 ? kRankBackgrounds[m_record.m_rank - 1]
                                                        : kPlainBackground;
}

void CharacterDetailRankingRecord::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailRankingRecord::onTapRecord, m_pBtnBG,
                               gui::kEvent_TouchUpInside);
}

// Must name the same method, button and event as addEvent to match the handler added there.
void CharacterDetailRankingRecord::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailRankingRecord::onTapRecord, m_pBtnBG,
                                  gui::kEvent_TouchUpInside);
}

void CharacterDetailRankingRecord::terminate()
{
    removeEvent();
}

// Uses the character of the record held at the time of the tap, so a reused row opens the one it
// shows now. The popup is placed by the front HUD's rectangle, hence the early return while there
// is no HUD.
void CharacterDetailRankingRecord::onTapRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!DefaultFrontHUD::isInitialize()) {
        return;
    }
    CommunityJoinOpenInfo* pInfo =
        CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_Ranking, m_record.m_cuid,
                                      CommunityJoinOpenInfo::kDisableBtn_All);
    CommunityJoin::createOrOpen(DefaultFrontHUD::getInstance()->getTargetRect(), pInfo);
}

} // namespace jqv
