/*
 * Shows one reward item in a pop-up and reuses the window if it is already open. createOrOpen
 * either refills the open window or asks the window manager for a new one, and both ways end in
 * updateInfo, which writes the texts and rebuilds the icon.
 */
#include "quest_gui/board/QuestItemDetail.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "quest/QuestRewardSrcBase.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"

namespace jqv {

void QuestItemDetail::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    if (const std::shared_ptr<QuestItemDetail> pOpen = gui::WindowManager::searchWindow<QuestItemDetail>()) {
        pOpen->updateInfo(pParam);
        pOpen->openUI();
        // The reused window may lie under others, so it is raised after refilling.
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<QuestItemDetail>(nullptr, pParam);
}

QuestItemDetail* QuestItemDetail::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestItemDetail();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

bool QuestItemDetail::init(const std::shared_ptr<CreateParam>& pParam)
{
    // The order counts: initPopUp loads the layout that initComponent searches, and updateInfo
    // below uses the found parts unchecked.
    if (!pParam || !initPopUp(kLayoutFile) || !initComponent()) {
        return false;
    }
    addChildComponent(getRoot());
    updateInfo(pParam);
    openUI();
    return true;
}

bool QuestItemDetail::initComponent()
{
    gui::Component* pRoot = getRoot();
    m_pGroupIconBase = pRoot->findChildComponentByName<gui::Group>("groupIconBase");
    m_pLabelExplain = pRoot->findChildComponentByName<gui::Label>("labelExplain");
    m_pLabelName = pRoot->findChildComponentByName<gui::Label>("labelName");
    return m_pGroupIconBase && m_pLabelExplain && m_pLabelName;
}

void QuestItemDetail::updateInfo(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    const ItemSummary& item = pParam->item;
    m_pLabelName->setText(item.name);
    m_pLabelExplain->setText(item.description);
    // The icon board takes a reward source, so the item is wrapped in one for this call.
    QuestRewardSrcBase source;
    source.kind = kSourceKind;
    source.item.itemID = static_cast<int>(item.itemID.getValue());
    source.item.rarity = item.rarity;
    source.item.iconID = item.iconID;
    source.item.element = ItemElementType::kAll;
    // The reused window shows only the item of this filling.
    m_pGroupIconBase->removeAllChildComponents();
    // If no icon can be made, the name and description still show and the icon group stays empty.
    if (QuestRewardIconBoard* pIcon = QuestRewardIconBoard::create(source, nullptr)) {
        m_pGroupIconBase->setTouchEnabledForChildlen(false);
        m_pGroupIconBase->addChildComponent(pIcon);
    }
}

} // namespace jqv
