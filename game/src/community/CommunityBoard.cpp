/*
 * Runs a window with five tabs that swap list views inside one group. A tab touch goes through
 * changeType to setupBoard, which locks the tabs, releases the old list, empties the group and
 * creates the new view. The view answers through callbackListViewUpdate, which sets the message
 * and unlocks the tabs. onEnter and onExit pair up the event handlers and the state sent to the
 * server. The opening animation runs beside this: the title slides in, then the visible tabs pop
 * up.
 */
#include "community/CommunityBoard.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/AreaList.h"
#include "community/ClanList.h"
#include "community/FriendList.h"
#include "community/PartyList.h"
#include "community/platformfriend/gui/PlatformFriendList.h"
#include "community_model/CommunityNumbers.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/Tab.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

#include <cstdio>

namespace jqv {

namespace {

// Indexed by BoardType, so the order must follow the enum. A new type without a name here would
// leave a null entry.
constexpr const char* kTabNames[CommunityBoard::kBoardType_Count] = {"tabPlatformFriend", "tabFriend",
                                                                     "tabParty", "tabClan", "tabArea"};

// Also indexed by BoardType: kBoardType_Clan is 3 and picks community03.png. Read it through
// titleImagePath, which checks the range.
constexpr const char* kTitleImages[CommunityBoard::kBoardType_Count] = {
    "gui/common_base/titlefont/community_tw.png", "gui/common_base/titlefont/community01.png",
    "gui/common_base/titlefont/community02.png", "gui/common_base/titlefont/community03.png",
    "gui/common_base/titlefont/community04.png"};

std::string communityText(const std::string& key)
{
    return LocalizeText::get(CommunityBoard::kTextTable, key).string_value();
}

void setUsable(gui::Component* pComponent, bool usable)
{
    // Colour and touch change together, so a gray component is also one that takes no touch.
    pComponent->setColor(usable ? JQVColor::kDefaultColor : JQVColor::getColor("gray"));
    pComponent->setTouchEnabled(usable);
}

} // namespace

CommunityBoard::ListViewUpdateParam* CommunityBoard::ListViewUpdateParam::create(BoardType boardType,
                                                                                 int listCount, int status,
                                                                                 bool isPlainList,
                                                                                 int filterIndex)
{
    auto* pParam = new ListViewUpdateParam();
    pParam->m_boardType = boardType;
    pParam->m_listCount = listCount;
    pParam->m_status = status;
    pParam->m_isPlainList = isPlainList;
    pParam->m_filterIndex = filterIndex;
    // There is no init step that could fail, hence the plain true.
    return engine::finishCreate(pParam, true);
}

CommunityBoard* CommunityBoard::create(const engine::Rect& rect)
{
    auto* pBoard = new CommunityBoard();
    return engine::finishCreate(pBoard, pBoard->init(rect));
}

CommunityBoard::~CommunityBoard() = default;

std::string CommunityBoard::getNotListMessage(BoardType type)
{
    switch (type) {
    case kBoardType_PlatformFriend:
        return communityText("not_list_info.platformfriend");
    case kBoardType_Friend:
        return communityText("not_list_info.friend");
    case kBoardType_Party:
        return communityText("not_list_info.party");
    case kBoardType_Clan:
        return communityText("not_list_info.clan");
    case kBoardType_Area:
        return communityText("not_list_info.area");
    default:
        return std::string();
    }
}

std::string CommunityBoard::getNotFilterListMessage(BoardType type, int filterIndex)
{
    // Only the platform friend, friend and area lists have filter texts; the other types return an
    // empty string before the format is used.
    const char* pFormat = nullptr;
    switch (type) {
    case kBoardType_PlatformFriend:
        pFormat = "not_list_info_platformfriend_filter.filter%d";
        break;
    case kBoardType_Friend:
        pFormat = "not_list_info_friend_filter.filter%d";
        break;
    case kBoardType_Area:
        pFormat = "not_list_info_area_filter.filter%d";
        break;
    default:
        return std::string();
    }
    // The longest key fits: 42 characters of fixed text, up to 11 for an int and the terminator
    // make 54. Friend with filter 2 gives "not_list_info_friend_filter.filter2".
    char key[64];
    std::snprintf(key, sizeof(key), pFormat, filterIndex);
    return communityText(key);
}

const char* CommunityBoard::titleImagePath(BoardType type)
{
    // Negative values and kBoardType_Count itself give null instead of reading outside the array.
    // setupTitleImage depends on that null.
    return type >= 0 && type < kBoardType_Count ? kTitleImages[type] : nullptr;
}

bool CommunityBoard::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The flag is added to the attributes already set, so those from the base class stay.
    setAttributes(getAttributes() | gui::kWindowAttribute_Exclusive);
    // The factory is set up on demand here, because the next step needs its instance.
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "[ CommunityBoard ] failed to load %s", kLayoutPath);
        return false;
    }
    // Must come before the calls below, which use the tabs, the button and the group without null
    // checks.
    if (!initComponent()) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    btnTouchEnabled(false);
    tabTouchEnabled(false);
    // The end button stays usable from here on, so the board can be closed while a list loads. The
    // tabs are locked again by setupBoard just below.
    btnTouchEnabled(true);
    tabTouchEnabled(true);
    // Opens the friend list, the default of m_boardType. The title image stays as the layout has
    // it, since only changeType calls setupTitleImage.
    setupBoard();
    initAct();
    return true;
}

bool CommunityBoard::initComponent()
{
    m_pImageTitle = m_pRoot->findChildComponentByName<gui::Image>("imageTitle");
    m_pImageTitleName = m_pRoot->findChildComponentByName<gui::Image>("imageTitleName");
    m_pBtnEnd = m_pRoot->findChildComponentByName<gui::Button>("btnEnd");
    m_pGroupList = m_pRoot->findChildComponentByName<gui::Group>("groupList");
    m_pInfoMessage = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9InfoMessage");
    m_pLabelMessage = m_pRoot->findChildComponentByName<gui::Label>("labelMessage");
    bool found =
        m_pImageTitle && m_pImageTitleName && m_pBtnEnd && m_pGroupList && m_pInfoMessage && m_pLabelMessage;
    // The loop looks up every tab even after a miss, and one log line covers all the missing
    // parts.
    for (int type = 0; type < kBoardType_Count; ++type) {
        m_tabs[type] = m_pRoot->findChildComponentByName<gui::Tab>(kTabNames[type]);
        found = found && m_tabs[type] != nullptr;
    }
    if (!found) {
        log::push(log::Community, log::Error, "[ CommunityBoard ] a part of %s is missing", kLayoutPath);
    }
    return found;
}

void CommunityBoard::changeType(BoardType type)
{
    // Touching the tab of the current list does not load it again; switching to another type and
    // back does.
    if (type == m_boardType) {
        return;
    }
    // Set before the two calls below, as both read m_boardType.
    m_boardType = type;
    setupTitleImage();
    setupBoard();
}

void CommunityBoard::setupTitleImage()
{
    const char* pPath = titleImagePath(m_boardType);
    // A type without a path, or a sprite that cannot be made, leaves the old title in place.
    if (Sprite* pSprite = pPath ? Sprite::create(pPath) : nullptr) {
        m_pImageTitleName->setSprite(pSprite);
    }
}

void CommunityBoard::setupBoard()
{
    m_pInfoMessage->setVisible(false);
    // Locked until callbackListViewUpdate runs, so that no tab touch can switch lists during a
    // load.
    tabTouchEnabled(false);
    // The old list is released while its parts are still in the group and before createListView
    // can replace its pointer.
    releaseList();
    m_pGroupList->removeAllChildComponents();
    createListView();
}

void CommunityBoard::createListView()
{
    // Friend, clan and platform friend views hand over a root that the board adds to the group.
    // The party and area views get the group passed to create, and the board adds nothing for
    // them. The callback is set once create has returned, except for the platform friend list,
    // which takes it as an argument.
    switch (m_boardType) {
    case kBoardType_Friend:
        m_pFriendList = cc_make_shared(FriendList::create(m_pRoot.get()));
        if (m_pFriendList) {
            m_pFriendList->setCallback(this, &CommunityBoard::callbackListViewUpdate);
            m_pGroupList->addChildComponent(m_pFriendList->getGUIRoot());
        }
        break;
    case kBoardType_Clan:
        m_pClanList = cc_make_shared(ClanList::create(m_pRoot.get()));
        if (m_pClanList) {
            m_pClanList->setCallback(this, &CommunityBoard::callbackListViewUpdate);
            m_pGroupList->addChildComponent(m_pClanList->getGUIRoot());
        }
        break;
    case kBoardType_Party:
        m_pPartyList = cc_make_shared(PartyList::create(m_pRoot.get(), m_pGroupList));
        if (m_pPartyList) {
            m_pPartyList->setCallback(this, &CommunityBoard::callbackListViewUpdate);
        }
        break;
    case kBoardType_Area:
        m_pAreaList = cc_make_shared(AreaList::create(m_pRoot.get(), m_pGroupList));
        if (m_pAreaList) {
            m_pAreaList->setCallback(this, &CommunityBoard::callbackListViewUpdate);
        }
        break;
    case kBoardType_PlatformFriend:
        // The board clears the list's callback (terminate) before it goes.
        m_pPlatformFriendList = cc_make_shared(
            PlatformFriendList::create([this](engine::Ref* pObject) { callbackListViewUpdate(pObject); }));
        if (m_pPlatformFriendList) {
            m_pGroupList->addChildComponent(m_pPlatformFriendList->getGUIRoot());
        }
        break;
    default:
        break;
    }
}

void CommunityBoard::releaseList()
{
    // Every list still held is released, not just the current one. Only the platform friend list
    // is also reset; the others stay held until a new one replaces them, so their release methods
    // can run more than once.
    if (m_pFriendList) {
        m_pFriendList->releaseFeiendList();
    }
    if (m_pPlatformFriendList) {
        m_pPlatformFriendList->terminate();
        m_pPlatformFriendList.reset();
    }
    if (m_pClanList) {
        m_pClanList->releaseClanList();
    }
    if (m_pPartyList) {
        m_pPartyList->releasePartyList();
    }
    if (m_pAreaList) {
        m_pAreaList->releaseAreaList();
    }
}

void CommunityBoard::callbackListViewUpdate(engine::Ref* pObject)
{
    // A filter result is judged by its row count alone, without looking at the status. For a plain
    // list, status 200 with 0 rows shows the "no list" text and with 3 rows hides the message,
    // while a status such as -1000 shows the error text whatever the count.
    if (const auto* pParam = dynamic_cast<const ListViewUpdateParam*>(pObject)) {
        if (!pParam->m_isPlainList) {
            showMessage(getNotFilterListMessage(pParam->m_boardType, pParam->m_filterIndex),
                        pParam->m_listCount < 1);
        } else if (pParam->m_status == 200) {
            showMessage(getNotListMessage(pParam->m_boardType), pParam->m_listCount < 1);
        } else {
            showMessage(communityText("error_list_info"), true);
        }
    }
    // Outside the check on purpose of control flow: an object of another type, or null, leaves the
    // message alone but still unlocks the tabs.
    tabTouchEnabled(true);
}

void CommunityBoard::showMessage(const std::string& text, bool visible)
{
    m_pInfoMessage->setVisible(visible);
    m_pLabelMessage->setText(text);
    if (visible) {
        // A new message fades in from the start, whatever the last one was doing.
        m_pInfoMessage->stopAllActions();
        m_pInfoMessage->setOpacity(0);
        m_pInfoMessage->runAction(engine::FadeIn::create(kMessageFadeSeconds));
    }
}

void CommunityBoard::tabTouchEnabled(bool on)
{
    // With on set to true four of the five tabs become usable; the clan tab ends up gray either
    // way.
    for (int type = 0; type < kBoardType_Count; ++type) {
        // The clan view is never shown from the board.
        setUsable(m_tabs[type], on && type != kBoardType_Clan);
    }
}

void CommunityBoard::btnTouchEnabled(bool on)
{
    setUsable(m_pBtnEnd, on);
}

void CommunityBoard::initAct()
{
    // Title and tabs start transparent. actStartTitle brings the title in and then starts the
    // tabs' step.
    m_pImageTitle->setOpacity(0);
    for (gui::Tab* pTab : m_tabs) {
        pTab->setOpacity(0);
    }
    actStartTitle();
}

void CommunityBoard::actStartTitle()
{
    const float width = m_pImageTitle->getContentSize().width;
    // The first two steps take no time: they put the title one width to the left and make it
    // opaque. The slide then adds the same width back, so it ends where the layout placed it. With
    // a width of 300, x goes from 0 to -300 and back to 0 in 0.2 seconds. The tabs start after the
    // slide.
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0f, engine::Vec2(-width, 0.0f)), engine::FadeIn::create(0.0f),
         engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(width, 0.0f)),
         engine::Call::create(engine::weakCallback(this, &CommunityBoard::actStartBtn))}));
}

void CommunityBoard::actStartBtn()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    if (!pSpawner) {
        return;
    }
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    for (int type = 0; type < kBoardType_Count; ++type) {
        gui::Tab* pTab = m_tabs[type];
        // Hidden tabs are skipped. The others each get an action of their own and run at the same
        // time, not one after another.
        if (!pTab->isVisible()) {
            continue;
        }
        engine::FiniteTimeAction* pAction = pSpawner->createAction(kTabPopUpSeconds, &arguments);
        if (!pAction) {
            continue;
        }
        // The area tab is last in the enum, so the end callback hangs on it. It does not run if
        // that tab is hidden or gets no action; its body is empty at present.
        if (type == kBoardType_Area) {
            const auto onEnd = engine::weakCallback(this, &CommunityBoard::callbackEndAct);
            pTab->runAction(engine::Sequence::create({pAction, engine::Call::create(onEnd)}));
        } else {
            pTab->runAction(pAction);
        }
    }
}

void CommunityBoard::sendObjectState(bool on)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    const OwnManager* pOwn = OwnManager::getInstance();
    // Without a connection contract or an own character manager nothing is sent, and the caller is
    // not told.
    if (pContract && pOwn) {
        pContract->C_GMCL_CHANGE_OBJECT_STATE_REQ(community::toCUID(pOwn->getLoginCUID()), kObjectStateFlag,
                                                  on);
    }
}

void CommunityBoard::onEnter()
{
    MenuContentWindow::onEnter();
    sendObjectState(true);
    // Each handler added here has its match in onExit with the same method, component and event.
    // Keep both lists in step, or a handler outlasts the visit or is added twice on the next one.
    JQV_GUI_ADD_EVENT_HANDLERS(CommunityBoard::callbackBtnClose, m_pBtnEnd, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CommunityBoard::callbackBtnPlatformFriend, m_tabs[kBoardType_PlatformFriend],
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CommunityBoard::callbackBtnFriend, m_tabs[kBoardType_Friend],
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CommunityBoard::callbackBtnParty, m_tabs[kBoardType_Party],
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CommunityBoard::callbackBtnClan, m_tabs[kBoardType_Clan],
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CommunityBoard::callbackBtnArea, m_tabs[kBoardType_Area],
                               gui::kEvent_TouchUpInside);
}

void CommunityBoard::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(CommunityBoard::callbackBtnClose, m_pBtnEnd, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CommunityBoard::callbackBtnPlatformFriend,
                                  m_tabs[kBoardType_PlatformFriend], gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CommunityBoard::callbackBtnFriend, m_tabs[kBoardType_Friend],
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CommunityBoard::callbackBtnParty, m_tabs[kBoardType_Party],
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CommunityBoard::callbackBtnClan, m_tabs[kBoardType_Clan],
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CommunityBoard::callbackBtnArea, m_tabs[kBoardType_Area],
                                  gui::kEvent_TouchUpInside);
    // onEnter builds no list; only init and changeType do so, through setupBoard.
    releaseList();
    FeatureWindowsPort& windows = FeaturePorts::get<FeatureWindowsPort>();
    // These windows are closed along with the board so that they do not stay open after it.
    windows.closeWindow(FeatureWindow::HunterSearch);
    windows.closeWindow(FeatureWindow::HunterNameSearch);
    windows.closeWindow(FeatureWindow::CommunityJoin);
    // Takes back the state that onEnter sent. The base class comes last here and first in onEnter,
    // so the board's own work runs inside the base's.
    sendObjectState(false);
    MenuContentWindow::onExit();
}

void CommunityBoard::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key tells the listeners first and then closes the board the same way as the end
    // button. The return keeps the key from the base class, which gets all other input, including
    // a null pInfo.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        callbackBtnClose(m_pBtnEnd, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void CommunityBoard::callbackBtnPlatformFriend(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Like the four tab handlers below, this only names its type; changeType does the work and
    // ignores the type already shown.
    changeType(kBoardType_PlatformFriend);
}

void CommunityBoard::callbackBtnFriend(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeType(kBoardType_Friend);
}

void CommunityBoard::callbackBtnParty(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeType(kBoardType_Party);
}

void CommunityBoard::callbackBtnClan(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // tabTouchEnabled keeps this tab untouchable, but changeType itself does accept the clan type
    // from a direct caller.
    changeType(kBoardType_Clan);
}

void CommunityBoard::callbackBtnArea(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    changeType(kBoardType_Area);
}

void CommunityBoard::callbackBtnClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The HUD does the closing, and without it the touch has no effect. onKeypadClicked uses no
    // member after this call; keep it that way, as the board may be on its way out.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->closeCommunity();
    }
}

} // namespace jqv
