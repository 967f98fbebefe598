/*
 * Fills one friend row from a parameter object and passes a tap on it to the callback that came
 * with that object. create leads to init, which loads the layout, looks up its parts and then
 * calls updateinfo; updateinfo is public, so the same row can be refilled with another friend
 * later. The stored friend, rank and callback are the shared state that the update steps, the rank
 * queries and the tap handler read. The friend pointer may be null, and the readers here test it
 * before use.
 */
#include "community/platformfriend/gui/PlatformFriendRecord.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityRanks.h"
#include "community/CommunityRowAction.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "system/localize/LocalizeText.h"

#include <string>

namespace jqv {

namespace {

std::string communityText(const std::string& key)
{
    return LocalizeText::get("community_texts", key).string_value();
}

std::string unsignedText(std::uint32_t value)
{
    return std::to_string(value);
}

} // namespace

PlatformFriendRecord* PlatformFriendRecord::create(const PlatformFriendRecordCreateParam& param)
{
    auto* pRecord = new PlatformFriendRecord();
    return engine::finishCreate(pRecord, pRecord->init(param));
}

bool PlatformFriendRecord::init(const PlatformFriendRecordCreateParam& param)
{
    // The order matters: initComponent dereferences m_pRoot, so the layout has to load first, and
    // updateinfo uses the required parts without null tests, so it may run only after both calls
    // succeed.
    if (!initRow(kLayoutPath) || !initComponent()) {
        return false;
    }
    updateinfo(param);
    return true;
}

bool PlatformFriendRecord::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pGroupPlayerStatus = root.findChildComponentByName<gui::Group>("groupPlayerStatus");
    m_pGroupNoPlayPlayerStatus = root.findChildComponentByName<gui::Group>("groupNoPlayPlayerStatus");
    m_pGroupOverallPower = root.findChildComponentByName<gui::Group>("groupOverallPower");
    m_pGroupIcon = root.findChildComponentByName<gui::Group>("groupIcon");
    m_pLabelName = root.findChildComponentByName<gui::Label>("labelName");
    m_pLabelOverallPower = root.findChildComponentByName<gui::Label>("labelOverallPower");
    m_pLabelJobName = root.findChildComponentByName<gui::Label>("labelJobName");
    m_pLabelJobLevel = root.findChildComponentByName<gui::Label>("labelJobLevel");
    m_pLabelNoPlayPlayerMessage = root.findChildComponentByName<gui::Label>("labelNoPlayPlayerMessage");
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pImageRank = root.findChildComponentByName<gui::Image>("imageRank");
    m_pGroupRank = root.findChildComponentByName<gui::Group>("groupRank");
    m_pLabelRank = root.findChildComponentByName<gui::Label>("labelRank");
    m_pImageFavorite = root.findChildComponentByName<gui::Image>("imageFavorite");
    // The rank image, rank group and rank label are missing from this test on purpose of use: a
    // layout without them still makes a row, and updateRank checks each of the three for null. A
    // part added to the update steps needs either a place here or such a check.
    return m_pGroupOverallPower && m_pLabelName && m_pLabelOverallPower && m_pLabelJobName &&
           m_pLabelJobLevel && m_pBtnBG && m_pGroupIcon && m_pGroupPlayerStatus &&
           m_pGroupNoPlayPlayerStatus && m_pLabelNoPlayPlayerMessage && m_pImageFavorite;
}

void PlatformFriendRecord::updateinfo(const PlatformFriendRecordCreateParam& param)
{
    // The three members are stored before the update steps run, because those steps take no
    // arguments and read the new friend and rank from here.
    m_pInfo = param.m_pInfo;
    m_rank = param.m_rank;
    m_callback = param.m_callback;
    m_pRoot->setOpacity(255);
    updateBG();
    updateRank();
    updateFaceIcon();
    updateName();
    updateStatus();
    updateFavorite();
}

bool PlatformFriendRecord::isRanking() const
{
    return m_pInfo && m_pInfo->isInGameChara() && m_rank != 0;
}

bool PlatformFriendRecord::isRanker() const
{
    // With a friend in game, rank 3 passes and rank 4 is shown without a mark; rank 2 on a friend
    // who is not in game fails through isRanking.
    return m_rank >= 1 && m_rank <= community_ranks::kRankWithMark && isRanking();
}

std::uint64_t PlatformFriendRecord::getCUID() const
{
    return m_pInfo ? m_pInfo->getCUID() : 0;
}

void PlatformFriendRecord::updateBG()
{
    // A rank beyond the marked ones is passed as 0, so rank 4 gets the same background as a row
    // with no rank.
    community_ranks::setupBackground(m_pBtnBG, 0, isRanker() ? m_rank : 0);
}

void PlatformFriendRecord::updateRank()
{
    if (m_pGroupRank) {
        m_pGroupRank->setVisible(isRanking());
    }
    if (m_pImageRank) {
        community_ranks::setupRankImage(m_pImageRank, 0, isRanker() ? m_rank : 0);
    }
    if (m_pLabelRank) {
        m_pLabelRank->setText(unsignedText(m_rank));
    }
}

void PlatformFriendRecord::updateFaceIcon()
{
    const ShapeInfo& shape = m_pInfo ? m_pInfo->getShapeInfo() : PlatformFriendInfo::defaultShapeInfo();
    community_face::show(m_pFaceIcon, *m_pGroupIcon, shape, kFaceIconSize);
}

void PlatformFriendRecord::updateName()
{
    // The scale is set back to 1 first because the code below only ever shrinks: a short name put
    // into a row that held a long one would otherwise stay small. A width of 500 gives 350 / 500,
    // a scale of 0.7.
    m_pLabelName->setScale(1.0f);
    m_pLabelName->setText(m_pInfo ? m_pInfo->getCharName() : std::string());
    const float width = m_pLabelName->getContentSize().width;
    if (width > kNameWidthMax) {
        m_pLabelName->setScale(kNameWidthMax / width);
    }
}

void PlatformFriendRecord::updateStatus()
{
    // A null friend counts as not in game, which keeps the two status groups mutually exclusive.
    const bool inGame = m_pInfo && m_pInfo->isInGameChara();
    m_pGroupPlayerStatus->setVisible(inGame);
    m_pGroupNoPlayPlayerStatus->setVisible(!inGame);
    if (!m_pInfo) {
        return;
    }
    if (inGame) {
        m_pLabelOverallPower->setText(unsignedText(m_pInfo->getOverallPower()));
        m_pLabelJobName->setText(m_pInfo->getJobName());
        m_pLabelJobLevel->setText(unsignedText(static_cast<std::uint32_t>(m_pInfo->getLevel())));
        return;
    }
    // Registration is tested before the world text is built, so the world number is used only for
    // a friend who is registered but not in game here.
    if (!m_pInfo->isRegistered()) {
        m_pLabelNoPlayPlayerMessage->setText(communityText("platformfriend_noplayplayer.not_registered"));
        return;
    }
    // The localized text serves as the format for the world number. When it is not accepted, the
    // problem is logged and the label still takes the text the formatter returned.
    const checked_format::Result filled = checked_format::formatInteger(
        communityText("platformfriend_noplayplayer.not_world"), m_pInfo->getWorldNumber());
    if (!filled.accepted) {
        log::push(log::Community, log::Error,
                  "[ PlatformFriendRecord ] the other-world text is not a format of one number");
    }
    m_pLabelNoPlayPlayerMessage->setText(filled.text);
}

void PlatformFriendRecord::updateFavorite()
{
    m_pImageFavorite->setVisible(m_pInfo && m_pInfo->isFavoriteFriend());
}

void PlatformFriendRecord::setRecordAction(float delay)
{
    community_rows::runRecordAction(m_pRoot.get(), m_pGroupIcon, delay);
}

void PlatformFriendRecord::onEnter()
{
    FriendRow::onEnter();
    // The handler is bound on entering and removed in onExit with the same method, button and
    // event; the two calls have to stay matched.
    JQV_GUI_ADD_EVENT_HANDLERS(PlatformFriendRecord::onTapRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
}

void PlatformFriendRecord::onExit()
{
    // Leaving undoes onEnter in reverse: the handler goes first, then the base class does its
    // part.
    JQV_GUI_REMOVE_EVENT_HANDLERS(PlatformFriendRecord::onTapRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
    FriendRow::onExit();
}

void PlatformFriendRecord::onTapRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pInfo || !m_pInfo->isInGameChara() || !m_callback) {
        return;
    }
    // The callback is copied because it may refill or release this row while it runs, which would
    // replace or destroy m_callback in the middle of the call. No member is touched after it
    // returns.
    const PlatformFriendRecordCreateParam::SelectCallback callback = m_callback;
    callback(m_pInfo->getCUID());
}

} // namespace jqv
