/*
 * Builds one stamp cell from a layout file and fills it with the reward data of its stamp number.
 * init() looks up the layout parts and then calls setup(), which update() also uses to refill an
 * existing cell. While the quest is handing out its stamp, setup() holds back the newest picture
 * on a new cell, and onStamp() reveals it. The tap handler is registered only between onEnter()
 * and onExit().
 */
#include "quest_gui/stamp/QuestStampOneView.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "quest_gui/stamp/QuestStampRewardDetail.h"
#include "sprite/Sprite.h"

namespace jqv {

QuestStampOneView* QuestStampOneView::create(const CreateParam& param)
{
    auto* pView = new QuestStampOneView();
    return engine::finishCreate(pView, pView->init(param));
}

bool QuestStampOneView::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pRoot->setAnchor(gui::Anchor::kCenter);
    m_pRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pRoot.get());
    m_pBtnStamp = m_pRoot->findChildComponentByName<gui::Button>("btnStamp");
    m_pImageSpFrame = m_pRoot->findChildComponentByName<gui::Image>("imageSpFrame");
    m_pGroupRewardIconBase = m_pRoot->findChildComponentByName<gui::Group>("groupRewardIconBase");
    m_pBmfontNumber = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmfontNumber");
    m_pImageStamp = m_pRoot->findChildComponentByName<gui::Image>("imageStamp");
    // A layout lacking one of these parts fails the creation, which is why the other methods use
    // the pointers unchecked.
    if (!m_pBtnStamp || !m_pImageSpFrame || !m_pGroupRewardIconBase || !m_pBmfontNumber || !m_pImageStamp) {
        return false;
    }
    setup(param, false);
    return true;
}

void QuestStampOneView::setup(const CreateParam& param, bool isUpdate)
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(param.questID);
    // For an unknown quest the cell keeps the values and pictures it already has.
    if (!pSrc) {
        return;
    }
    m_number = param.number;
    m_clearCount = param.clearCount;
    m_questID = param.questID;
    const QuestRewardSrc& reward = pSrc->getStampReward(m_number);
    m_pBmfontNumber->setNumber(m_number, true);
    m_pImageSpFrame->setVisible(reward.isSpecial);
    // A stamp without a promised reward shows no icon.
    if (reward.rewards.empty()) {
        // The icon is hidden, not released, so a later refill with a reward can use it again.
        if (m_pRewardIcon) {
            m_pRewardIcon->setVisible(false);
        }
    } else if (m_pRewardIcon) {
        // Only the first reward gets an icon here. If the icon cannot be set up for it, setup()
        // returns false and the icon is hidden, so the previous reward's picture does not linger.
        m_pRewardIcon->setVisible(
            m_pRewardIcon->setup(QuestRewardIconBoard::createParam(reward.rewards.front(), nullptr)));
    } else {
        m_pRewardIcon = QuestRewardIconBoard::create(reward.rewards.front(), nullptr);
        if (m_pRewardIcon) {
            m_pRewardIcon->setAnchor(gui::Anchor::kTop);
            // The icon takes no touches itself; taps are handled by m_pBtnStamp.
            m_pRewardIcon->setTouchEnabled(false);
            m_pGroupRewardIconBase->addChildComponent(m_pRewardIcon.get());
        }
    }
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    const bool waitsForStamp = pActive && pActive->isStateStampReward() && !isUpdate;
    const bool earned = m_clearCount >= m_number;
    // With 3 clears in the reward state, a new cell shows stamp 2 but hides 3 until onStamp(). On
    // an update, or in another state, stamp 3 shows at once. Stamp 4 stays hidden either way.
    m_pImageStamp->setVisible(waitsForStamp ? m_clearCount > m_number : earned);
    // The sprite is set even when the picture is held back, so onStamp() only has to switch
    // visibility.
    if (earned) {
        if (Sprite* pSprite =
                Sprite::create(quest::getStampPath(pSrc->getStampIconID(), reward.isSpecial, ""))) {
            m_pImageStamp->setSprite(pSprite);
        }
    }
}

void QuestStampOneView::onStamp()
{
    if (m_clearCount == m_number) {
        m_pImageStamp->setVisible(true);
    }
}

void QuestStampOneView::onTapStamp(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    QuestStampRewardDetail::createOrOpen(std::make_shared<QuestStampRewardDetail::CreateParam>(
        QuestStampRewardDetail::CreateParam{m_number, m_questID}));
}

void QuestStampOneView::onEnter()
{
    gui::Component::onEnter();
    m_pBtnStamp->addEventHandler(this, static_cast<EventAction>(&QuestStampOneView::onTapStamp),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void QuestStampOneView::onExit()
{
    // The target, method and event match those registered in onEnter().
    m_pBtnStamp->removeEventHandler(this, static_cast<EventAction>(&QuestStampOneView::onTapStamp),
                                    gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

} // namespace jqv
