#include "community/AreaList.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "community/AreaRecord.h"
#include "community/CommunityBoard.h"
#include "community_model/CommunityNumbers.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/webapi/WebApi.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"
#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {

namespace {

std::uint64_t loginCUID()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

std::string communityText(const char* key)
{
    return LocalizeText::get(CommunityBoard::kTextTable, key).string_value();
}

void openSearchWindow(FeatureWindow window)
{
    if (DefaultFrontHUD::isInitialize()) {
        FeaturePorts::get<FeatureWindowsPort>().createWindow(
            window, DefaultFrontHUD::getInstance()->getTargetRect(), nullptr);
    }
}

} // namespace

std::string AreaList::filterEntryText(int filter)
{
    switch (filter) {
    case kFilter_All:
        return communityText("list_view_mode_area.all");
    case kFilter_Limit:
        return communityText("list_view_mode_area.limit");
    default:
        return std::string();
    }
}

std::string AreaList::filterButtonText(int filter)
{
    switch (filter) {
    case kFilter_All:
        return communityText("list_view_mode_area_selected.all");
    case kFilter_Limit:
        return communityText("list_view_mode_area_selected.limit");
    default:
        return std::string();
    }
}

AreaList* AreaList::create(gui::Component* pBoard, gui::Component* pContainer)
{
    auto* pList = new AreaList();
    return engine::finishCreate(pList, pList->init(pBoard, pContainer));
}

AreaList::~AreaList()
{
    engine::Director::getInstance().getScheduler().unschedule(kNoRequestKey, this);
    removeButtonHandlers();
}

bool AreaList::init(gui::Component* pBoard, gui::Component* pContainer)
{
    m_pBoard = pBoard;
    m_pContainer = pContainer;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    addButtonHandlers();
    reqAreaMemberList();
    if (m_pContainer) {
        m_pContainer->addChildComponent(m_pRoot.get());
    }
    initAct();
    return true;
}

bool AreaList::initComponent()
{
    m_pScrollAreaList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    m_pBtnFilter = m_pRoot->findChildComponentByName<gui::Button>("btnFilter");
    m_pBtnSearch = m_pRoot->findChildComponentByName<gui::Button>("btnSearch");
    m_pBtnNameSearch = m_pRoot->findChildComponentByName<gui::Button>("btnNameSearch");
    return m_pScrollAreaList && m_pBtnFilter && m_pBtnSearch && m_pBtnNameSearch;
}

void AreaList::addButtonHandlers()
{
    JQV_GUI_ADD_EVENT_HANDLERS(AreaList::callBackBtnFilter, m_pBtnFilter, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(AreaList::callBackBtnSearch, m_pBtnSearch, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(AreaList::callBackBtnNameSearch, m_pBtnNameSearch, gui::kEvent_TouchUpInside);
}

void AreaList::removeButtonHandlers()
{
    if (!m_pRoot) {
        return;
    }
    JQV_GUI_REMOVE_EVENT_HANDLERS(AreaList::callBackBtnFilter, m_pBtnFilter, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(AreaList::callBackBtnSearch, m_pBtnSearch, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(AreaList::callBackBtnNameSearch, m_pBtnNameSearch,
                                  gui::kEvent_TouchUpInside);
}

void AreaList::initAct()
{
    m_pBtnSearch->setOpacity(0);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    for (gui::Button* pButton : {m_pBtnSearch, m_pBtnNameSearch}) {
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kSearchPopUpSeconds, &arguments) : nullptr) {
            pButton->runAction(pAction);
        }
    }
}

void AreaList::reqAreaMemberList()
{
    const std::uint64_t cuid = loginCUID();
    const character::Character* pOwnCharacter = character::CharacterManager::getInstance().getCharacter(cuid);
    const engine::RefPtr<AreaList> pKept(this);
    if (!pOwnCharacter) {
        // Off the field there is no area to ask about: the board hears of a failed list.
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [pKept](float) { pKept->report(kStatusNoFieldCharacter, true, kFilter_All); }, this, 0.0f,
            kNoRequestKey);
        return;
    }
    webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, "area/char_list",
                 {{"areauid", community::toDecimal(pOwnCharacter->getAreaUID())},
                  {"requester_cuid", community::toDecimal(cuid)}},
                 [pKept](int status, const std::string& body) { pKept->callbackMemberList(status, body); });
}

void AreaList::callbackMemberList(int status, const std::string& body)
{
    if (status == 200) {
        std::string error;
        const json11::Json answer = json11::Json::parse(body, error);
        if (!error.empty()) {
            log::push(log::Community, log::Error,
                      "[AreaList] failed to AreaList::callbackMemberList---parse \njson:%s \nerror:%s",
                      body.c_str(), error.c_str());
        } else {
            if (!m_pAreaInfo) {
                m_pAreaInfo = std::make_shared<Areaweb::AreaInfo>();
            }
            m_pAreaInfo->updateInfo(answer);
        }
    } else if (m_pAreaInfo) {
        m_pAreaInfo->clear();
    }
    setupList();
    report(status, true, kFilter_All);
}

void AreaList::report(int status, bool isPlainList, int filterIndex)
{
    if (m_update.isSet()) {
        m_update.call(CommunityBoard::ListViewUpdateParam::create(CommunityBoard::kBoardType_Area,
                                                                  static_cast<int>(m_rows.size()), status,
                                                                  isPlainList, filterIndex));
    }
}

bool AreaList::isFilter(const CommunityListInfoOne& info) const
{
    switch (m_filterIndex) {
    case kFilter_All:
        return true;
    case kFilter_Limit:
        return character::CharacterManager::getInstance().isSelfCharacterRangeInCharacter(info.getCUIDto64());
    default:
        return false;
    }
}

void AreaList::setupList()
{
    clearList();
    if (!m_pAreaInfo) {
        return;
    }
    const std::uint64_t own = loginCUID();
    for (const auto& pInfo : m_pAreaInfo->getBody()) {
        if (!pInfo || pInfo->getCUIDto64() == own || !isFilter(*pInfo)) {
            continue;
        }
        engine::RefPtr<AreaRecord> pRow(AreaRecord::create(pInfo));
        if (!pRow) {
            continue;
        }
        pRow->setCallbackSelect(this, &AreaList::callbackItemSelect);
        m_rows.push_back(pRow);
    }
    std::sort(m_rows.begin(), m_rows.end(),
              [](const engine::RefPtr<AreaRecord>& pA, const engine::RefPtr<AreaRecord>& pB) {
                  return compareOverallPower(pA.get(), pB.get());
              });
    m_pScrollAreaList->setVisible(!m_rows.empty());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_pScrollAreaList->addChildComponent(m_rows[i]->getGUIRoot());
        m_rows[i]->setRecordAction(kRowDelayStep * static_cast<float>(i));
    }
}

bool AreaList::compareOverallPower(const AreaRecord* pA, const AreaRecord* pB)
{
    const CommunityListInfoOne& a = *pA->getInfo();
    const CommunityListInfoOne& b = *pB->getInfo();
    if (a.getOverallPower() != b.getOverallPower()) {
        return a.getOverallPower() > b.getOverallPower();
    }
    return a.getCUIDto64() > b.getCUIDto64();
}

void AreaList::clearList()
{
    for (const auto& pRow : m_rows) {
        pRow->clearCallbackSelect();
        pRow->removeEvent();
    }
    if (m_pScrollAreaList) {
        m_pScrollAreaList->removeAllChildComponents();
    }
    m_rows.clear();
}

void AreaList::callBackBtnFilter(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pDropDownList) {
        m_pDropDownList = cc_make_shared(gui::DropDownList::create(kDropDownPath));
        if (!m_pDropDownList) {
            return;
        }
        m_pRoot->addChildComponent(m_pDropDownList.get());
        m_pDropDownList->resetTextAll();
        for (int filter = 0; filter < kFilter_Count; ++filter) {
            m_pDropDownList->addTextBack(
                filterEntryText(filter), std::string(),
                [this](const std::string& key) { callbackSelectDropDownListFilter(key); });
        }
    }
    m_pDropDownList->open(filterEntryText(m_filterIndex));
}

void AreaList::callbackSelectDropDownListFilter(const std::string& key)
{
    for (int filter = 0; filter < kFilter_Count; ++filter) {
        if (key == filterEntryText(filter)) {
            m_filterIndex = filter;
        }
    }
    m_pBtnFilter->setNormalLabelText(filterButtonText(m_filterIndex));
    setupList();
    report(0, false, m_filterIndex);
}

void AreaList::callBackBtnSearch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openSearchWindow(FeatureWindow::HunterSearch);
}

void AreaList::callBackBtnNameSearch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openSearchWindow(FeatureWindow::HunterNameSearch);
}

void AreaList::callbackItemSelect(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<const CCCapsule<std::string>*>(pObject);
    if (!m_pAreaInfo || !pCapsule || !DefaultFrontHUD::isInitialize()) {
        return;
    }
    CommunityJoinOpenInfo* pInfo = CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_Area,
                                                                 community::toU64(pCapsule->getValue()));
    pInfo->m_pCloseTarget = this;
    pInfo->m_closeCallback = [this](CommunityJoinCloseInfo* pClose) { callbackCommunityJoinClose(pClose); };
    DefaultFrontHUD::getInstance()->openCommunityJoin(pInfo);
}

void AreaList::callbackCommunityJoinClose(CommunityJoinCloseInfo* pInfo)
{
    if (!pInfo || !pInfo->m_isDetailLoaded || !m_pAreaInfo) {
        return;
    }
    const std::shared_ptr<CommunityListInfoOne> pRecord = m_pAreaInfo->getBodyInfoOne(pInfo->m_targetCUID);
    if (!pRecord || pRecord->getIsFavorite() == pInfo->m_isFavorite) {
        return;
    }
    pRecord->setIsFavorite(pInfo->m_isFavorite);
    for (const auto& pRow : m_rows) {
        if (pRow->getInfo() && pRow->getInfo()->getCUIDto64() == pInfo->m_targetCUID) {
            pRow->setupStatus();
        }
    }
}

void AreaList::releaseAreaList()
{
    clearList();
    removeButtonHandlers();
    m_update.clear();
}

} // namespace jqv
