/*
 * Builds the trophy recovery overlay and turns its recovery buttons into collect requests. init
 * loads the layout, looks up the parts, fills the list, sets the cost and the handlers, applies
 * the view state and puts a dark backdrop beneath it all. The view state and the trophy list given
 * at creation are kept, and they later decide what a recovery button asks the server for. The
 * backdrop gets its size only in onEnter, when the overlay has a parent.
 */
#include "quest_gui/result/QuestResultRecovery.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "quest_gui/trophy/QuestTrophyItem.h"

#include "engine/scene/ColorLayer.h"

#include "protocol/battle_quest/e_QuestTrophyCollectKind.h"

namespace jqv {

QuestResultRecovery* QuestResultRecovery::create(const GmClProto::t_QuestUID& quest, RecoveryViewState state,
                                                 const std::vector<QuestTrophyBaseItem>& trophies)
{
    auto* pRecovery = new QuestResultRecovery(quest, state, trophies);
    return engine::finishCreate(pRecovery, pRecovery->init());
}

QuestResultRecovery::QuestResultRecovery(const GmClProto::t_QuestUID& quest, RecoveryViewState state,
                                         std::vector<QuestTrophyBaseItem> trophies)
    : m_quest(quest), m_viewState(state), m_trophies(std::move(trophies))
{
}

QuestResultRecovery::~QuestResultRecovery() = default;

bool QuestResultRecovery::init()
{
    if (!Node::init()) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath));
    // The order counts: findParts must come first, since the later steps use the pointers it
    // stores.
    if (!m_pRoot || !findParts() || !setupTrophyList()) {
        return false;
    }
    setupJemCostOnce();
    setupJemCostAll();
    setupBtnEvent();
    if (!setupState()) {
        return false;
    }
    // Added before the layout root, so it is drawn behind it.
    m_pBackdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kBackdropOpacity));
    if (!m_pBackdrop) {
        return false;
    }
    m_pBackdrop->setAnchorPoint(engine::Vec2());
    m_pBackdrop->setPosition(engine::Vec2());
    addChild(m_pBackdrop);
    addChild(m_pRoot.get());
    return true;
}

// The result does not cover the scroll area and the once group: setupTrophyList and setupState
// test those themselves, and init fails there if one is missing.
bool QuestResultRecovery::findParts()
{
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pGroupRecoveryOnce = m_pRoot->findChildComponentByName<gui::Group>("groupRecoveryOnce");
    m_pBtnRecoveryOne = m_pRoot->findChildComponentByName<gui::Button>("btnRecoveryOne");
    m_pLabelNum = m_pRoot->findChildComponentByName<gui::Label>("labelNum");
    m_pLabelJem = m_pRoot->findChildComponentByName<gui::Label>("labelJem");
    m_pBtnRecoveryAll = m_pRoot->findChildComponentByName<gui::Button>("btnRecoveryAll");
    m_pBtnJemBuy = m_pRoot->findChildComponentByName<gui::Button>("btnJemBuy");
    m_pScrollAreaGetTrophyList =
        m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaGetTrophyList");
    return m_pBtnClose && m_pBtnRecoveryOne && m_pLabelNum && m_pLabelJem && m_pBtnRecoveryAll &&
           m_pBtnJemBuy;
}

bool QuestResultRecovery::setupTrophyList()
{
    if (!m_pScrollAreaGetTrophyList) {
        return false;
    }
    // Removes whatever rows the layout itself holds before the real ones are added.
    if (gui::Group* pGroup = m_pScrollAreaGetTrophyList->getGroup()) {
        pGroup->removeAllChildComponents();
    }
    m_rows.clear();
    for (const QuestTrophyBaseItem& trophy : m_trophies) {
        QuestTrophyItem* pRow = QuestTrophyItem::create(trophy, QuestTrophyItem::kViewState_List);
        // A trophy whose row can't be built is skipped, so the list may be shorter than
        // m_trophies; this does not make init fail.
        if (!pRow || !pRow->getComponent()) {
            continue;
        }
        pRow->getComponent()->setAnchorPoint(engine::Vec2(0, 1));
        m_pScrollAreaGetTrophyList->addChildComponent(pRow->getComponent());
        // The scroll area is given only the row's component, so the row object itself is kept
        // alive here.
        m_rows.emplace_back(pRow);
    }
    return true;
}

// Both costs are the one gem label: the layout gives the full recovery no label of its own.
void QuestResultRecovery::setupJemCostOnce()
{
    m_pLabelJem->setText(kGemCost);
}

// Runs after setupJemCostOnce and writes to the same label, so this text is the one that stays if
// the two costs ever differ.
void QuestResultRecovery::setupJemCostAll()
{
    m_pLabelJem->setText(kGemCost);
}

void QuestResultRecovery::setupBtnEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultRecovery::onEventCallBackBtnTouchUpClose, m_pBtnClose,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultRecovery::onEventCallBackBtnTouchUpGemBuy, m_pBtnJemBuy,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryOnce, m_pBtnRecoveryOne,
                               gui::kEvent_TouchDown);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryAll, m_pBtnRecoveryAll,
                               gui::kEvent_TouchDown);
}

// Fails only when the group is missing. A state other than the two known ones leaves the group's
// visibility as the layout set it.
bool QuestResultRecovery::setupState()
{
    if (!m_pGroupRecoveryOnce) {
        return false;
    }
    if (m_viewState == kViewState_Choice) {
        m_pGroupRecoveryOnce->setVisible(true);
    } else if (m_viewState == kViewState_All) {
        m_pGroupRecoveryOnce->setVisible(false);
    }
    return true;
}

// The parent is known only once the overlay has been added to it, so the backdrop is sized here
// and not in init. A later change of the parent's size is not followed until the next enter.
void QuestResultRecovery::onEnter()
{
    Node::onEnter();
    if (getParent() && m_pBackdrop) {
        m_pBackdrop->setContentSize(getParent()->getContentSize());
    }
}

void QuestResultRecovery::onEventCallBackBtnTouchUpClose(gui::Component* /*pSender*/,
                                                         gui::EventArgs* /*pArgs*/)
{
    log::push(log::Quest, log::Debug, "QuestResultRecovery::onEventCallBackBtnTouchUpClose");
}

void QuestResultRecovery::onEventCallBackBtnTouchUpGemBuy(gui::Component* /*pSender*/,
                                                          gui::EventArgs* /*pArgs*/)
{
    log::push(log::Quest, log::Debug, "QuestResultRecovery::onEventCallBackBtnTouchUpGemBuy");
}

// Asks for a single piece of the first trophy in the list; an empty list sends nothing.
void QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryOnce(gui::Component* /*pSender*/,
                                                                gui::EventArgs* /*pArgs*/)
{
    log::push(log::Quest, log::Debug, "QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryOnce");
    if (!m_trophies.empty()) {
        sendCollect(GmClProto::e_QuestTrophyCollectKind::QUEST_TROPHY_COLLECT_KIND_CHOICE,
                    m_trophies.front().itemID, 1);
    }
}

// What is asked for depends on the view state. If the first trophy has itemID 7 and itemCount 3,
// the choice view requests item 7 three times over, where the single recovery would request one.
// The other view names no item and sends 0 for both, leaving the kind to say that everything is
// meant.
void QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryAll(gui::Component* /*pSender*/,
                                                               gui::EventArgs* /*pArgs*/)
{
    log::push(log::Quest, log::Debug, "QuestResultRecovery::onEventCallBackBtnTouchUpRecoveryAll");
    if (m_viewState == kViewState_Choice && !m_trophies.empty()) {
        sendCollect(GmClProto::e_QuestTrophyCollectKind::QUEST_TROPHY_COLLECT_KIND_CHOICE,
                    m_trophies.front().itemID, m_trophies.front().itemCount);
    } else if (m_viewState == kViewState_All) {
        sendCollect(GmClProto::e_QuestTrophyCollectKind::QUEST_TROPHY_COLLECT_KIND_ALL, 0, 0);
    }
}

// Without a server contract the request is dropped silently. The kind travels as an int and is
// turned back into the protocol enum here.
void QuestResultRecovery::sendCollect(int kind, int itemID, int count) const
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_QUEST_TROPHY_COLLECT_REQ(GmClProto::e_QuestTrophyCollectKind(kind), m_quest, itemID,
                                                   count);
    }
}

} // namespace jqv
