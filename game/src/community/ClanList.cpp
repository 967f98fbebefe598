#include "community/ClanList.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "community/ClanListItem.h"
#include "community/CommunityBoard.h"
#include "community/CommunityRanks.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/clan/ClanManager.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinOpenInfo.h"

#include <algorithm>
#include <string>

namespace jqv {

ClanList* ClanList::create(gui::Component* pParent)
{
    auto* pList = new ClanList();
    return engine::finishCreate(pList, pList->init(pParent));
}

ClanList::~ClanList()
{
    ClanManager::getInstance()->removeCallBack(this);
    clearList();
}

bool ClanList::init(gui::Component* pParent)
{
    m_pParent = pParent;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    reqClanMemberList();
    return true;
}

bool ClanList::initComponent()
{
    m_pScrollAreaList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    return m_pScrollAreaList != nullptr;
}

void ClanList::reqClanMemberList()
{
    ClanManager::ClanMemberInfoCallback* pCallback = ClanManager::ClanMemberInfoCallback::create(
        this, [this](engine::Ref* pObject) { onCallBackClanMemberListReqSuccess(pObject); },
        [this](engine::Ref* pObject) { onCallbackClanMemberListReqFailure(pObject); });
    const OwnManager* pOwn = OwnManager::getInstance();
    ClanManager::getInstance()->requestClamMemberList(pOwn ? pOwn->getLoginCUID() : 0, pCallback);
}

void ClanList::onCallBackClanMemberListReqSuccess(engine::Ref* pObject)
{
    log::push(log::Community, log::Information, "ClanList::onCallbackClanListReqSuccess");
    m_pMemberInfo = dynamic_cast<ClanMemberInfo*>(pObject);
    setupList();
    report(200);
}

void ClanList::onCallbackClanMemberListReqFailure(engine::Ref* /*pObject*/)
{
    log::push(log::Community, log::Error, "ClanList::onCallbackClanListReqFailure");
    report(kStatusFailure);
}

void ClanList::report(int status)
{
    if (m_update.isSet()) {
        m_update.call(CommunityBoard::ListViewUpdateParam::create(
            CommunityBoard::kBoardType_Clan, static_cast<int>(m_items.size()), status, true, 0));
    }
}

void ClanList::setupList()
{
    clearList();
    const ClanMemberInfoList::Rows* pRows = m_pMemberInfo ? m_pMemberInfo->getMemberList() : nullptr;
    if (!pRows) {
        return;
    }
    for (const auto& pRow : *pRows) {
        engine::RefPtr<ClanListItem> pItem(ClanListItem::create(pRow.get(), 0));
        if (!pItem) {
            continue;
        }
        pItem->setCallbackSelect(this, &ClanList::callbackItemSelect);
        m_items.push_back(pItem);
    }
    std::sort(m_items.begin(), m_items.end(),
              [](const engine::RefPtr<ClanListItem>& pA, const engine::RefPtr<ClanListItem>& pB) {
                  return compareOverallPower(pA.get(), pB.get());
              });
    community_ranks::assignRanks(
        m_items,
        [](const engine::RefPtr<ClanListItem>& pItem) {
            return pItem->getInfoOne()->getCommunityInfo().getOverallPower();
        },
        [this](const engine::RefPtr<ClanListItem>& pItem, std::uint32_t rank) {
            pItem->setRank(rank);
            m_pScrollAreaList->addChildComponent(pItem->getGUIRoot());
        });
}

bool ClanList::compareOverallPower(const ClanListItem* pA, const ClanListItem* pB)
{
    const CommunityListInfoOne& a = pA->getInfoOne()->getCommunityInfo();
    const CommunityListInfoOne& b = pB->getInfoOne()->getCommunityInfo();
    if (a.getOverallPower() != b.getOverallPower()) {
        return a.getOverallPower() > b.getOverallPower();
    }
    return a.getCUIDto64() > b.getCUIDto64();
}

void ClanList::clearList()
{
    for (const auto& pItem : m_items) {
        pItem->clearCallbackSelect();
    }
    if (m_pScrollAreaList) {
        m_pScrollAreaList->removeAllChildComponents();
    }
    m_items.clear();
}

void ClanList::callbackItemSelect(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<const CCCapsule<std::string>*>(pObject);
    if (!pCapsule || !DefaultFrontHUD::isInitialize()) {
        return;
    }
    DefaultFrontHUD::getInstance()->openCommunityJoin(CommunityJoinOpenInfo::create(
        CommunityJoinOpenInfo::kCommunityType_Clan, community::toU64(pCapsule->getValue())));
}

void ClanList::releaseClanList()
{
    clearList();
    m_update.clear();
}

} // namespace jqv
