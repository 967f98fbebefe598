/*
 * Shows a character's equipment in six icons and opens a detail window when one is tapped. A visit
 * only records whose equipment to show; refresh then takes one of two paths. The logged-in
 * player's items are read at once from the local item boxes, while another character's are
 * requested from the web API and drawn when the answer arrives. A generation number, raised at
 * each refresh that goes through, lets late answers be recognized and dropped. Button events and
 * web answers both pass through a handler object that holds the view weakly, so neither keeps the
 * view alive nor reaches it after its end. The slot number ties the parts together: it indexes the
 * slot table, the icon list and the value attached to each button.
 */
#include "community/character/detail/CharacterDetailEquipmentIcon.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community_model/CommunityCharInfo.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/NetworkClient.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "network/webapi/WebApi.h"
#include "sprite/Sprite.h"

#include "base/json11/Json.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <algorithm>
#include <utility>

namespace jqv {

namespace {

using gui::Anchor;

// Joins a horizontal and a vertical anchor into one bit set, such as left and top for the weapon
// icon.
constexpr int flags(Anchor first, Anchor second)
{
    return static_cast<int>(first) | static_cast<int>(second);
}

// The weapon query, then the protector box's contents.
std::string equipmentQuery()
{
    // The order of the two objects is a contract with receiveEquipmentInfo, which reads weapons
    // from answer element 0 and the protector box from element 1 and refuses an answer of any
    // other length. The box type is sent as a decimal string, not as a number.
    return "[" + std::string(R"({"x":"w","a":"","t":"","o":""},)") + R"({"x":"c","b":")" +
           std::to_string(static_cast<int>(ITEM_BOX_TYPE_PROTECTOR)) + R"(","a":"","t":""})" + "]";
}

// Gives 0 when there is no own manager. An unset target is 0 as well and would compare as the
// player's own, which is why refresh rejects 0 first.
std::uint64_t loginCUID()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

// Null when the record cannot be turned into an item; the callers skip such records and go on with
// the rest.
std::shared_ptr<ItemOne> toItem(const json11::Json& record)
{
    std::optional<ItemOne> item = item::NetworkClient::toItemOne(record);
    return item ? std::make_shared<ItemOne>(std::move(*item)) : nullptr;
}

// The array under "body", cut to the cap.
std::vector<json11::Json> bodyOf(const json11::Json& element)
{
    // In json11 a missing "body", or one that is not an array, reads as an empty array, so it
    // simply means no items.
    std::vector<json11::Json> records = element["body"].array_items();
    records.resize(community::capped(records.size(), community::kMaxItemRecords, "item records"));
    return records;
}

} // namespace

// The row number is the slot number, so the rows must stay in the order of the Slot values. The
// anchor point and the anchor flags of a row describe the same place: (0, 1) goes with left and
// top, (1, 0.5) with right and vertical centre. The weapon and protectors stand on the left, the
// accessories on the right.
const std::array<CharacterDetailEquipmentIcon::SlotInfo, CharacterDetailEquipmentIcon::kSlotCount>&
CharacterDetailEquipmentIcon::slotTable()
{
    static const std::array<SlotInfo, kSlotCount> s_table{{
        {engine::Vec2(0.0f, 1.0f), flags(Anchor::kLeft, Anchor::kTop), EquipmentIcon::kEmptyWeapon},
        {engine::Vec2(0.0f, 0.5f), flags(Anchor::kLeft, Anchor::kVerticalCenter),
         EquipmentIcon::kEmptyProtector1},
        {engine::Vec2(0.0f, 0.0f), flags(Anchor::kLeft, Anchor::kBottom), EquipmentIcon::kEmptyProtector2},
        {engine::Vec2(1.0f, 1.0f), flags(Anchor::kRight, Anchor::kTop), EquipmentIcon::kEmptyAccessory1},
        {engine::Vec2(1.0f, 0.5f), flags(Anchor::kRight, Anchor::kVerticalCenter),
         EquipmentIcon::kEmptyAccessory2},
        {engine::Vec2(1.0f, 0.0f), flags(Anchor::kRight, Anchor::kBottom), EquipmentIcon::kEmptyAccessory3},
    }};
    return s_table;
}

CharacterDetailEquipmentIcon::EventHandlerImpl* CharacterDetailEquipmentIcon::EventHandlerImpl::create(
    const std::weak_ptr<CharacterDetailEquipmentIcon>& pOwner)
{
    return engine::finishCreate(new EventHandlerImpl(pOwner), true);
}

CharacterDetailEquipmentIcon::EventHandlerImpl::EventHandlerImpl(
    std::weak_ptr<CharacterDetailEquipmentIcon> pOwner)
    : m_pOwner(std::move(pOwner))
{
}

// Locking the weak pointer also keeps the view alive for the length of the call.
void CharacterDetailEquipmentIcon::EventHandlerImpl::onSelectEquipmentIcon(gui::Component* pSender,
                                                                           gui::EventArgs* pArgs)
{
    if (const std::shared_ptr<CharacterDetailEquipmentIcon> pOwner = m_pOwner.lock()) {
        pOwner->onSelectEquipmentIcon(pSender, pArgs);
    }
}

// For example, a request sent at generation 3 is still out when a refresh raises the number to 4;
// its answer carries 3, does not match, and is ignored.
void CharacterDetailEquipmentIcon::EventHandlerImpl::receiveEquipmentInfo(unsigned generation, int status,
                                                                          const std::string& body)
{
    const std::shared_ptr<CharacterDetailEquipmentIcon> pOwner = m_pOwner.lock();
    // An answer to an older request would show the equipment of the character shown before.
    if (pOwner && pOwner->m_requestGeneration == generation) {
        pOwner->receiveEquipmentInfo(status, body);
    }
}

std::shared_ptr<CharacterDetailEquipmentIcon>
CharacterDetailEquipmentIcon::create(const std::shared_ptr<gui::Component>& pParent, bool detailWindowFlag)
{
    std::shared_ptr<CharacterDetailEquipmentIcon> pView(new CharacterDetailEquipmentIcon());
    return pView->init(pParent, detailWindowFlag) ? pView : nullptr;
}

// The icons were created under a parent that can outlive this object, so their views are detached
// and their buttons unhooked here. The list may hold fewer than six icons when init failed midway;
// those in it have passed the view check in createIcon.
CharacterDetailEquipmentIcon::~CharacterDetailEquipmentIcon()
{
    for (const std::shared_ptr<EquipmentIcon>& pIcon : m_icons) {
        if (gui::Button* pButton = pIcon->getTouchButton()) {
            pButton->removeEventHandlers(m_pEventHandler.get(), nullptr, gui::kEvent_TouchUpInside);
        }
        if (gui::Component* pView = pIcon->getView()) {
            pView->removeFromParent();
        }
    }
}

bool CharacterDetailEquipmentIcon::init(const std::shared_ptr<gui::Component>& pParent, bool detailWindowFlag)
{
    if (!pParent) {
        return false;
    }
    m_pParent = pParent;
    m_detailWindowFlag = detailWindowFlag;
    // weak_from_this works here only because create has already put the object in a shared_ptr; in
    // the constructor it would be empty.
    m_pEventHandler = EventHandlerImpl::create(weak_from_this());
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!createIcon(slot)) {
            return false;
        }
    }
    return true;
}

// Builds one empty, untouchable icon. Must be called for slots 0, 1, 2 and so on in turn, because
// the icon is appended and its index has to equal its slot.
bool CharacterDetailEquipmentIcon::createIcon(std::size_t slot)
{
    std::shared_ptr<EquipmentIcon> pIcon = cc_make_shared(EquipmentIcon::create(m_pParent.get()));
    // Icons without a view are refused here, so setVisible and startAnimation can use getView
    // unchecked.
    if (!pIcon || !pIcon->getView()) {
        return false;
    }
    const SlotInfo& info = slotTable()[slot];
    pIcon->setLocked(false);
    if (gui::Image* pEmpty = pIcon->getEmptyIcon()) {
        pEmpty->setSprite(Sprite::create(EquipmentIcon::getEmptyIconFileName(
            static_cast<EquipmentIcon::EmptyIconType>(info.emptyIconKind))));
    }
    pIcon->setEmpty(true);
    gui::Component* pView = pIcon->getView();
    pView->setPosition(engine::Vec2(0.0f, 0.0f));
    pView->setAnchorPoint(info.anchorPoint);
    pView->setAnchor(info.anchorFlags);
    if (gui::Button* pButton = pIcon->getTouchButton()) {
        // An empty slot has nothing to open; showItem enables the button once an item is drawn.
        pButton->setEnabled(false);
        // The slot number travels with the event as a capsule, which is how onSelectEquipmentIcon
        // learns which icon was tapped.
        pButton->addEventHandlers(
            m_pEventHandler.get(),
            static_cast<gui::Component::EventAction>(&EventHandlerImpl::onSelectEquipmentIcon),
            gui::kEvent_TouchUpInside, cc_make_capsule(static_cast<unsigned>(slot)));
    }
    m_icons.push_back(std::move(pIcon));
    return true;
}

// Null for a slot beyond the list, so an unexpected number from an event does no harm.
EquipmentIcon* CharacterDetailEquipmentIcon::getIcon(std::size_t slot) const
{
    return slot < m_icons.size() ? m_icons[slot].get() : nullptr;
}

// Stores the target and the sex used for drawing its items; the icons keep showing the earlier
// character until the next refresh.
void CharacterDetailEquipmentIcon::visitDetail(const CharacterUpdateInfo& info)
{
    m_targetCUID = info.cuid;
    m_wearerSex = info.shape.getSex().getID();
}

void CharacterDetailEquipmentIcon::visitDetail(const CommunityCharInfo& info)
{
    m_targetCUID = info.m_bodyInfo.m_cuid;
    m_wearerSex = info.m_bodyInfo.m_shapeInfo.getSex().getID();
}

// The flag is kept as well as applied, because refresh and startAnimation return early while it is
// false. Turning visibility on does not load anything by itself; a refresh must follow.
void CharacterDetailEquipmentIcon::setVisible(bool visible)
{
    m_visible = visible;
    for (const std::shared_ptr<EquipmentIcon>& pIcon : m_icons) {
        pIcon->getView()->setVisible(visible);
    }
}

// Applies to empty slots too; a tap on one of those is turned away in onSelectEquipmentIcon.
void CharacterDetailEquipmentIcon::setTouchEnabled(bool enabled)
{
    for (const std::shared_ptr<EquipmentIcon>& pIcon : m_icons) {
        if (gui::Button* pButton = pIcon->getTouchButton()) {
            pButton->setEnabled(enabled);
        }
    }
}

bool CharacterDetailEquipmentIcon::isOwnTarget() const
{
    return m_targetCUID == loginCUID();
}

void CharacterDetailEquipmentIcon::refresh()
{
    // Nothing is loaded while hidden or before a visit has named a character. The generation is
    // then left alone, so a request still out stays valid.
    if (!m_visible || m_targetCUID == 0) {
        return;
    }
    // A request still out is for what was shown before.
    ++m_requestGeneration;
    if (!isOwnTarget()) {
        // Cleared before the request, so the previous character's equipment is not shown while
        // waiting, nor afterwards if the request fails.
        emptyIcons();
        requestEquipmentInfo();
        return;
    }
    refreshOwn();
}

void CharacterDetailEquipmentIcon::emptyIcons()
{
    for (const std::shared_ptr<EquipmentIcon>& pIcon : m_icons) {
        pIcon->setEmpty(true);
        if (gui::Button* pButton = pIcon->getTouchButton()) {
            pButton->setEnabled(false);
        }
    }
}

// The counterpart of emptyIcons: it undoes both the empty state and the disabled button. The level
// display is switched on before the icon is set up.
void CharacterDetailEquipmentIcon::showItem(EquipmentIcon& icon, const ItemOne& item)
{
    icon.setEnabledLevel(true);
    icon.setupIcon(m_wearerSex, item);
    icon.setEmpty(false);
    if (gui::Button* pButton = icon.getTouchButton()) {
        pButton->setEnabled(true);
    }
}

void CharacterDetailEquipmentIcon::refreshOwn()
{
    // The slots are worked out first, so that an icon showing the same item again is not redrawn.
    std::array<std::shared_ptr<ItemOne>, kSlotCount> shown;
    if (const ItemBox* pWeapons = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)) {
        // The first usable entry of the order wins. With an order of 0, 7, 9 and no item 7 in the
        // box, 0 and 7 are passed over and 9 is shown.
        for (const uidItemUID& uid : pWeapons->getOrder()) {
            if (uid != 0 && pWeapons->containsItem(uid)) {
                shown[kSlotWeapon] = pWeapons->getItemByUID(uid);
                break;
            }
        }
    }
    if (const ItemBox* pProtectors = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_PROTECTOR)) {
        std::vector<std::shared_ptr<ItemOne>> items = pProtectors->enumItems();
        // The box keeps no order of its own; the item uid gives one that does not change between refreshes.
        std::sort(items.begin(), items.end(), [](const auto& pLeft, const auto& pRight) {
            // Null entries count as uid 0, so the comparison stays consistent, and they sort to
            // the front; the loop below skips them.
            return (pLeft ? pLeft->getItemUID() : 0) < (pRight ? pRight->getItemUID() : 0);
        });
        // Later items replace earlier ones in the same slot, so the highest uid wins: of two head
        // accessories with uids 5 and 8, the one with 8 is shown.
        for (const std::shared_ptr<ItemOne>& pItem : items) {
            const EquipmentIcon* pIcon = pItem ? getIconProtectorAndAccessory(*pItem) : nullptr;
            if (pIcon) {
                // Turns the icon back into its slot index. The pointer came from m_icons through
                // getIcon, so the search finds it and the index is in range.
                const auto at = std::find_if(m_icons.begin(), m_icons.end(),
                                             [pIcon](const auto& pOne) { return pOne.get() == pIcon; });
                shown[static_cast<std::size_t>(at - m_icons.begin())] = pItem;
            }
        }
    }
    // Slots for which no item was found are emptied explicitly, since they may still show an item
    // from an earlier refresh.
    for (std::size_t slot = 0; slot < m_icons.size(); ++slot) {
        if (shown[slot]) {
            showItem(*m_icons[slot], *shown[slot]);
        } else {
            m_icons[slot]->setEmpty(true);
            if (gui::Button* pButton = m_icons[slot]->getTouchButton()) {
                pButton->setEnabled(false);
            }
        }
    }
}

// Maps an item to its icon by category, for own and received items alike. Null means the item has
// no place here: it has no source data, its category has ID 0, or it fits none of the five rows.
// The weapon slot has no row and is filled separately by the callers.
EquipmentIcon* CharacterDetailEquipmentIcon::getIconProtectorAndAccessory(const ItemOne& item) const
{
    namespace category = item::category;
    if (!item.src) {
        return nullptr;
    }
    const category::CategoryInfo& info = category::CategoryTable::findCategory(item.src->category);
    if (info.getID() == 0) {
        return nullptr;
    }
    const std::pair<const category::Predicate*, Slot> kSlots[] = {
        {&category::filter::Upper, kSlotUpperProtector}, {&category::filter::Lower, kSlotLowerProtector},
        {&category::filter::Head, kSlotHeadAccessory},   {&category::filter::Arm, kSlotArmAccessory},
        {&category::filter::Leg, kSlotLegAccessory},
    };
    const bool protector = category::filter::Protector(info);
    const bool accessory = category::filter::Accessory(info);
    for (const auto& [pPredicate, slot] : kSlots) {
        // Both the kind and the body part must match, so an item passing the Head filter is placed
        // only if it is an accessory too. The comparison relies on the protector slots being
        // numbered before the accessory slots; a new slot must respect that order.
        const bool kindMatches = slot <= kSlotLowerProtector ? protector : accessory;
        if (kindMatches && (*pPredicate)(info)) {
            return getIcon(slot);
        }
    }
    return nullptr;
}

// The callback owns the handler, not the view, so the view may be destroyed while the request is
// out. The generation is copied now, because the member may have moved on by the time the answer
// comes.
void CharacterDetailEquipmentIcon::requestEquipmentInfo()
{
    const unsigned generation = m_requestGeneration;
    engine::RefPtr<EventHandlerImpl> pHandler = m_pEventHandler;
    webapi::Call(webapi::ApiType::Item, webapi::RequestType::POST, community::toDecimal(m_targetCUID),
                 {{"x", equipmentQuery()}}, [pHandler, generation](int status, const std::string& body) {
                     pHandler->receiveEquipmentInfo(generation, status, body);
                 });
}

void CharacterDetailEquipmentIcon::receiveEquipmentInfo(int status, const std::string& body)
{
    // Only the 2xx range is read further. On any early return here the icons stay as refresh left
    // them, empty and untouchable.
    if (status < 200 || status > 299) {
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty()) {
        log::push(log::Character, log::Error,
                  "[CharacterDetailEquipmentIcon][receiveEquipmentInfo] Failed to itemInfo apply from json. "
                  "error:%s",
                  error.c_str());
        return;
    }
    // One element is expected for each of the two queries, and both are indexed below, so the
    // length is checked first.
    if (!answer.is_array() || answer.array_items().size() != 2) {
        log::push(log::System, log::Critical, "Assert failed: %s",
                  "CharacterDetailEquipmentIcon response data size error!");
        return;
    }
    // Cleared only after the answer has passed the checks. The items are kept because a tap must
    // find them again by uid; they are not in the local item boxes.
    m_receivedItems.clear();
    const std::vector<json11::Json> weapons = bodyOf(answer[0]);
    // Only the first weapon record is used, as there is one weapon slot.
    if (!weapons.empty()) {
        if (std::shared_ptr<ItemOne> pWeapon = toItem(weapons.front())) {
            // Drawn before the push, since the move leaves pWeapon empty.
            showItem(*m_icons[kSlotWeapon], *pWeapon);
            m_receivedItems.push_back(std::move(pWeapon));
        }
    }
    for (const json11::Json& record : bodyOf(answer[1])) {
        std::shared_ptr<ItemOne> pItem = toItem(record);
        // Items without a slot are neither drawn nor kept. If two records share a slot, the later
        // one is drawn over the earlier.
        if (EquipmentIcon* pIcon = pItem ? getIconProtectorAndAccessory(*pItem) : nullptr) {
            showItem(*pIcon, *pItem);
            m_receivedItems.push_back(std::move(pItem));
        }
    }
    // The animation is started again here because the answer arrives after the page has already
    // played its own, when the icons were still empty.
    startAnimation();
}

// Searches the weapon box, then the protector box, and gives null if the item is in neither, for
// instance because it has left the box since the icon was drawn.
std::shared_ptr<ItemOne> CharacterDetailEquipmentIcon::findOwnItem(uidItemUID uid) const
{
    for (const e_ItemBoxType type : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR}) {
        const ItemBox* pBox = ItemBoxManager::getItemBox(type);
        if (pBox && pBox->getItemCount() > 0) {
            if (std::shared_ptr<ItemOne> pItem = pBox->getItemByUID(uid)) {
                return pItem;
            }
        }
    }
    return nullptr;
}

// The list holds no null entries, as receiveEquipmentInfo adds only items it could convert, so
// they are dereferenced without a check.
std::shared_ptr<ItemOne> CharacterDetailEquipmentIcon::findReceivedItem(uidItemUID uid) const
{
    const auto found = std::find_if(m_receivedItems.begin(), m_receivedItems.end(),
                                    [uid](const auto& pItem) { return pItem->getItemUID() == uid; });
    return found != m_receivedItems.end() ? *found : nullptr;
}

// The event carries only the slot; the item is looked up afresh by the uid the icon shows. An
// event without a slot capsule, an empty icon or uid 0 ends here.
void CharacterDetailEquipmentIcon::onSelectEquipmentIcon(gui::Component*, gui::EventArgs* pArgs)
{
    const auto* pSlot = pArgs ? dynamic_cast<const CCCapsule<unsigned>*>(pArgs->pData) : nullptr;
    const EquipmentIcon* pIcon = pSlot ? getIcon(pSlot->getValue()) : nullptr;
    if (!pIcon || pIcon->isEmpty() || pIcon->getShownItemUID() == 0) {
        return;
    }
    const uidItemUID uid = pIcon->getShownItemUID();
    // The target decides both where the item is looked up and which status calculator the window
    // gets, so the two must be changed together.
    if (isOwnTarget()) {
        openEquipmentDetailWindow(findOwnItem(uid),
                                  std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>());
    } else {
        openEquipmentDetailWindow(findReceivedItem(uid), std::make_shared<ItemReturnStatusCalculator>());
    }
}

void CharacterDetailEquipmentIcon::openEquipmentDetailWindow(
    const std::shared_ptr<ItemOne>& pItem, const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    // A lookup that found nothing arrives here as null, and then no window opens.
    if (!pItem || !pCalculator) {
        return;
    }
    EquipmentDetailWindow::Parameter parameter(EquipmentDetailWindow::ItemData(pItem),
                                               EquipmentDetailWindow::ItemData(), pCalculator,
                                               EquipmentDetailWindow::kViewMode_Single, m_wearerSex,
                                               isOwnTarget(), false, nullptr, nullptr, false, false, false);
    // The window is handed over through a callback, so the button setting is applied there, and
    // only if a window was really made.
    EquipmentDetailWindow::createOrOpen(m_detailWindowFlag, nullptr, parameter,
                                        [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
                                            if (pWindow) {
                                                pWindow->setButtonViewFlg(0);
                                            }
                                        });
}

// Lets the icons pop in one after another. The first starts after kPopUpFirstDelay and each next
// one kPopUpDelayStep later, so the icon in slot 3 waits the first delay plus three steps.
void CharacterDetailEquipmentIcon::startAnimation()
{
    if (!m_visible) {
        return;
    }
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kPopUpAction);
    const gui::IActionSpawner::Arguments arguments{"1.0f", "1.6f", "1.0f"};
    float delay = kPopUpFirstDelay;
    for (const std::shared_ptr<EquipmentIcon>& pIcon : m_icons) {
        // Captures delay by reference, which is fine because it is called within the same pass of
        // the loop and reads the value for the current icon.
        const auto popIn = [&](engine::Node* pNode) {
            engine::FiniteTimeAction* pPop =
                pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr;
            std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(delay),
                                                         engine::Show::create()};
            // Without a spawner or its action the sequence is just delay and show, so a node
            // hidden below still reappears.
            if (pPop) {
                steps.push_back(pPop);
            }
            pNode->runAction(engine::Sequence::create(steps));
        };
        if (gui::Component* pFrame = pIcon->getIconFrame()) {
            // Stops a run still in progress, so that a restart does not leave two sequences
            // working on the same frame.
            pFrame->stopAllActions();
            pFrame->setVisible(false);
            popIn(pFrame);
        }
        gui::Component* pMaster = pIcon->getView()->findChildComponentByName("MasterIcon");
        // The master icon pops in together with its frame, with the same delay, but only for
        // accomplished items; otherwise its visibility is left untouched.
        if (pMaster && pIcon->getInfo().isAccomplished()) {
            pMaster->setVisible(false);
            popIn(pMaster);
        }
        delay += kPopUpDelayStep;
    }
}

} // namespace jqv
