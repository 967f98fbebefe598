/*
 * Runs a popup about one character and the social actions the player can take on it. openUI stores
 * the target, then starts two web requests: the detail answer fills m_charInfo and leads through
 * updateView to setupInfo, while the item answer builds the weapon and upper protector icons.
 * Buttons send requests to the game server, and their answers come back to listeners that live
 * from onEnter to onExit. The relation flags m_isFriend and m_isFavorite change with those
 * answers, and setupBtn then works the button row out again. Closing runs an end animation first;
 * callbackCloseAct then reports the final relation to the opener and removes the window.
 */
#include "community/CommunityJoin.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "character/OwnManager.h"
#include "chat/ChatGroupInfo.h"
#include "chat/ChatLog.h"
#include "chat/ChatSystem.h"
#include "chat_groupchat/GroupChatLogSelectWindow.h"
#include "chat_window/ChatWindow.h"
#include "community/CommunityFaceIcon.h"
#include "community_model/BlackListMgr.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"
#include "community_model/CommunityUtility.h"
#include "community_model/FriendManager.h"
#include "community_model/PartyInfo.h"
#include "community_model/PartyManager.h"
#include "field_window/mercenary/MercenaryListBody.h"
#include "field_window/mercenary/MercenarySelect.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "hud/VoyageMgr.h"
#include "hud/port/FeatureWindowsPort.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemBoxType.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/NetworkClient.h"
#include "item/category/CategoryTable.h"
#include "item/job/JobInfo.h"
#include "item/job/JobInfoDictionary.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/quest/CommunityQuestWarp_Response.h"
#include "network/quest/QuestAcceptResponse.h"
#include "network/quest/QuestRetireResponse.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/CommunityFriendRegister_Response.h"
#include "network/shop/CommunityFriendUnRegister_Response.h"
#include "network/social/BlackListAppend_Response.h"
#include "network/social/BlackListDelete_Response.h"
#include "network/social/CommunityFriendAdd_Response.h"
#include "network/social/CommunityFriendDelete_Response.h"
#include "network/webapi/WebApi.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/board/QuestAccept.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

#include "base/json11/Json.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace jqv {

namespace {

constexpr int kDirectChatCloseAllMode = 8;
// Compared with the result of the friend, favourite, warp and retirement answers. The group chat
// invitation differs: there 0 stands for success.
constexpr int kResultSuccess = 1;
// Goes out as the first argument of sendQuestAccept. It has the same number as
// kAcceptResultRefused, which is compared with the answer instead, so the two must not be merged.
constexpr int kAcceptRequestKindCommunity = 2;
constexpr int kAcceptResultRefused = 2;
// A bit tested in the result_bit of the acceptance answer; when it is set, the popup shows no
// refusal notice.
constexpr int kAcceptFlagNoNotice = 2;
// The item questions of the popup: the equipped weapon, then the protector box.
constexpr const char* kWeaponItemRequest = R"({"x":"w","a":"","t":"","o":""},)";
// The %d takes the number of the protector box. The weapon question above ends in a comma, so
// reqItemInfo can put the two strings between square brackets and get one JSON array with two
// entries.
constexpr const char* kBoxItemRequest = R"({"x":"c","b":"%d","a":"","t":""})";

// The list kind as the protocol's relation: friend, clan, party and area keep their numbers.
GmClProto::e_CommunityRelationKind getCommunityRelation(int communityType)
{
    // The enumerators from Friend to Area are taken as one unbroken range whose numbers the
    // protocol shares. A list kind outside it is sent as relation 0.
    const bool related = communityType >= CommunityJoinOpenInfo::kCommunityType_Friend &&
                         communityType <= CommunityJoinOpenInfo::kCommunityType_Area;
    return GmClProto::e_CommunityRelationKind(related ? communityType : 0);
}

// Sets the buttons alone; the remaining parameters of the notice keep their defaults.
NotifyWindow::Parameter notice(NotifyWindow::NotifyWindowButtonType buttons)
{
    NotifyWindow::Parameter parameter;
    parameter.buttonType = buttons;
    return parameter;
}

std::string communityText(const std::string& key)
{
    return LocalizeText::get("community_texts", key).string_value();
}

std::string inviteText(const std::string& key)
{
    return LocalizeText::get("chat_text", "group_chat_text.invite." + key).string_value();
}

void setNumber(gui::Label* pLabel, int value)
{
    pLabel->setText(std::to_string(value));
}

// An icon that has no image for the empty state is left unchanged.
void setEmptySprite(EquipmentIcon& icon, EquipmentIcon::EmptyIconType type)
{
    if (gui::Image* pEmpty = icon.getEmptyIcon()) {
        pEmpty->setSprite(Sprite::create(EquipmentIcon::getEmptyIconFileName(type)));
    }
}

// The item of the own weapon or protector box with the uid of `item`; null when neither holds it.
std::shared_ptr<ItemOne> findOwnEquipment(const ItemOne& item)
{
    // The weapon box is searched before the protector box. A box that is missing, empty or without
    // the uid does not end the search; the next one is tried.
    for (const e_ItemBoxType type : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR}) {
        const ItemBox* pBox = ItemBoxManager::getItemBox(type);
        if (pBox && pBox->getItemCount() > 0) {
            if (std::shared_ptr<ItemOne> pOwned = pBox->getItemByUID(item.getItemUID())) {
                return pOwned;
            }
        }
    }
    return nullptr;
}

} // namespace

// Static, so the choice between short and full comment is shared by the popups and carries over
// from one that was closed to the next one opened.
bool CommunityJoin::s_isViewFullComment = false;

// Gives the sprite path without its ending; btnTouchEnabled adds ".png" or "_cover.png" to it.
std::string CommunityJoin::btnBaseName(BtnKind kind)
{
    // Indexed by the BtnKind value, so the names must stay in the order of the enumerators. There
    // are eleven: kind 0 gives gui/community/detail/community_popup_button01, kind 10 gives
    // community_popup_button08, and a kind beyond that would read past the array.
    static const char* const kNames[] = {
        "community_popup_button01",    "community_popup_button02",    "community_popup_button02_01",
        "community_popup_button02_02", "community_popup_button02_03", "community_popup_button03",
        "community_popup_button04",    "community_popup_button05",    "community_popup_button06",
        "community_popup_button07",    "community_popup_button08"};
    return std::string("gui/community/detail/") + kNames[kind];
}

// A popup that is already open is filled again for the new target and brought to the front, in
// which case rect is not used. Without one a new window is created. False means that pInfo was
// null or that the creation failed.
bool CommunityJoin::createOrOpen(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo)
{
    if (!pInfo) {
        return false;
    }
    if (std::shared_ptr<CommunityJoin> pOpen = gui::WindowManager::searchWindow<CommunityJoin>()) {
        pOpen->openUI(pInfo);
        gui::WindowManager::bringToFront(pOpen);
        return true;
    }
    // The RefPtr holds a reference to the info while the window is being created.
    return gui::WindowManager::createWindow<CommunityJoin>(nullptr, rect,
                                                           engine::RefPtr<CommunityJoinOpenInfo>(pInfo));
}

CommunityJoin* CommunityJoin::create(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo)
{
    auto* pWindow = new CommunityJoin();
    return engine::finishCreate(pWindow, pWindow->init(rect, pInfo));
}

// Loads the layout, finds its parts, takes its measures and then opens the view. A failure in an
// earlier step returns before openUI, so no web request is sent for a window that cannot be shown.
bool CommunityJoin::init(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo)
{
    if (!pInfo || !MenuContentWindow::init(rect)) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "[ CommunityJoin ] failed to load %s", kLayoutPath);
        return false;
    }
    if (!initComponent()) {
        log::push(log::Community, log::Error, "[ CommunityJoin ] a part of %s is missing", kLayoutPath);
        return false;
    }
    // The width stays as the layout gives it; just the height is replaced by a fixed one.
    m_pImageBG->set9SliceScaleSize(engine::Size(m_pImageBG->getContentSize().width, kBackgroundHeight));
    m_pBtnInviteToGroupChat->setVisible(true);
    m_pGroupInfo->setupAlign();
    // The button row is not required of the layout; where it is, it is aligned like the info.
    if (auto* pButtonRow = m_pRoot->findChildComponentByName<gui::Group>("groupBtn3")) {
        pButtonRow->setupAlign();
    }
    // These three measures are taken from the untouched layout. setupComment works from them on
    // each switch instead of from the current positions, so switching back and forth does not add
    // up the offsets. They must be read before openUI, whose answers lead to setupComment.
    m_commentHeight = m_pGroupComment->getContentSize().height;
    m_statusParamTop = m_pImageStatusParam->getAnchorRect().top;
    m_line2Top = m_pImageLine2->getAnchorRect().top;
    addChildComponent(m_pRoot.get());
    m_pRoot->applyToTransformFromAnchorRecursive();
    // Comes last because it uses the parts found by initComponent and starts the requests.
    openUI(pInfo);
    return true;
}

// Looks the layout parts up by name and stores them in the members. The result is false when a
// required part is missing; the other methods use those pointers without a null check and rely on
// this.
bool CommunityJoin::initComponent()
{
    // The type to search for is deduced from the member that receives the result, so the member's
    // declaration decides which kind of component is looked up.
    const auto find = [this](auto*& pPart, const char* pName) {
        using Part = std::remove_pointer_t<std::remove_reference_t<decltype(pPart)>>;
        pPart = m_pRoot->findChildComponentByName<Part>(pName);
        return pPart != nullptr;
    };
    bool found = true;
    // The entries point at the members, so the loop writes each result straight into its field.
    // The names are keys into the layout and must match it letter by letter, groupEquioIconNo1
    // included.
    for (const auto& [ppGroup, pName] : {std::pair{&m_pGroupContents, "groupContents"},
                                         {&m_pGroupInfo, "groupInfo"},
                                         {&m_pGroupLoading, "groupLoading"},
                                         {&m_pGroupQuest, "groupQuest"},
                                         {&m_pGroupStatusElement, "groupStatusElement"},
                                         {&m_pGroupComment, "groupComment"},
                                         {&m_pGroupIcon, "groupIcon"},
                                         {&m_pGroupEquipIcon1, "groupEquioIconNo1"},
                                         {&m_pGroupEquipIcon2, "groupEquioIconNo2"}}) {
        // find stands before found in the expression on purpose: the short circuit would otherwise
        // skip the search after the first miss and leave the later members unset.
        found = find(*ppGroup, pName) && found;
    }
    for (const auto& [ppLabel, pName] : {std::pair{&m_pLabelLoading, "labelLoading"},
                                         {&m_pLabelName, "labelName"},
                                         {&m_pLabelClan, "labelClan"},
                                         {&m_pLabelJob, "labelJob"},
                                         {&m_pLabelLevel, "labelLevel"},
                                         {&m_pLabelQuest, "labelQuest"},
                                         {&m_pLabelOverallpower, "labelOverallpower"},
                                         {&m_pLabelAttack, "labelAttack"},
                                         {&m_pLabelDefense, "labelDefense"},
                                         {&m_pLabelMagicAttack, "labelMagicAttack"},
                                         {&m_pLabelMagicDefense, "labelMagicDefense"},
                                         {&m_pLabelFire, "labelFire"},
                                         {&m_pLabelWater, "labelWater"},
                                         {&m_pLabelEarth, "labelEarth"},
                                         {&m_pLabelWind, "labelWind"},
                                         {&m_pLabelDark, "labelDark"},
                                         {&m_pLabelLight, "labelLight"},
                                         {&m_pLabelPartySkillName, "labelPartySkillName"},
                                         {&m_pLabelCommentShort, "labelCommentShort"},
                                         {&m_pLabelCommentFull, "labelCommentFull"}}) {
        found = find(*ppLabel, pName) && found;
    }
    for (const auto& [ppImage, pName] : {std::pair{&m_pImageBG, "imageBG"},
                                         {&m_pImageStatusParam, "imageStatusParam"},
                                         {&m_pImageLine2, "imageLine2"}}) {
        found = find(*ppImage, pName) && found;
    }
    // Looked up apart from the list above, whose entries must share one pointer type.
    found = find(m_pImageRecommend, "imageRecommend") && found;
    for (const auto& [ppButton, pName] : {std::pair{&m_pBtnFavoriteEntry, "btnFavoriteEntry"},
                                          {&m_pBtnFavoriteRemove, "btnFavoriteRemove"},
                                          {&m_pBtnFriendEntry, "btnFriendEntry"},
                                          {&m_pBtnFriendRemove, "btnFriendRemove"},
                                          {&m_pBtnParty, "btnParty"},
                                          {&m_pBtnChat, "btnChat"},
                                          {&m_pBtnDetail, "btnDetail"},
                                          {&m_pBtnClose, "btnClose"},
                                          {&m_pBtnWarp, "btnWarp"},
                                          {&m_pBtnNGAppend, "btnNGAppend"},
                                          {&m_pBtnInviteToGroupChat, "btnInviteToGroupChat"},
                                          {&m_pBtnSwitchComment, "buttonSwitchComment"}}) {
        found = find(*ppButton, pName) && found;
    }
    // The rank label is optional. A layout without it still loads, so m_pLabelRank can be null and
    // setupInfo tests it before use.
    m_pLabelRank = m_pRoot->findChildComponentByName<gui::Label>("labelRank");
    if (m_pLabelRank) {
        m_pLabelRank->setVisible(true);
    }
    return found;
}

// Puts the popup into its loading state for one target. It serves both the first opening from init
// and a popup reused by createOrOpen, so it has to reset what an earlier target left behind.
void CommunityJoin::openUI(CommunityJoinOpenInfo* pInfo)
{
    // Drops a wait for the quest data of an earlier target, so that its end does not draw the view
    // while the new target is still loading.
    m_questDataAnswer.cancel();
    // Must come before setupBtn and the two requests, which read m_targetCUID.
    updateInfo(pInfo->m_targetCUID, pInfo->m_communityType);
    // Clears one bit and keeps the rest. The cast makes the complement as wide as the attribute
    // word, so no other attribute is lost.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    // Opened from the ranking, the popup also takes the attributes of a menu page with the front
    // HUD showing. The other list kinds do without them.
    if (m_communityType == CommunityJoinOpenInfo::kCommunityType_Ranking) {
        addAttribute(gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                     gui::kWindowAttribute_ShowFrontHud);
    }
    m_pImageBG->setOpacity(0);
    // Target and callback are replaced as a pair. An info that brings no callback leaves the pair
    // that is already set.
    if (pInfo->m_closeCallback) {
        m_pCloseTarget = pInfo->m_pCloseTarget;
        m_closeCallback = pInfo->m_closeCallback;
    }
    // The mask must be stored before setupBtn, which asks isDisabled for the buttons. This is a
    // first pass; setupInfo runs setupBtn again once the detail is there.
    m_disableButtons = pInfo->m_disableButtons;
    setupBtn();
    m_pRoot->setVisible(true);
    // The loading group stands in for the info group until callbackCharDetail swaps them.
    m_pGroupInfo->setVisible(false);
    m_pGroupLoading->setVisible(true);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pOpen = pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr;
    if (pOpen) {
        m_pImageBG->setVisible(false);
        m_pImageBG->setOpacity(0);
        m_pImageBG->setScale(0.0f);
        m_pImageBG->runAction(pOpen);
        // A step of zero seconds applies the start state of the action at once, rather than
        // leaving it to the next frame.
        pOpen->step(0.0f);
    }
    // The popup cannot be closed by its button while the detail is loading. callbackCharDetail
    // unlocks it on a failure and updateView once the information is shown; the item answer plays
    // no part in this.
    setCloseButtonUsable(false);
    reqCharDetail();
    reqItemInfo();
}

void CommunityJoin::updateInfo(std::uint64_t cuid, int communityType)
{
    m_targetCUID = cuid;
    m_communityType = communityType;
}

// Forgets the opener's target and callback, so that the popup no longer refers to them and the
// close report cannot be made a second time.
void CommunityJoin::releaseCommunityJoin()
{
    m_pCloseTarget = nullptr;
    m_closeCallback = nullptr;
}

// Asks for the detail of the target as seen by the player, who is sent as "owner". Without an
// OwnManager the owner is sent as 0. Both ids travel as decimal text.
void CommunityJoin::reqCharDetail()
{
    m_pLabelLoading->setText(communityText("loading_chardetail"));
    const OwnManager* pOwn = OwnManager::getInstance();
    const std::vector<webapi::Parameter> parameters{
        {"owner", community::toDecimal(pOwn ? pOwn->getLoginCUID() : 0)},
        {"target", community::toDecimal(m_targetCUID)}};
    // Reset before the call, so a popup closed before the answer reports to its opener that no
    // detail was loaded.
    m_isDetailLoaded = false;
    const webapi::Callback answer = m_detailAnswer.next(this, &CommunityJoin::callbackCharDetail);
    if (!webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, "char_detail", parameters,
                      answer)) {
        // A call that could not be started is treated as an answer with status 0. That is not 200,
        // so callbackCharDetail takes its failure path, shows the error text and makes the close
        // button usable.
        answer(0, std::string());
    }
}

// Takes the detail answer in two stages: first the flags and groups that depend on the status,
// then the content. The view is drawn at once when the quest needs no further data; otherwise it
// waits for the quest request.
void CommunityJoin::callbackCharDetail(int status, const std::string& body)
{
    // Just status 200 counts as loaded, which is stricter than callbackItemInfo with its range
    // from 200 to 299.
    m_isDetailLoaded = status == 200;
    m_pGroupInfo->setVisible(m_isDetailLoaded);
    m_pGroupLoading->setVisible(!m_isDetailLoaded);
    m_pLabelLoading->setText(m_isDetailLoaded ? std::string() : communityText("not_chardetail"));
    if (!m_isDetailLoaded) {
        // Only the close button was waiting for the detail: it is usable again.
        setCloseButtonUsable(true);
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty()) {
        log::push(log::Community, log::Error,
                  "[ CommunityJoin ] failed to CommunityCharInfo::updateInfo \nerror:%s \njson:%s",
                  error.c_str(), body.c_str());
    } else {
        // updateInfo rejects bad content with std::invalid_argument. It is caught here so that the
        // callback still reaches updateView or the quest request, which end the loading state.
        try {
            m_charInfo.updateInfo(answer);
        } catch (const std::invalid_argument& exception) {
            log::push(log::Community, log::Error,
                      "[ CommunityJoin ] failed to CommunityCharInfo::updateInfo \nerror:%s \njson:%s",
                      exception.what(), body.c_str());
        }
    }
    // Kept apart from m_charInfo because the answers to friend and favourite requests change them
    // later without a new detail request.
    m_isFriend = m_charInfo.m_bodyExtra.m_isFriend;
    m_isFavorite = m_charInfo.m_bodyExtra.m_isFavorite;
    const auto& quests = m_charInfo.m_bodyExtra.m_questList;
    // The popup names just the first quest of the list: with the quests 120 and 7, the source of
    // 120 alone matters. No quest at all, or a source that is already known, means there is
    // nothing to wait for.
    if (quests.empty() || QuestSrcManager::getInstance().hasQuestSrc({quests.front().m_questID})) {
        updateView();
        return;
    }
    // When the request cannot be sent, no event would follow, so the view is drawn now with the
    // text for no quest.
    if (!QuestManager::getInstance().sendQuestInfo({quests.front().m_questID})) {
        updateView();
        return;
    }
    // Quest data that never comes leaves the quest unnamed rather than the popup loading.
    m_questDataAnswer.sent([this] { updateView(); });
}

// Asks for both pieces of equipment in one POST. The order of the questions fixes the order of the
// answers: callbackItemInfo reads the weapon from index 0 and the protectors from index 1.
void CommunityJoin::reqItemInfo()
{
    const std::string x = std::string("[") + kWeaponItemRequest +
                          checked_format::formatInteger(kBoxItemRequest, ITEM_BOX_TYPE_PROTECTOR).text + "]";
    webapi::Call(webapi::ApiType::Item, webapi::RequestType::POST, community::toDecimal(m_targetCUID),
                 {{"x", x}}, m_itemAnswer.next(this, &CommunityJoin::callbackItemInfo));
}

// Rebuilds both icon slots from nothing. A failed status leaves them blank, while an answer that
// is malformed or lacks a usable item shows the icon for an empty slot.
void CommunityJoin::callbackItemInfo(int status, const std::string& body)
{
    // The groups are emptied together with m_equipmentIcons, which shares ownership of the icons.
    // Doing it before the status check also removes the icons of an earlier target when the new
    // request fails.
    for (gui::Group* pGroup : {m_pGroupEquipIcon1, m_pGroupEquipIcon2}) {
        pGroup->removeAllChildComponents();
    }
    m_equipmentIcons.clear();
    if (status < 200 || status > 299) {
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // One entry is required for each of the two questions, because the code below reads indices 0
    // and 1.
    if (!error.empty() || !answer.is_array() || answer.array_items().size() != 2) {
        itemIconEmpty(m_pGroupEquipIcon1, EquipmentIcon::kEmptyWeapon);
        itemIconEmpty(m_pGroupEquipIcon2, EquipmentIcon::kEmptyProtector1);
        return;
    }
    // A missing "body" reads as a JSON null, whose array_items() is empty, so it ends up as an
    // empty slot like a real lack of equipment.
    if (!setupItemIconWeapon(answer[0]["body"])) {
        itemIconEmpty(m_pGroupEquipIcon1, EquipmentIcon::kEmptyWeapon);
    }
    if (!setupItemIconArromorUpper(answer[1]["body"])) {
        itemIconEmpty(m_pGroupEquipIcon2, EquipmentIcon::kEmptyProtector1);
    }
}

// Shows the first record of the weapon answer and ignores the rest. False tells the caller to put
// up the empty icon: there was no record, it could not be read or the icon could not be made.
bool CommunityJoin::setupItemIconWeapon(const json11::Json& items)
{
    if (items.array_items().empty()) {
        return false;
    }
    std::optional<ItemOne> item = item::NetworkClient::toItemOne(items.array_items().front());
    if (!item) {
        return false;
    }
    // Kept as a member because the tap handler needs the item long after this answer has been
    // handled.
    m_weaponItem = std::make_shared<ItemOne>(std::move(*item));
    EquipmentIcon* pIcon = createItemIcon(m_pGroupEquipIcon1);
    if (!pIcon) {
        return false;
    }
    setEmptySprite(*pIcon, EquipmentIcon::kEmptyWeapon);
    setupItemIcon(*pIcon, *m_weaponItem, &CommunityJoin::callbackWeaponItemIconTap);
    return true;
}

// Walks through the protector records and shows the first one whose category is both protector and
// upper. Unreadable records and other protectors are passed over; false means that none was shown.
bool CommunityJoin::setupItemIconArromorUpper(const json11::Json& items)
{
    const item::category::Predicate upperProtector =
        item::category::filter::And({item::category::filter::Protector, item::category::filter::Upper});
    std::size_t examined = 0;
    for (const json11::Json& record : items.array_items()) {
        // Bounds the work on a long answer. Unreadable records count too: with a limit of 3, the
        // fourth record is logged and ends the loop before it is examined.
        if (++examined > community::kMaxItemRecords) {
            log::push(log::Community, log::Warning, "[ CommunityJoin ] item records cut at %zu",
                      community::kMaxItemRecords);
            break;
        }
        std::optional<ItemOne> item = item::NetworkClient::toItemOne(record);
        if (!item) {
            continue;
        }
        // Holds the record under test. When the method returns true, it is the item on the icon
        // and the one a tap opens.
        m_armorItem = std::make_shared<ItemOne>(std::move(*item));
        // An item without source data is looked up as category 0.
        const item::category::ID category = m_armorItem->src ? m_armorItem->src->category : 0;
        if (!upperProtector(item::category::CategoryTable::findCategory(category))) {
            continue;
        }
        EquipmentIcon* pIcon = createItemIcon(m_pGroupEquipIcon2);
        if (!pIcon) {
            return false;
        }
        setupItemIcon(*pIcon, *m_armorItem, &CommunityJoin::callbackArromorItemIconTap);
        return true;
    }
    return false;
}

// Prepares an icon for a real item and makes it tappable. The sex comes from the loaded shape,
// since setupIcon takes it along with the item.
void CommunityJoin::setupItemIcon(EquipmentIcon& icon, const ItemOne& item, ButtonHandler onTap)
{
    icon.setLocked(false);
    icon.setupIcon(m_charInfo.m_bodyInfo.m_shapeInfo.getSex().getID(), item);
    if (gui::Button* pButton = icon.getTouchButton()) {
        pButton->setEnabled(true);
        // The handler is a member of CommunityJoin cast to the base component's member pointer
        // type. That holds because the receiver passed with it is this same object.
        pButton->addEventHandlers(this, static_cast<gui::Component::EventAction>(onTap),
                                  gui::kEvent_TouchUpInside, nullptr);
    }
}

// Makes an icon inside the group and records it in m_equipmentIcons. The plain pointer returned is
// valid until callbackItemInfo clears that list, and null when the icon could not be created.
EquipmentIcon* CommunityJoin::createItemIcon(gui::Group* pGroup)
{
    std::shared_ptr<EquipmentIcon> pIcon = cc_make_shared(EquipmentIcon::create(pGroup));
    if (pIcon) {
        m_equipmentIcons.push_back(pIcon);
    }
    return pIcon.get();
}

// Shows the picture for an empty slot. The touch button is turned off because there is no item
// that a tap could open.
void CommunityJoin::itemIconEmpty(gui::Group* pGroup, EquipmentIcon::EmptyIconType type)
{
    EquipmentIcon* pIcon = createItemIcon(pGroup);
    if (!pIcon) {
        return;
    }
    setEmptySprite(*pIcon, type);
    pIcon->setEmpty(true);
    pIcon->setLocked(false);
    if (gui::Button* pButton = pIcon->getTouchButton()) {
        pButton->setEnabled(false);
    }
}

void CommunityJoin::callbackWeaponItemIconTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openEquipmentDetail(m_weaponItem);
}

void CommunityJoin::callbackArromorItemIconTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openEquipmentDetail(m_armorItem);
}

// Opens the detail of a tapped item, with data that depends on whose popup this is. For another
// character the item from the web answer is shown as received, with the calculator that suits it.
// A null item opens nothing.
void CommunityJoin::openEquipmentDetail(const std::shared_ptr<ItemOne>& pItem)
{
    if (!pItem) {
        return;
    }
    EquipmentDetailWindow::Parameter parameter;
    parameter.viewMode = EquipmentDetailWindow::kViewMode_Single;
    parameter.iconSex = m_charInfo.m_bodyInfo.m_shapeInfo.getSex().getID();
    if (isOwn()) {
        // The own item is shown as the own boxes hold it, with its passive skills.
        const std::shared_ptr<ItemOne> pOwned = findOwnEquipment(*pItem);
        // The item may have left the weapon and protector boxes since the answer arrived; then
        // nothing opens.
        if (!pOwned) {
            return;
        }
        parameter.before = EquipmentDetailWindow::ItemData(pOwned);
        parameter.calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
        parameter.canReleaseOption = true;
    } else {
        parameter.before = EquipmentDetailWindow::ItemData(pItem);
        parameter.calculator = std::make_shared<ItemReturnStatusCalculator>();
    }
    EquipmentDetailWindow::createOrOpen(false, nullptr, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(0);
                                            }
                                        });
}

// Both quest events land here, and they also fire for quest data that others asked for. The view
// is drawn just when answered() says that this popup was waiting.
void CommunityJoin::recvQuestData()
{
    if (m_questDataAnswer.answered()) {
        updateView();
    }
}

// Ends the loading state. It is kept apart from setupInfo so that a later status update can redraw
// the values without touching the lock on the close button.
void CommunityJoin::updateView()
{
    setupInfo();
    setCloseButtonUsable(true);
}

// Writes the whole view from m_charInfo and the relation flags. It runs after loading and again
// whenever the own status changes, so each step has to give the same result when repeated.
void CommunityJoin::setupInfo()
{
    const CommunityCharInfoBodyInfo& info = m_charInfo.m_bodyInfo;
    m_pLabelName->setText(info.m_name);
    setNumber(m_pLabelLevel, static_cast<int>(info.m_level));
    // A job that the dictionary does not know leaves the label with the text it had.
    if (const JobInfo* pJob = JobInfoDictionary::find(info.m_jobID)) {
        m_pLabelJob->setText(pJob->getName());
    }
    // This text stands for a character without a quest and also for a quest whose source has not
    // arrived.
    std::string questName = communityText("not_quest_accept");
    const auto& quests = m_charInfo.m_bodyExtra.m_questList;
    if (!quests.empty()) {
        if (std::shared_ptr<QuestSrcOne> pSrc =
                QuestSrcManager::getInstance().getSrcOne(quests.front().m_questID)) {
            questName = pSrc->getName();
        }
    }
    m_pLabelQuest->setText(questName);
    // The scale is worked out from the label, so the text must be set first. The parent group is
    // aligned after that, because the scale changes the room the label takes.
    m_pLabelQuest->setScale(community_utility::getQuestNameViewScale(m_pLabelQuest));
    if (auto* pParent = dynamic_cast<gui::Group*>(m_pLabelQuest->getParentComponent())) {
        pParent->setupAlign();
    }
    const std::string& clan = m_charInfo.m_bodyExtra.m_clanName;
    m_pLabelClan->setText(clan.empty() ? communityText("not_clan") : clan);
    setNumber(m_pLabelOverallpower, info.m_overallPower);
    const common::gmcl::BasicStatus& status = info.m_status;
    setNumber(m_pLabelAttack, status.attack);
    setNumber(m_pLabelDefense, status.defense);
    setNumber(m_pLabelMagicAttack, status.magicAttack);
    setNumber(m_pLabelMagicDefense, status.magicDefense);
    setNumber(m_pLabelFire, status.fireAttack);
    setNumber(m_pLabelWater, status.waterAttack);
    setNumber(m_pLabelWind, status.windAttack);
    setNumber(m_pLabelEarth, status.earthAttack);
    setNumber(m_pLabelLight, status.lightAttack);
    setNumber(m_pLabelDark, status.darkAttack);
    m_pLabelPartySkillName->setText(communityText("not_party_skill"));
    setupFavoriteMark();
    setupBtn();
    setupFaceIcon();
    if (m_pLabelRank) {
        // Ranks start at 1. A rank of 0 or less gives the text for no rank, while a rank of 12 is
        // put as a number into the localized pattern.
        m_pLabelRank->setText(
            info.m_rank < 1
                ? LocalizeText::get("ranking_texts", "ranking_texts.not_rank").string_value()
                : checked_format::formatInteger(
                      LocalizeText::get("ranking_texts", "ranking_texts.record_texts.rank").string_value(),
                      info.m_rank)
                      .text);
    }
    // The ranking shows no quest, so its group is hidden there; it is set both ways because a
    // reused popup may come from another list.
    m_pGroupQuest->setVisible(m_communityType != CommunityJoinOpenInfo::kCommunityType_Ranking);
    setupComment();
}

void CommunityJoin::setupFavoriteMark()
{
    m_pImageRecommend->setVisible(m_isFavorite);
}

void CommunityJoin::setupFaceIcon()
{
    community_face::show(m_pFaceIcon, *m_pGroupIcon, m_charInfo.m_bodyInfo.m_shapeInfo, kFaceIconSize);
}

// Switches between two layouts. The full comment takes over the space of the equipment icons and
// status elements, which are hidden; the short one brings them back and moves the parts below
// upwards.
void CommunityJoin::setupComment()
{
    const std::string& comment = m_charInfo.m_bodyInfo.m_profile;
    m_pLabelCommentShort->setText(comment);
    m_pLabelCommentFull->setText(comment);
    m_pBtnSwitchComment->setVisible(!comment.empty());
    // An empty comment is shown in the short layout even when the shared choice is full. The
    // switch button is hidden then, so the player would have no way back.
    const bool full = !comment.empty() && s_isViewFullComment;
    m_pLabelCommentShort->setVisible(!full);
    m_pLabelCommentFull->setVisible(full);
    const engine::Size size = m_pGroupComment->getContentSize();
    // With a stored height of 100 and a cut of 40, the group is 60 high in the short layout and
    // 100 in the full one.
    m_pGroupComment->setContentSize(
        engine::Size(size.width, full ? m_commentHeight : m_commentHeight - kShortCommentCut));
    // The arrow pictures sit inside the button's state components. They are set in the normal,
    // highlighted and disabled state alike, so the picture does not flip while the button is
    // pressed. A state the button lacks is skipped.
    for (gui::Component* pState :
         {m_pBtnSwitchComment->getNormalComponent(), m_pBtnSwitchComment->getHighlightedComponent(),
          m_pBtnSwitchComment->getDisabledComponent()}) {
        if (!pState) {
            continue;
        }
        if (gui::Component* pFull = pState->findChildComponentByName<gui::Component>("imageFull")) {
            pFull->setVisible(full);
        }
        if (gui::Component* pShort = pState->findChildComponentByName<gui::Component>("imageShort")) {
            pShort->setVisible(!full);
        }
    }
    m_pGroupEquipIcon1->setVisible(!full);
    m_pGroupEquipIcon2->setVisible(!full);
    m_pGroupStatusElement->setVisible(!full);
    // The top margins come from the stored values: a top of 200 with a cut of 30 gives 170 in the
    // short layout and 200 again in the full one, however often it is switched.
    for (const auto& [pImage, top, cut] : {std::tuple{m_pImageStatusParam, m_statusParamTop, kShortStatusCut},
                                           std::tuple{m_pImageLine2, m_line2Top, kShortLineCut}}) {
        gui::Rect margins = pImage->getAnchorRect();
        margins.top = full ? top : top - cut;
        pImage->setAnchorRect(margins);
    }
    // Changed anchors and sizes take effect when the transforms are computed from them; without
    // this call the parts would stay where they were.
    m_pRoot->applyToTransformFromAnchorRecursive();
}

// Judged by the id inside the loaded detail, not by m_targetCUID, so the result has meaning once
// callbackCharDetail has filled m_charInfo. Without an OwnManager no character counts as the own
// one.
bool CommunityJoin::isOwn() const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn && m_charInfo.m_bodyInfo.m_cuid == pOwn->getLoginCUID();
}

// Sets both the look and the touch state of a button. With the name community_popup_button03 it
// loads community_popup_button03.png or community_popup_button03_cover.png. Where the cover
// picture is missing, the present picture is tinted grey instead.
void CommunityJoin::btnTouchEnabled(gui::Button* pButton, bool enabled, BtnKind kind)
{
    if (auto* pImage = dynamic_cast<gui::Image*>(pButton->getNormalComponent())) {
        // Takes back the grey tint that an earlier call may have left, before the new state is
        // chosen.
        pImage->setColor(JQVColor::kDefaultColor);
        const std::string path = btnBaseName(kind) + (enabled ? ".png" : "_cover.png");
        if (Sprite* pSprite = Sprite::create(path)) {
            pImage->setSprite(pSprite);
        } else if (!enabled) {
            pImage->setColor(JQVColor::getColor("gray"));
        }
    }
    // Stands outside the image check, so a button whose normal state is not an image is still
    // switched.
    pButton->setTouchEnabled(enabled);
}

// The close button has no sprite pair in btnBaseName, so its state is shown by the tint alone.
void CommunityJoin::setCloseButtonUsable(bool usable)
{
    m_pBtnClose->setColor(usable ? JQVColor::kDefaultColor : JQVColor::getColor("gray"));
    m_pBtnClose->setTouchEnabled(usable);
}

// Works the whole row out again from the current state, so it can be called after any change. In
// the steps below, the opener's mask can take a button away but cannot give one back.
// setupBtnHiddenAll must stay last, because the earlier steps make buttons visible.
void CommunityJoin::setupBtn()
{
    setupBtnWarp();
    setupBtnParty();
    btnTouchEnabled(m_pBtnChat, !isOwn(), kBtnKind_Chat);
    if (isDisabled(CommunityJoinOpenInfo::kDisableBtn_Chat)) {
        btnTouchEnabled(m_pBtnChat, false, kBtnKind_Chat);
    }
    btnTouchEnabled(m_pBtnDetail, !isDisabled(CommunityJoinOpenInfo::kDisableBtn_Detail), kBtnKind_Detail);
    setupBtnFriend();
    setupBtnFavorite();
    setupBtnBlackList();
    setupBtnInviteToGroupChat();
    setupBtnHiddenAll();
}

// Warping needs another character who has a quest, and the player must not be in a stay of the
// VoyageMgr. Friendship is not tested here: the button stays usable and a tap by a non-friend is
// answered with a notice.
void CommunityJoin::setupBtnWarp()
{
    const bool usable =
        !isOwn() && !VoyageMgr::isDuringTheStay() && !m_charInfo.m_bodyExtra.m_questList.empty();
    btnTouchEnabled(m_pBtnWarp, usable && !isDisabled(CommunityJoinOpenInfo::kDisableBtn_Warp),
                    kBtnKind_Warp);
}

// Two real parties cannot be joined. With 3 own members and 2 on the other side the button is off;
// with 1 own member and 4 there it is on, and the tap applies to join them.
void CommunityJoin::setupBtnParty()
{
    bool usable = !isOwn();
    if (usable) {
        const PartyManager* pParty = PartyManager::getInstance();
        // Points at the manager's own shared pointer, so there are two things to test: the manager
        // may be missing, and the player may have no party.
        const std::shared_ptr<PartyInfo>* pOwnParty = pParty ? &pParty->getOwnParty() : nullptr;
        const bool ownRealParty = pOwnParty && *pOwnParty && (*pOwnParty)->getMembers().size() >= 2;
        usable = !(ownRealParty && m_charInfo.m_bodyInfo.m_party.m_size >= 2);
    }
    btnTouchEnabled(m_pBtnParty, usable && !isDisabled(CommunityJoinOpenInfo::kDisableBtn_Party),
                    kBtnKind_Party);
}

// Add and remove share one place in the row, and m_isFriend picks the one to show. When
// isFriendEntry says no for this target, both are disabled and the add button is the one made
// visible.
void CommunityJoin::setupBtnFriend()
{
    if (FriendManager::isFriendEntry(m_targetCUID)) {
        m_pBtnFriendEntry->setVisible(!m_isFriend);
        m_pBtnFriendRemove->setVisible(m_isFriend);
        btnTouchEnabled(m_isFriend ? m_pBtnFriendRemove : m_pBtnFriendEntry, true,
                        m_isFriend ? kBtnKind_FriendRemove : kBtnKind_FriendEntry);
    } else {
        m_pBtnFriendEntry->setVisible(true);
        btnTouchEnabled(m_pBtnFriendEntry, false, kBtnKind_FriendEntry);
        btnTouchEnabled(m_pBtnFriendRemove, false, kBtnKind_FriendRemove);
    }
    // The two mask checks follow the relation, so that the opener's wish wins over what the
    // relation would allow.
    if (isDisabled(CommunityJoinOpenInfo::kDisableBtn_FriendEntry)) {
        btnTouchEnabled(m_pBtnFriendEntry, false, kBtnKind_FriendEntry);
    }
    if (isDisabled(CommunityJoinOpenInfo::kDisableBtn_Remove)) {
        btnTouchEnabled(m_pBtnFriendRemove, false, kBtnKind_FriendRemove);
    }
}

// Favourites exist among friends alone, so for a stranger or the own character both buttons stay
// hidden. Otherwise m_isFavorite picks one of the two.
void CommunityJoin::setupBtnFavorite()
{
    m_pBtnFavoriteEntry->setVisible(false);
    m_pBtnFavoriteRemove->setVisible(false);
    if (!isOwn() && m_isFriend) {
        gui::Button* pShown = m_isFavorite ? m_pBtnFavoriteRemove : m_pBtnFavoriteEntry;
        pShown->setVisible(true);
        btnTouchEnabled(pShown, true, m_isFavorite ? kBtnKind_FavoriteRemove : kBtnKind_FavoriteEntry);
    }
    // The flag that disables adding a friend also covers both favourite buttons.
    if (isDisabled(CommunityJoinOpenInfo::kDisableBtn_FriendEntry)) {
        btnTouchEnabled(m_pBtnFavoriteRemove, false, kBtnKind_FavoriteRemove);
        btnTouchEnabled(m_pBtnFavoriteEntry, false, kBtnKind_FavoriteEntry);
    }
}

// Offered for strangers only; a friend has to be removed first. A target already on the black list
// still shows the button, but disabled. The flag for removing a friend also disables this one.
void CommunityJoin::setupBtnBlackList()
{
    const bool shown = !isOwn() && !m_isFriend;
    m_pBtnNGAppend->setVisible(shown);
    if (shown) {
        btnTouchEnabled(m_pBtnNGAppend, !BlackListMgr::getInstance()->isExist(m_targetCUID),
                        kBtnKind_BlackList);
    }
    if (isDisabled(CommunityJoinOpenInfo::kDisableBtn_Remove)) {
        btnTouchEnabled(m_pBtnNGAppend, false, kBtnKind_BlackList);
    }
}

// The button stays visible and shows its state through its own disabled look, not through the
// sprites of btnTouchEnabled.
void CommunityJoin::setupBtnInviteToGroupChat()
{
    const bool usable = !isOwn() && !isDisabled(CommunityJoinOpenInfo::kDisableBtn_InviteToGroupChat);
    m_pBtnInviteToGroupChat->setVisible(true);
    m_pBtnInviteToGroupChat->setEnabled(usable);
    m_pBtnInviteToGroupChat->setTouchEnabled(usable);
}

void CommunityJoin::setupBtnHiddenAll()
{
    // Needs all bits of the mask, not just some: if kDisableBtn_All were 15, a mask of 7 would
    // leave the row in place and 15 would hide it.
    if ((m_disableButtons & CommunityJoinOpenInfo::kDisableBtn_All) !=
        CommunityJoinOpenInfo::kDisableBtn_All) {
        return;
    }
    // With the button row gone the background is made shorter. The close button and the comment
    // switch are not in the list below and stay visible.
    m_pImageBG->set9SliceScaleSize(engine::Size(m_pImageBG->getScaledSize().width, kShortBackgroundHeight));
    for (gui::Button* pButton :
         {m_pBtnWarp, m_pBtnParty, m_pBtnChat, m_pBtnDetail, m_pBtnFavoriteEntry, m_pBtnFavoriteRemove,
          m_pBtnFriendEntry, m_pBtnFriendRemove, m_pBtnNGAppend, m_pBtnInviteToGroupChat}) {
        pButton->setVisible(false);
    }
}

// Common path of the friend and favourite buttons. A request kind that is still waiting turns
// further taps away, and since add and remove share one kind, they cannot overtake each other.
// Without a contract nothing is sent and the button stays as it was. A button disabled here is set
// again by setupBtn when the answer or the end of the wait comes.
template <class Send>
void CommunityJoin::sendRequest(Request request, gui::Button* pButton, BtnKind kind, Send send)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (m_requests[request].isOnItsWay() || !pContract) {
        return;
    }
    btnTouchEnabled(pButton, false, kind);
    (pContract->*send)(community::toCUID(m_targetCUID));
    startRequest(request);
}

// The target is stored with the request, because the popup may be showing another character by the
// time the answer arrives.
void CommunityJoin::startRequest(Request request)
{
    // An answer that never comes ends the wait as a failure; a later one is then dropped.
    m_requests[request].sent(m_targetCUID, [this] { setupBtn(); });
}

// True while a social request or the warp is unanswered; the close button asks this before it
// closes the popup.
bool CommunityJoin::isRequesting() const
{
    return std::any_of(m_requests.begin(), m_requests.end(),
                       [](const SocialRequest& request) { return request.isOnItsWay(); }) ||
           m_warpRequest.isOnItsWay();
}

void CommunityJoin::onEnter()
{
    MenuContentWindow::onEnter();
    registerHandlers();
}

// Mirrors onEnter: the popup takes down its own listeners and windows before the base class
// leaves.
void CommunityJoin::onExit()
{
    unregisterHandlers();
    closeLinkWindow();
    MenuContentWindow::onExit();
}

void CommunityJoin::closeLinkWindow()
{
    // The selection and the acceptance hold this popup's callbacks: they go with it.
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    gui::WindowManager::executeCloseWindow<MercenarySelect>();
    gui::WindowManager::executeCloseWindow<QuestAccept>();
}

// One table serves both registerHandlers and unregisterHandlers, so what was added is also what
// gets removed. The size must match the number of entries: a missing one would leave a null button
// that the loops then dereference.
std::array<std::pair<gui::Button*, CommunityJoin::ButtonHandler>, 12> CommunityJoin::buttonHandlers() const
{
    return {{{m_pBtnClose, &CommunityJoin::callbackBtnClose},
             {m_pBtnWarp, &CommunityJoin::callbackBtnWarp},
             {m_pBtnInviteToGroupChat, &CommunityJoin::callbackBtnInviteToGroupChat},
             {m_pBtnParty, &CommunityJoin::callbackBtnParty},
             {m_pBtnChat, &CommunityJoin::callbackBtnChat},
             {m_pBtnDetail, &CommunityJoin::callbackBtnDetail},
             {m_pBtnFavoriteEntry, &CommunityJoin::callbackBtnFavoriteEntry},
             {m_pBtnFavoriteRemove, &CommunityJoin::callbackBtnFavoriteRemove},
             {m_pBtnFriendEntry, &CommunityJoin::callbackBtnFriendEntry},
             {m_pBtnFriendRemove, &CommunityJoin::callbackBtnFriendRemove},
             {m_pBtnNGAppend, &CommunityJoin::callbackBtnNGAppend},
             {m_pBtnSwitchComment, &CommunityJoin::callbackBtnSwitchComment}}};
}

void CommunityJoin::registerHandlers()
{
    OwnManager* pOwn = OwnManager::getInstance();
    // Status events concern the player's own character, so they are followed just when the popup
    // shows it. The result is stored because unregisterHandlers must know later whether there is a
    // listener to remove.
    m_isListeningOwnStatus = pOwn && m_targetCUID == pOwn->getLoginCUID();
    if (m_isListeningOwnStatus) {
        pOwn->event[OwnManager::UpdateStatus].addEventListener(this, [this](engine::Ref* pObject) {
            // An event whose payload has another type, or none, is ignored.
            if (auto* pStatus = dynamic_cast<CCCapsule<GmClProto::t_GmBasicStatus>*>(pObject)) {
                m_charInfo.updateStatus(common::gmcl::BasicStatus(pStatus->getValue()));
                setupInfo();
            }
        });
    }
    auto& events = QuestManager::event;
    // Missing quest data can arrive with either of these events, and both lead to recvQuestData.
    for (const QuestEventType type : {kQuestEventSrcCommitted, kQuestEventIssueList}) {
        events[type].addEventListener(this, [this](engine::Ref*) { recvQuestData(); });
    }
    registerAnswers();
    for (const auto& [pButton, handler] : buttonHandlers()) {
        pButton->addEventHandlers(this, static_cast<gui::Component::EventAction>(handler),
                                  gui::kEvent_TouchUpInside, nullptr);
    }
}

// Connects the answers with the requests that wait for them. The friend answers and the favourite
// answers come in pairs on one request kind, matching the kinds that sendRequest uses for the
// buttons.
void CommunityJoin::registerAnswers()
{
    listenForQuestAnswer<CommunityQuestWarp_Response>(kQuestEventCommunityQuestWarp,
                                                      &CommunityJoin::recvCommunityQuestWarpResponse);
    listenForQuestAnswer<QuestRetireResponse>(kQuestEventRetire,
                                              &CommunityJoin::recvCommunityWarpQuestRetireResponse);
    listenForQuestAnswer<QuestAcceptResponse>(kQuestEventAccept,
                                              &CommunityJoin::recvCommunityQuestAcceptResponse);
    listenForResult<CommunityFriendAdd_Response>(ReceiveEventType::C_GMCL_FRIEND_ADD_REQ_Response,
                                                 kRequest_Friend, &CommunityJoin::recvFriendAdd);
    listenForResult<CommunityFriendDelete_Response>(ReceiveEventType::C_GMCL_FRIEND_DELETE_REQ_Response,
                                                    kRequest_Friend, &CommunityJoin::recvFriendDelete);
    listenForResult<CommunityFriendRegister_Response>(
        ReceiveEventType::C_GMCL_FAVORITE_FRIEND_REGISTER_REQ_Response, kRequest_Favorite,
        &CommunityJoin::recvFavoriteRegister);
    listenForResult<CommunityFriendUnRegister_Response>(
        ReceiveEventType::C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ_Response, kRequest_Favorite,
        &CommunityJoin::recvFavoriteUnregister);
    // Any answer of the black list, also another class, ends the wait.
    m_requests[kRequest_BlackList].listenFor<BlackListAppend_Response>(
        ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response,
        [this](std::uint64_t, const BlackListAppend_Response*) { setupBtn(); });
    m_requests[kRequest_BlackList].listenFor<BlackListDelete_Response>(
        ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response,
        [this](std::uint64_t, const BlackListDelete_Response*) { setupBtn(); });
}

// Reduces an answer to success or failure. Success needs the target of the request to be the one
// still shown, an answer of the expected class and a result of 1. In the other cases recv still
// runs with false, which is what brings the disabled button back.
template <class Answer>
void CommunityJoin::listenForResult(ReceiveEventType kind, Request request, void (CommunityJoin::*recv)(bool))
{
    m_requests[request].listenFor<Answer>(kind, [this, recv](std::uint64_t target, const Answer* pAnswer) {
        (this->*recv)(target == m_targetCUID && pAnswer && pAnswer->result == kResultSuccess);
    });
}

// The second callback passes null for an answer that cannot be used, so a method registered here
// has to accept a null pointer.
template <class Answer>
void CommunityJoin::listenForQuestAnswer(QuestEventType type, void (CommunityJoin::*recv)(const Answer*))
{
    rpc::listenForAnswerOn<Answer>(
        QuestManager::event[type], "quest", type, this,
        [this, recv](Answer& answer) { (this->*recv)(&answer); }, [this, recv] { (this->*recv)(nullptr); });
}

void CommunityJoin::unregisterHandlers()
{
    // The OwnManager is fetched again because it may be gone by the time the popup leaves.
    if (OwnManager* pOwn = OwnManager::getInstance(); pOwn && m_isListeningOwnStatus) {
        pOwn->event[OwnManager::UpdateStatus].removeEventListener(this);
    }
    m_isListeningOwnStatus = false;
    // The list joins the two data events of registerHandlers with the three answers of
    // registerAnswers. An event added there must be added here too, or it would call a popup that
    // has left.
    for (const QuestEventType type : {kQuestEventSrcCommitted, kQuestEventIssueList,
                                      kQuestEventCommunityQuestWarp, kQuestEventRetire, kQuestEventAccept}) {
        QuestManager::event[type].removeEventListener(this);
    }
    for (SocialRequest& request : m_requests) {
        request.stopListening();
    }
    for (const auto& [pButton, handler] : buttonHandlers()) {
        pButton->removeEventHandlers(this, static_cast<gui::Component::EventAction>(handler),
                                     gui::kEvent_TouchUpInside);
    }
}

void CommunityJoin::callbackBtnFriendEntry(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    sendRequest(kRequest_Friend, m_pBtnFriendEntry, kBtnKind_FriendEntry,
                &GmClContract::C_GMCL_FRIEND_ADD_REQ);
}

void CommunityJoin::callbackBtnFriendRemove(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    sendRequest(kRequest_Friend, m_pBtnFriendRemove, kBtnKind_FriendRemove,
                &GmClContract::C_GMCL_FRIEND_DELETE_REQ);
}

void CommunityJoin::callbackBtnFavoriteEntry(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    sendRequest(kRequest_Favorite, m_pBtnFavoriteEntry, kBtnKind_FavoriteEntry,
                &GmClContract::C_GMCL_FAVORITE_FRIEND_REGISTER_REQ);
}

void CommunityJoin::callbackBtnFavoriteRemove(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    sendRequest(kRequest_Favorite, m_pBtnFavoriteRemove, kBtnKind_FavoriteRemove,
                &GmClContract::C_GMCL_FAVORITE_FRIEND_UNREGISTER_REQ);
}

void CommunityJoin::callbackBtnNGAppend(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The append goes out only over a contract; without one there is no answer to wait for.
    if (m_requests[kRequest_BlackList].isOnItsWay() || !NetworkManager::getGmCl()) {
        return;
    }
    // The black list manager sends this request itself, since it takes the name as well as the id.
    // The button is not greyed here; the waiting request alone turns a second tap away.
    BlackListMgr::getInstance()->sendGmClBlackListAppend(m_targetCUID, m_charInfo.m_bodyInfo.m_name);
    startRequest(kRequest_BlackList);
}

// A target in no real party is invited to the player's own; a target in a party of two or more
// gets an application, which needs the uid of that party. The popup closes without waiting for the
// answer.
void CommunityJoin::callbackBtnParty(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Copied to a local because the callback may run after this popup has closed; it must not
    // reach into the popup.
    const std::uint64_t target = m_targetCUID;
    const auto done = [target](bool) {
        // The chat log may not exist, in which case there is nothing to refresh. The outcome
        // passed to the callback is not used.
        if (std::shared_ptr<chat::ChatLog> pLog = chat::ChatSystem::getGroupChatLog(chat::Group{1, target})) {
            pLog->startRequestLastUpdate(false, 5);
        }
    };
    const CommunityCharInfoBodyInfo::Party& party = m_charInfo.m_bodyInfo.m_party;
    if (party.m_size < 2) {
        PartyManager::getInstance()->requestInviteToParty(target, done);
    } else {
        PartyManager::getInstance()->requestApplyToParty(target, party.m_uid, done);
    }
    closeUI();
}

// Leaves the closing to the window manager, which is asked to close by mode, instead of running
// the popup's own end animation.
void CommunityJoin::callbackBtnChat(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    chat::ChatWindow::moveToDirectChat(m_targetCUID);
    gui::WindowManager::closeWindow(static_cast<gui::WindowManager::CloseAllMode>(kDirectChatCloseAllMode));
}

void CommunityJoin::callbackBtnDetail(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        pHud->openCharacterStatus(CCCapsule<CommunityCharInfo>::create(m_charInfo));
    }
    closeUI();
}

void CommunityJoin::callbackBtnSwitchComment(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Changes the shared choice, so the next popup opens in the same layout.
    s_isViewFullComment = !s_isViewFullComment;
    setupComment();
}

// Refused while a request is waiting, so that the report made on closing carries the relation
// after the answer.
void CommunityJoin::callbackBtnClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!isRequesting()) {
        closeUI();
    }
}

// The back key closes the popup with the same animation as the close button. Other keys, and a
// null event, are left to the base class.
void CommunityJoin::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        MenuContentWindow::onKeypadClicked(pInfo);
        return;
    }
    notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
    closeUI();
}

// On a failure the flags stay, but setupBtn is still needed, because sendRequest disabled the
// button when the request went out.
void CommunityJoin::recvFriendAdd(bool succeeded)
{
    if (succeeded) {
        m_isFriend = true;
        log::push(log::Network, log::Debug, "[AppsFlyer] Send Add Ingame Friends");
        appsflyer::AppsFlyer::sendEvent("add in-game friend", {});
    }
    setupBtn();
}

void CommunityJoin::recvFriendDelete(bool succeeded)
{
    if (succeeded) {
        // A removed friend cannot remain a favourite, so both flags fall together.
        m_isFriend = false;
        m_isFavorite = false;
    }
    showRelation();
}

void CommunityJoin::recvFavoriteRegister(bool succeeded)
{
    if (succeeded) {
        m_isFavorite = true;
    }
    showRelation();
}

void CommunityJoin::recvFavoriteUnregister(bool succeeded)
{
    if (succeeded) {
        m_isFavorite = false;
    }
    showRelation();
}

// Used where the favourite state may have changed: the mark on the popup has to follow along with
// the buttons.
void CommunityJoin::showRelation()
{
    setupBtn();
    setupFavoriteMark();
}

// Closing happens in two steps. This one starts the end animation; the window itself is removed by
// callbackCloseAct when the animation is over.
void CommunityJoin::closeUI()
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pClose = pSpawner ? pSpawner->createEndAction(kCloseSeconds, nullptr) : nullptr;
    if (!pClose) {
        return;
    }
    // The callback is held weakly, so a popup destroyed before the animation ends is not called.
    auto* pSequence = engine::Sequence::create(
        {pClose, engine::Call::create(engine::weakCallback(this, &CommunityJoin::callbackCloseAct))});
    m_pImageBG->runAction(pSequence);
    pSequence->step(0.0f);
    // Keeps another tap on the close button from starting a second end animation.
    m_pBtnClose->setTouchEnabled(false);
}

// Runs at the end of the close animation: it hides the view, reports to the opener and then
// removes the window.
void CommunityJoin::callbackCloseAct()
{
    m_pRoot->setVisible(false);
    if (m_closeCallback) {
        // Local copies keep the callback and its target alive during the call, even if the
        // opener's code replaces or releases the members meanwhile.
        const CommunityJoinOpenInfo::CloseCallback callback = m_closeCallback;
        const engine::RefPtr<engine::Ref> pTarget = m_pCloseTarget;
        callback(CommunityJoinCloseInfo::create(m_targetCUID, m_isFriend, m_isFavorite, m_isDetailLoaded));
    }
    releaseCommunityJoin();
    // Must stay last, because the popup may no longer exist once the window manager has let go of
    // it.
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

// Chooses among three ways. Without an active quest, the target's quest is accepted first. If the
// active quest is also in the target's list, the warp is requested directly: active 7 with the
// list 3 and 7 warps for 7. With the list holding just 3, the player is asked whether to retire
// from quest 7.
void CommunityJoin::callbackBtnWarp(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_warpRequest.isOnItsWay()) {
        return;
    }
    if (!m_isFriend) {
        NotifyWindow::PopUpMessage(communityText("no_friend_warp_warning"),
                                   notice(NotifyWindow::kButtonType_OK), nullptr);
        return;
    }
    // Disabled before the ways part, so that a second tap cannot start another one while a
    // question, window or request is open.
    btnTouchEnabled(m_pBtnWarp, false, kBtnKind_Warp);
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    if (!pActive) {
        startWarpAcceptance();
        return;
    }
    const auto& quests = m_charInfo.m_bodyExtra.m_questList;
    const int activeID = pActive->getQuestID();
    const bool shared = std::any_of(quests.begin(), quests.end(),
                                    [activeID](const auto& quest) { return quest.m_questID == activeID; });
    if (!shared) {
        NotifyWindow::PopUpMessage(communityText("quest_warp_retire_warning"),
                                   notice(NotifyWindow::kButtonType_YesNo),
                                   engine::weakCallback(this, &CommunityJoin::callbackBtnWarpRetire));
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    pContract->C_GMCL_COMMUNITY_QUEST_WARP_REQ(activeID, community::toCUID(m_targetCUID),
                                               getCommunityRelation(m_communityType));
    startWarpRequest();
}

// Accepts the first quest of the target's list. A quest that has been issued to the player goes
// through the usual windows for mercenaries and acceptance; one that has not is accepted directly
// by reference to the target.
void CommunityJoin::startWarpAcceptance()
{
    const auto& quests = m_charInfo.m_bodyExtra.m_questList;
    if (quests.empty()) {
        return;
    }
    const int questID = quests.front().m_questID;
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pSrc) {
        return;
    }
    // For an issued quest the request is sent later by the acceptance window. Quests that skip the
    // mercenary selection open that window at once with an empty mercenary.
    if (QuestIssueManager::getInstance().getIssueByID(questID)) {
        if (!pSrc->getSkipMercenarySelect()) {
            auto pParam = std::make_shared<MercenarySelect::CreateParam>();
            pParam->rect = getHudTargetRect();
            pParam->questID = questID;
            pParam->onSelect = engine::weakCallback(this, &CommunityJoin::callbackBtnMercenaryItem);
            pParam->onCancel = engine::weakCallback(this, &CommunityJoin::callbackBtnMercenaryClose);
            MercenarySelect::createOrOpen(pParam);
        } else if (NetworkManager::getGmCl()) {
            openQuestAccept(questID, MercenaryListBody());
        }
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    // The popup is locked before sending, so the player cannot act on it until the answer. The
    // failure below, the answer and the end of the wait each unlock it.
    setPopupTouchable(false);
    const bool sent = QuestManager::getInstance().sendQuestAccept(
        kAcceptRequestKindCommunity, GmClProto::t_QuestIssueUID(), GmClProto::t_FieldUID(),
        GmClProto::t_SelectMercenaryInfo(), questID, community::toCUID(m_targetCUID),
        GmClProto::e_CommunityRelationKind(0), 0, 0, {});
    // No answer follows a request that was not sent, so the lock and the warp button are restored
    // here.
    if (!sent) {
        setPopupTouchable(true);
        setupBtnWarp();
        return;
    }
    startWarpRequest();
}

// Opens the acceptance in its community mode, with the target and the relation taken from the list
// the popup was opened from. Closing that window gives the warp button back through
// callbackAcceptClose.
void CommunityJoin::openQuestAccept(int questID, const MercenaryListBody& mercenary)
{
    auto pParam = std::make_shared<QuestAccept::CreateParam>(
        getLayoutRect(), questID, QuestAccept::kViewMode_Community, community::toCUID(m_targetCUID),
        getCommunityRelation(m_communityType),
        engine::weakCallback(this, &CommunityJoin::callbackAcceptClose), nullptr, mercenary);
    // The popup reports a refusal with its own notice, whose closing gives the window its buttons back.
    pParam->isRefusalReportedByOpener = true;
    QuestAccept::createOrOpen(pParam);
}

// Yes sends the retirement and keeps the warp button disabled while waiting. No, or a request that
// could not be sent, gives the button back. A successful retirement does not go on to the warp;
// its answer closes the popup.
void CommunityJoin::callbackBtnWarpRetire(int action)
{
    if (action == NotifyWindow::kButtonAction_Yes) {
        if (QuestManager::getInstance().sendQuestRetire()) {
            startWarpRequest();
        } else {
            btnTouchEnabled(m_pBtnWarp, true, kBtnKind_Warp);
        }
    } else if (action == NotifyWindow::kButtonAction_No) {
        btnTouchEnabled(m_pBtnWarp, true, kBtnKind_Warp);
    }
}

void CommunityJoin::callbackBtnMercenaryItem(const MercenaryListBody& mercenary)
{
    const auto& quests = m_charInfo.m_bodyExtra.m_questList;
    // The list is read anew when the player has chosen, so it is tested again before its first
    // entry is used.
    if (!quests.empty()) {
        openQuestAccept(quests.front().m_questID, mercenary);
    }
}

void CommunityJoin::callbackBtnMercenaryClose()
{
    btnTouchEnabled(m_pBtnWarp, true, kBtnKind_Warp);
}

void CommunityJoin::callbackAcceptClose()
{
    btnTouchEnabled(m_pBtnWarp, true, kBtnKind_Warp);
}

// One wait serves the direct warp, the direct acceptance and the retirement; they do not overlap
// because the warp button is disabled during each of them.
void CommunityJoin::startWarpRequest()
{
    // Without an answer the wait ends as a failure: touch, colour and the warp button come back.
    m_warpRequest.sent([this] {
        setupBtnWarp();
        setPopupTouchable(true);
    });
}

// Ends the wait and lets setupBtnWarp decide about the button, so the rules for a stay or the
// opener's mask still hold afterwards.
void CommunityJoin::finishWarpRequest()
{
    m_warpRequest.answered();
    setupBtnWarp();
}

void CommunityJoin::closeWithBoard()
{
    closeUI();
    FeaturePorts::get<FeatureWindowsPort>().closeWindow(FeatureWindow::CommunityBoard);
}

// The area for windows laid over the HUD. Before the HUD is initialized there is no such area, and
// the popup's own layout rectangle is used.
engine::Rect CommunityJoin::getHudTargetRect() const
{
    return DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance()->getTargetRect()
                                           : getLayoutRect();
}

// The grey tint goes with the touch lock, so the player sees that the popup is waiting.
void CommunityJoin::setPopupTouchable(bool touchable)
{
    setTouchEnabledForChildlen(touchable);
    setColor(touchable ? JQVColor::kDefaultColor : JQVColor::getColor("gray"));
}

void CommunityJoin::recvCommunityQuestWarpResponse(const CommunityQuestWarp_Response* pAnswer)
{
    // An answer that arrives when no warp is awaited, for example after the wait has run out, has
    // no effect.
    if (!m_warpRequest.isOnItsWay()) {
        return;
    }
    finishWarpRequest();
    // On a failure or a null answer the popup stays open, with its warp button already restored by
    // finishWarpRequest.
    if (pAnswer && pAnswer->result == kResultSuccess) {
        closeWithBoard();
    }
}

void CommunityJoin::recvCommunityWarpQuestRetireResponse(const QuestRetireResponse* pAnswer)
{
    const GmClProto::t_QuestUID& active = QuestManager::getInstance().getActiveQuestUID();
    // A success counts just for the quest that is active, which is checked by both halves of its
    // uid. Anything else, a null answer included, is shown as a failed retirement.
    if (pAnswer && pAnswer->result == kResultSuccess && pAnswer->uid.high == active.high &&
        pAnswer->uid.low == active.low) {
        closeWithBoard();
        return;
    }
    callbackLoadTextQuestRetireError();
}

void CommunityJoin::callbackLoadTextQuestRetireError()
{
    NotifyWindow::PopUpMessage(LocalizeText::get("quest_texts", "quest_retire_error.failure").string_value(),
                               notice(NotifyWindow::kButtonType_OK),
                               engine::weakCallback(this, &CommunityJoin::callbackBtnRetireError));
}

// Runs when the player has closed the error notice: the wait begun with the retirement is dropped
// first, and then the warp button returns.
void CommunityJoin::callbackBtnRetireError(int /*action*/)
{
    m_warpRequest.cancel();
    btnTouchEnabled(m_pBtnWarp, true, kBtnKind_Warp);
}

void CommunityJoin::recvCommunityQuestAcceptResponse(const QuestAcceptResponse* pAnswer)
{
    // The lock is lifted for any answer, null included, before it is decided whether there is
    // something to tell.
    setPopupTouchable(true);
    // A notice appears just for a refusal without the no-notice bit. A result_bit of 6 has that
    // bit, since 6 & 2 is 2, and stays silent; 5 & 2 is 0, so the message is shown.
    if (!pAnswer || pAnswer->request_kind != kAcceptResultRefused ||
        (pAnswer->result_bit & kAcceptFlagNoNotice) != 0) {
        return;
    }
    std::string text;
    for (const auto& line : pAnswer->result_message.get()) {
        // Going through c_str() ends each line at its first zero byte, so padding behind the text
        // does not reach the notice.
        text += std::string(line.data.c_str()) + "\n";
    }
    NotifyWindow::PopUpMessage(text, notice(NotifyWindow::kButtonType_OK),
                               engine::weakCallback(this, &CommunityJoin::callbackBtnQuestAcceptError));
}

// The acceptance window left the refusal to this popup, so it is told here to take its buttons
// back, if it is still open.
void CommunityJoin::callbackBtnQuestAcceptError(int /*action*/)
{
    finishWarpRequest();
    if (std::shared_ptr<QuestAccept> pAccept = gui::WindowManager::searchWindow<QuestAccept>()) {
        pAccept->callbackBtnAcceptError();
    }
}

// Opens the group selection and closes the popup at the same time. The choice is made later, and
// its handler still needs the target and the name stored in this object.
void CommunityJoin::callbackBtnInviteToGroupChat(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setPopupTouchable(false);
    // Taken while the popup is still laid out, since it can fall back to the popup's own
    // rectangle.
    const engine::Rect rect = getHudTargetRect();
    // The binding keeps the closing popup alive while the selection window lives.
    const engine::RefPtr<CommunityJoin> pKept(this);
    GroupChatLogSelectWindow::SelectCallback onSelect =
        [pKept](const chat::Group& group, const chat::ChatGroupInfo& groupInfo,
                const std::shared_ptr<GroupChatLogSelectWindow>& pWindow) {
            return pKept->onCloseGroupChatLogSelectWindow(group, groupInfo, pWindow);
        };
    gui::WindowManager::createWindow<GroupChatLogSelectWindow>(
        nullptr, rect, chat::ChatSystem::getGroupInfoBox(), false, onSelect);
    closeUI();
}

// Handles the chosen group: it checks, sends the invitation and reports the outcome in a notice.
// The result is false on both ways out. An invalid group ends it before anything is changed.
bool CommunityJoin::onCloseGroupChatLogSelectWindow(
    const chat::Group& group, const chat::ChatGroupInfo& groupInfo,
    const std::shared_ptr<GroupChatLogSelectWindow>& pSelectWindow)
{
    if (!group.isValid()) {
        return false;
    }
    if (pSelectWindow) {
        // The selection window is greyed and locked until the notice is closed, which stops a
        // second invitation while the first is running.
        pSelectWindow->setColor(JQVColor::getColor("gray"));
        pSelectWindow->setEnabledOperation(false);
    }
    const std::uint64_t target = m_targetCUID;
    const bool member =
        std::any_of(groupInfo.members.begin(), groupInfo.members.end(),
                    [target](const chat::ChatGroupInfo::Member& one) { return one.cuid == target; });
    // Membership is tested before the limit, so a target already inside a full group is reported
    // as a member and not as one too many.
    if (member) {
        showInvitationNotice(inviteText("error_already_belong"), pSelectWindow);
    } else if (groupInfo.memberCount < groupInfo.memberLimit) {
        const std::string name = m_charInfo.m_bodyInfo.m_name;
        // The callback holds copies of the name and of the window pointer, and does not use the
        // popup, which may be gone when the answer comes.
        chat::ChatSystem::requestInviteToGroup(group, target, [name, pSelectWindow](int result) {
            const std::string text =
                result == 0
                    ? checked_format::formatText(inviteText("result_success"), name).text
                    : checked_format::formatSignature(inviteText("result_failure"), {name, result}).text;
            showInvitationNotice(text, pSelectWindow);
        });
    } else {
        showInvitationNotice(inviteText("error_group_member_upper_limit"), pSelectWindow);
    }
    return false;
}

// Shows the outcome and unlocks the selection window when the player closes the notice. The shared
// pointer in the callback keeps that window alive until then; it may be null if there was no
// window to lock.
void CommunityJoin::showInvitationNotice(const std::string& text,
                                         const std::shared_ptr<GroupChatLogSelectWindow>& pWindow)
{
    NotifyWindow::PopUpMessage(text, notice(NotifyWindow::kButtonType_OK),
                               [pWindow](NotifyWindow::NotifyWindowButtonAction) {
                                   if (pWindow) {
                                       pWindow->setColor(JQVColor::kDefaultColor);
                                       pWindow->setEnabledOperation(true);
                                   }
                               });
}

} // namespace jqv
