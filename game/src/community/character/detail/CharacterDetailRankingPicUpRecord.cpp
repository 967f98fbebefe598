/*
 * Shows one summary card of the ranking: a character's face, name, score and rank, or a message
 * image when the record has no name. init builds the card transparent, updateInfo stores a record
 * and redraws the parts, and runAction then brings the card in and lets its tag pop up. All cards
 * share one layout, and the record type chooses the tag and background pictures. A tap opens the
 * community window for the recorded character until terminate removes the handler.
 */
#include "community/character/detail/CharacterDetailRankingPicUpRecord.h"

#include "base/object/CCMakeShared.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityJoin.h"
#include "community/character/detail/CharacterRankingRowParts.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv {

namespace {

constexpr float kTagStartScale = 0.3f;
constexpr float kTagGrowSeconds = 0.09f;
constexpr float kTagGrowScaleX = 1.25f;
constexpr float kTagGrowScaleY = 1.15f;
constexpr float kTagGrowRate = 2.0f;
constexpr float kTagFadeSeconds = 0.07f;
constexpr float kTagShrinkSeconds = 0.08f;
constexpr float kTagShrinkRate = 1.4f;

} // namespace

CharacterDetailRankingPicUpRecord*
CharacterDetailRankingPicUpRecord::create(const std::shared_ptr<gui::Component>& pParent, RecordType type,
                                          const std::string& valueFormat)
{
    auto* pRecord = new CharacterDetailRankingPicUpRecord();
    return engine::finishCreate(pRecord, pRecord->init(pParent, type, valueFormat));
}

bool CharacterDetailRankingPicUpRecord::init(const std::shared_ptr<gui::Component>& pParent, RecordType type,
                                             const std::string& valueFormat)
{
    if (!pParent) {
        return false;
    }
    // Must be set before initComponent, which picks the tag picture by type.
    m_type = type;
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    m_valueFormat = valueFormat;
    m_pParent = pParent;
    m_pParent->addChildComponent(m_pRoot.get());
    // The card stays unseen until runAction stages it in, so an unfilled layout does not show
    // while the request runs.
    m_pRoot->setOpacity(0);
    addEvent();
    return true;
}

bool CharacterDetailRankingPicUpRecord::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pGroupFaceIcon = root.findChildComponentByName<gui::Group>("groupFaceIcon");
    m_pImageTag = root.findChildComponentByName<gui::Image>("imageTag");
    m_pLabelName = root.findChildComponentByName<gui::LabelTTF>("labelName");
    m_pLabelOverallPower = root.findChildComponentByName<gui::LabelTTF>("labelOverallPower");
    m_pLabelRank = root.findChildComponentByName<gui::LabelTTF>("labelRank");
    m_pImageMessage = root.findChildComponentByName<gui::Image9Slice>("imageMessage");
    if (m_pImageTag) {
        // A tag picture that cannot be loaded does not fail the card; the image then keeps what
        // the layout gave it. Only a missing part makes the result false.
        if (Sprite* pSprite = Sprite::create(getImagePathRecordTag())) {
            m_pImageTag->setSprite(pSprite);
        }
    }
    return m_pBtnBG && m_pGroupFaceIcon && m_pImageTag && m_pLabelName && m_pLabelOverallPower &&
           m_pLabelRank && m_pImageMessage;
}

void CharacterDetailRankingPicUpRecord::updateInfo(const CharacterRankingInfoOne& record,
                                                   const std::string& valueFormat)
{
    // The record is copied, so the card does not depend on the caller's list, which the page
    // clears on its next answer. The format comes along each time because it changes with the
    // ranking type.
    m_record = record;
    m_valueFormat = valueFormat;
    refresh();
}

void CharacterDetailRankingPicUpRecord::refresh()
{
    // An empty name stands for "no character here" and decides between the face and the message
    // image.
    const bool hasName = !m_record.m_name.empty();
    if (hasName) {
        community_face::show(m_pFaceIcon, *m_pGroupFaceIcon, m_record.m_appearance, kFaceIconSize);
    }
    // The face icon may not exist yet if no named record has been shown. One left from an earlier
    // record is hidden when the new record has no name.
    if (m_pFaceIcon) {
        m_pFaceIcon->setVisible(hasName);
    }
    // When the background cannot be set, the labels and the message image keep their previous
    // state.
    if (!ranking_rows::setBackground(*m_pBtnBG, getImagePathRecord())) {
        return;
    }
    m_pLabelName->setText(m_record.m_name);
    m_pLabelOverallPower->setText(
        ranking_texts::formatInteger(m_valueFormat, m_record.getShownScore(), "of the record parameter"));
    // Ranks count from 1, so 0 or a negative number gives the "not ranked" text, while 1 is put
    // into the rank format.
    m_pLabelRank->setText(m_record.m_rank < 1 ? ranking_texts::get(kNotRankKey)
                                              : ranking_texts::formatInteger(ranking_texts::get(kRankKey),
                                                                             m_record.m_rank, kRankKey));
    m_pLabelRank->setVisible(isRankEnabled());
    m_pImageMessage->setVisible(!hasName);
}

const char* CharacterDetailRankingPicUpRecord::getImagePathRecordTag() const
{
    switch (m_type) {
    case kRecordType_Top:
        return "gui/menu/top/ranking/top03_parts02.png";
    case kRecordType_Rookie:
        return "gui/menu/top/ranking/top03_parts03.png";
    // Covers the own record as well as any value without a case of its own.
    default:
        return "gui/menu/top/ranking/top03_parts04.png";
    }
}

const char* CharacterDetailRankingPicUpRecord::getImagePathRecord() const
{
    return m_type == kRecordType_Own ? "gui/common_base/rank_01_base.png" : "gui/common_base/rank1base.png";
}

void CharacterDetailRankingPicUpRecord::runAction(const std::vector<std::string>& args)
{
    // The tag is hidden first and returns only when the callback handed to stageIn runs
    // startAnimationImageTag.
    m_pImageTag->setVisible(false);
    // The callback holds a counted reference, so the card stays alive for as long as the action
    // may still call it, even if the page has let it go.
    const engine::RefPtr<CharacterDetailRankingPicUpRecord> pKept(this);
    ranking_rows::stageIn(*m_pRoot, kStageInSeconds, args,
                          engine::Call::create([pKept] { pKept->startAnimationImageTag(); }));
    // The face gets its own delayed fade, worked out from the same arguments as the card, so both
    // follow the card's place in the row. Without arguments or a name there is nothing to delay.
    if (!args.empty() && m_pFaceIcon && !m_record.m_name.empty()) {
        ranking_rows::showFaceLater(*m_pFaceIcon, args, kFaceDelaySeconds, kFaceFadeSeconds);
    }
}

void CharacterDetailRankingPicUpRecord::startAnimationImageTag()
{
    m_pImageTag->setVisible(true);
    m_pImageTag->setScale(kTagStartScale);
    // Growing and fading in run side by side, and the shrinking waits for both. Since the last
    // step scales to 1.0, the tag ends at normal size whatever the overshoot was.
    m_pImageTag->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::Ease::create(engine::EaseKind::In,
                                   engine::ScaleTo::create(kTagGrowSeconds, kTagGrowScaleX, kTagGrowScaleY),
                                   kTagGrowRate),
              engine::FadeIn::create(kTagFadeSeconds)}),
         engine::Ease::create(engine::EaseKind::In, engine::ScaleTo::create(kTagShrinkSeconds, 1.0f),
                              kTagShrinkRate)}));
}

void CharacterDetailRankingPicUpRecord::setOpacity(unsigned char opacity)
{
    m_pRoot->setOpacity(opacity);
}

void CharacterDetailRankingPicUpRecord::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailRankingPicUpRecord::onTapRecord, m_pBtnBG,
                               gui::kEvent_TouchUpInside);
}

void CharacterDetailRankingPicUpRecord::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailRankingPicUpRecord::onTapRecord, m_pBtnBG,
                                  gui::kEvent_TouchUpInside);
}

// Called by the page's own terminate. It only stops taps; the card stays in its parent.
void CharacterDetailRankingPicUpRecord::terminate()
{
    removeEvent();
}

void CharacterDetailRankingPicUpRecord::onTapRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A cuid of 0 names no character, so there is nothing to open. The HUD must exist because it
    // supplies the rectangle for the window.
    if (m_record.m_cuid == 0 || !DefaultFrontHUD::isInitialize()) {
        return;
    }
    CommunityJoinOpenInfo* pInfo =
        CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_Ranking, m_record.m_cuid,
                                      CommunityJoinOpenInfo::kDisableBtn_All);
    CommunityJoin::createOrOpen(DefaultFrontHUD::getInstance()->getTargetRect(), pInfo);
}

} // namespace jqv
