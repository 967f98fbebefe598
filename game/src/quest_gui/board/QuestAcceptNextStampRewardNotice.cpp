/*
 * Fills the panel from three sources: the quest source gives the stamp picture, the issue manager
 * the reward, and the clear history the remaining count. init() loads the layout and finds its
 * parts once, then hands over to setup(), which can run again for another quest. setup() finishes
 * its quest and reward lookups before it touches a visible part, so a failed call keeps the old
 * display.
 */
#include "quest_gui/board/QuestAcceptNextStampRewardNotice.h"

#include "base/object/CCMakeShared.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestRewardSrc.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "sprite/Sprite.h"

namespace jqv {

QuestAcceptNextStampRewardNotice* QuestAcceptNextStampRewardNotice::create(int questID)
{
    auto* pNotice = new QuestAcceptNextStampRewardNotice();
    return engine::finishCreate(pNotice, pNotice->init(questID));
}

QuestAcceptNextStampRewardNotice::~QuestAcceptNextStampRewardNotice() = default;

bool QuestAcceptNextStampRewardNotice::init(int questID)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile));
    if (!m_pRoot) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    m_pGroupIconBase = m_pRoot->findChildComponentByName<gui::Group>("groupIconBase");
    m_pLabelNumberCount = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("labelNumberCount");
    m_pImageStamp = m_pRoot->findChildComponentByName<gui::Image>("imageStamp");
    // setup() uses these three parts without checking them, so a layout that lacks one has to fail
    // here.
    if (!m_pGroupIconBase || !m_pLabelNumberCount || !m_pImageStamp) {
        return false;
    }
    return setup(questID);
}

bool QuestAcceptNextStampRewardNotice::setup(int questID)
{
    m_questID = questID;
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pSrc) {
        return false;
    }
    const QuestIssueManager& issues = QuestIssueManager::getInstance();
    const QuestRewardSrc& reward = issues.nextPickUpReward(questID);
    if (reward.rewards.empty()) {
        return false;
    }
    // Only the first entry of the reward is shown, even when it holds several.
    const QuestRewardSrcBase& first = reward.rewards.front();
    // The icon is made once and refilled on later calls. If creation fails, the pointer stays null
    // and the next setup() tries again.
    if (!m_pRewardIcon) {
        m_pRewardIcon = cc_make_shared(QuestRewardIconBoard::create(first, nullptr));
        if (m_pRewardIcon) {
            m_pGroupIconBase->setTouchEnabledForChildlen(false);
            m_pGroupIconBase->addChildComponent(m_pRewardIcon.get());
        }
    } else {
        m_pRewardIcon->setup(QuestRewardIconBoard::createParam(first, nullptr));
    }
    m_pGroupIconBase->setVisible(true);
    if (Sprite* pSprite = Sprite::create(quest::getStampPathRemain(pSrc->getStampIconID()))) {
        m_pImageStamp->setSprite(pSprite);
    }
    if (pSrc->isStampReward()) {
        const int clears = QuestHistoryManager::getInstance().getHistoryClearCnt(questID);
        const int next = QuestIssueManager::nextPickUpRewardCount(clears, pSrc->getStampRewards());
        // The label takes the difference, not the target: 3 clears with the next reward at 5 shows
        // 2. A zero or negative difference is not written.
        if (clears < next) {
            m_pLabelNumberCount->setNumber(next - clears, true);
        }
    }
    return true;
}

} // namespace jqv
