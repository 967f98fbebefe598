/*
 * Lists the items picked for sale, asks every warning that applies, sends one sell request and
 * closes on its answer or when the time bound runs out. The UID list is the source: price, icons
 * and sixth-sense gains are all derived from it through findItems. Reopening an existing window
 * replaces that list and raises m_generation, against which late item-set answers are compared. OK
 * collects warnings as bits in m_confirmFlags; each accepted popup clears one bit and calls
 * sendSellItemReq again until none is left. The layout parts are raw pointers into m_pRoot, so
 * initComponent must succeed before they are used.
 */
#include "item_change/SellEquipmentConfirm.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ItemText.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/port/ItemNoticePort.h"
#include "item_change/ChangeWindowMotion.h"
#include "item_change/ListEquipment.h"
#include "item_gui/ItemPopUp.h"
#include "item_gui/SellEquipmentIcon.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/item/SellItem_Response.h"
#include "network/rpc/TypedAnswer.h"

#include "engine/loop/Director.h"
#include "protocol/item_fusion_garage.h"

#include <algorithm>
#include <map>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_ShowFrontHud |
                                         gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage;
constexpr const char* kAnswerBoundKey = "SellEquipmentConfirm.answerBound";
constexpr float kRowGap = 5.0F;
const engine::Size kRowSize(490.0F, 92.0F);

// Gives null both when no component has the name and when it has another type, so initComponent
// needs only one null check per part.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// The enum values are bit positions, not masks: rarity 0 gives 1, money 1 gives 2, sixth sense 2
// gives 4. Using kConfirmRarity itself as a mask would test nothing, because it is 0.
std::uint32_t flagBit(SellEquipmentConfirm::SellConfirmFlag kind)
{
    return 1U << static_cast<std::uint32_t>(kind);
}

std::int64_t maxSixthSenseLevel()
{
    return FeaturePorts::get<ItemListSixthSensePort>().getMaxLevel();
}

// Also accepts an item without master data, so callers need not check src before asking. After a
// true result, front() on the coin list is valid.
bool hasCoins(const ItemOne& item)
{
    return item.src && !item.src->sixthSenseCoinsWhenSold.empty();
}

} // namespace

// The inventory must be replaced before setSelectItemUID, which looks the new UIDs up in it, and
// openUI comes after both so that it draws the new list. The rect is read only in init, so a
// window that is reopened keeps the one it was made with.
void SellEquipmentConfirm::createOrOpen(const CreateParam& param)
{
    if (const std::shared_ptr<SellEquipmentConfirm> pOpen =
            gui::WindowManager::searchWindow<SellEquipmentConfirm>()) {
        pOpen->m_inventory = param.inventory;
        pOpen->m_pCallbackTarget = param.callbackTarget;
        pOpen->m_closeCallback = param.closeCallback;
        pOpen->setSelectItemUID(param.itemUIDs);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<SellEquipmentConfirm>(nullptr, param);
}

SellEquipmentConfirm* SellEquipmentConfirm::create(const CreateParam& param)
{
    auto* pWindow = new SellEquipmentConfirm();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

// Both the answer listener and the time bound capture a plain this, so they have to be removed
// before the object goes away. The scheduler is reached only while the Director exists, since the
// window may be destroyed after it.
SellEquipmentConfirm::~SellEquipmentConfirm()
{
    stopListening();
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

// Returns false when the base window, the layout file or one of the named parts is not available.
// The parts must be found before the item list is set, because the steps after that write to them.
bool SellEquipmentConfirm::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.rect)) {
        return false;
    }
    m_inventory = param.inventory;
    m_itemUIDs = param.itemUIDs;
    m_pCallbackTarget = param.callbackTarget;
    m_closeCallback = param.closeCallback;
    // Clears the opaque bit and adds the ones above; the other attributes set by the base class
    // stay as they are.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        log::push(log::Item, log::Error, "Failed to initialize SellEquipmentConfirm. %s", kLayoutFile);
        return false;
    }
    setSelectItemUID(m_itemUIDs);
    m_pGroupItemList->setVisible(false);
    m_pScrollItemList->setVisible(true);
    // The two groups and their backgrounds grow by the same amount, so each background still
    // matches its group. This belongs in init, which runs once per window: grow adds to the
    // current height, so repeating it on every opening would add another 200 each time.
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pGroupBase, m_pImageBG, m_pGroupMaterial, m_pImageMaterialBG}) {
        grow(*pPart);
    }
    addChildComponent(m_pRoot.get());
    // The content stays hidden until openUI has started the opening motion and shows it.
    m_pRoot->setVisible(false);
    updateDisplay();
    openUI();
    return true;
}

// Every part is required. One that is renamed or given another type in the layout file makes the
// whole window fail to initialize, which is why later methods use these pointers without a check.
bool SellEquipmentConfirm::initComponent()
{
    m_pLabelPoro = partOf<gui::LabelTTF>(*m_pRoot, "labelPoro");
    m_pScrollItemList = partOf<gui::ScrollArea>(*m_pRoot, "scrollItemList");
    m_pBtnOk = partOf<gui::Button>(*m_pRoot, "btnOk");
    m_pBtnNo = partOf<gui::Button>(*m_pRoot, "btnNo");
    m_pGroupBase = partOf<gui::Group>(*m_pRoot, "groupBase");
    m_pGroupItemList = partOf<gui::Group>(*m_pRoot, "groupItemList");
    m_pGroupMaterial = partOf<gui::Group>(*m_pRoot, "groupMaterial");
    m_pImageBG = partOf<gui::Image9Slice>(*m_pRoot, "imageBG");
    m_pImageMaterialBG = partOf<gui::Image9Slice>(*m_pRoot, "imageMaterialBG");
    m_pBtnSixthSenseSoldDetail = partOf<gui::Button>(*m_pRoot, "btnSixthSenseSoldDetail");
    return m_pLabelPoro && m_pScrollItemList && m_pBtnOk && m_pBtnNo && m_pGroupBase && m_pGroupItemList &&
           m_pGroupMaterial && m_pImageBG && m_pImageMaterialBG && m_pBtnSixthSenseSoldDetail;
}

void SellEquipmentConfirm::grow(gui::Component& part) const
{
    const engine::Size size = part.getContentSize();
    part.setContentSize(engine::Size(size.width, size.height + kBodyGrowth));
}

gui::Component* SellEquipmentConfirm::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

// The single table of buttons and their callbacks, read by onEnter to register and by onExit to
// remove. A button added here is covered by both, so the two cannot drift apart.
std::vector<std::pair<gui::Button*, gui::Component::EventAction>> SellEquipmentConfirm::handlers() const
{
    return {{m_pBtnOk, static_cast<EventAction>(&SellEquipmentConfirm::callbackBtnOk)},
            {m_pBtnNo, static_cast<EventAction>(&SellEquipmentConfirm::callbackBtnNo)},
            {m_pBtnSixthSenseSoldDetail,
             static_cast<EventAction>(&SellEquipmentConfirm::callbackBtnSixthSenseSoldDetail)}};
}

void SellEquipmentConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    for (const auto& handler : handlers()) {
        handler.first->addEventHandler(this, handler.second, gui::kEvent_TouchUpInside, nullptr);
    }
    // The flag keeps a second onEnter without an onExit between them from registering the answer
    // listener twice.
    if (!m_isListening) {
        rpc::listenForAnswer<SellItem_Response>(C_GMCL_SELL_ITEM_REQ_Response, this,
                                                [this](SellItem_Response& answer) { recvSellItem(answer); });
        m_isListening = true;
    }
}

void SellEquipmentConfirm::onExit()
{
    for (const auto& handler : handlers()) {
        handler.first->removeEventHandler(this, handler.second, gui::kEvent_TouchUpInside);
    }
    stopListening();
    MenuContentWindow::onExit();
}

// Can be called repeatedly: onExit and the destructor both do so, and only the first call after a
// registration removes the listener.
void SellEquipmentConfirm::stopListening()
{
    if (m_isListening) {
        NetworkManager::event[C_GMCL_SELL_ITEM_REQ_Response].removeEventListener(this);
        m_isListening = false;
    }
}

// The back key notifies the handlers first and then closes the window as the No button does. It is
// not passed on to the base class; other keys are.
void SellEquipmentConfirm::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Looks the items up anew on each call, in the order of m_itemUIDs. UIDs that are no longer found,
// or whose item has no master data, are left out, so the result may be shorter than the UID list.
// Callers rely on each returned item having a src and dereference it unchecked. Without an
// inventory the result is empty and the total is 0.
std::vector<std::shared_ptr<ItemOne>> SellEquipmentConfirm::findItems() const
{
    std::vector<std::shared_ptr<ItemOne>> items;
    if (!m_inventory) {
        return items;
    }
    for (const uidItemUID& uid : m_itemUIDs) {
        const std::shared_ptr<ShallowItemInfo> pInfo =
            m_inventory->findItemInfo(ListEquipment::s_boxTypes, uid);
        std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
        if (pItem && pItem->src) {
            items.push_back(std::move(pItem));
        }
    }
    return items;
}

// The generation has to rise before updateSixthSenseGetInfo, which stores it in the request it
// sends. In the other order, the answer for the new list would be dropped as outdated.
void SellEquipmentConfirm::setSelectItemUID(const std::vector<uidItemUID>& uids)
{
    m_itemUIDs = uids;
    ++m_generation;
    updateSixthSenseGetInfo();
}

// Also runs when an icon calls back, so it has to work on a window that is already filled; each
// step replaces what it showed before.
void SellEquipmentConfirm::updateDisplay()
{
    setupSellPoro();
    setupSellItemList();
    setupSixthSenseSoldDetailBtn();
}

// Summed in 64 bits, so a long list of expensive items does not overflow before isMoneyConfirm
// compares the total with the cap.
std::int64_t SellEquipmentConfirm::getSellPoroTotal() const
{
    std::int64_t total = 0;
    for (const std::shared_ptr<ItemOne>& pItem : findItems()) {
        total += pItem->src->npcShopBuy;
    }
    return total;
}

bool SellEquipmentConfirm::isRarityConfirm() const
{
    const std::vector<std::shared_ptr<ItemOne>> items = findItems();
    return std::any_of(items.begin(), items.end(),
                       [](const std::shared_ptr<ItemOne>& pItem) { return pItem->src->rarity > 1; });
}

// Only going past the cap warns: 9,999,000 held plus a sale of 1,000 makes exactly 10,000,000 and
// gives no warning, while a sale of 1,001 does. Without an OwnManager the money held counts as 0.
bool SellEquipmentConfirm::isMoneyConfirm() const
{
    const std::int64_t money = OwnManager::isInitialized()
                                   ? std::int64_t{OwnManager::getInstance()->getPlayerParam().getMoney()}
                                   : 0;
    return money + getSellPoroTotal() > kMoneyCap;
}

// Asks the icons and not the items, so the result depends on the list setupSellItemList built last
// and on the counts applyCoinGains has given it.
bool SellEquipmentConfirm::isSixthSenseConfirm() const
{
    return std::any_of(m_icons.begin(), m_icons.end(), [](const engine::RefPtr<SellEquipmentIcon>& pIcon) {
        return pIcon->isLimitWarningVisibled();
    });
}

void SellEquipmentConfirm::setupSellPoro()
{
    m_pLabelPoro->setText(std::to_string(getSellPoroTotal()));
}

gui::Group* SellEquipmentConfirm::addRow()
{
    gui::Group* pRow = gui::Group::create();
    pRow->setAlign(gui::Group::kAlignHorizontal);
    pRow->setGap(kRowGap);
    pRow->setEnabledContentSize(true);
    pRow->setContentSize(kRowSize);
    pRow->setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    m_pScrollItemList->addChildComponent(pRow);
    return pRow;
}

// Rebuilds the list from nothing: one icon per item, then filler pictures up to a whole number of
// rows, then a request for the current levels if some item yields coins.
void SellEquipmentConfirm::setupSellItemList()
{
    m_icons.clear();
    m_pScrollItemList->removeAllChildComponents();
    const std::vector<std::shared_ptr<ItemOne>> items = findItems();
    // Captured by the request below, so the window stays alive until the answer has been handled
    // or the callback is dropped.
    const engine::RefPtr<SellEquipmentConfirm> pSelf(this);
    gui::Group* pRow = nullptr;
    bool anyCoins = false;
    for (const std::shared_ptr<ItemOne>& pItem : items) {
        // A new row starts before icons 0, 5, 10 and so on, which also makes sure pRow is set
        // before the first icon is added.
        if (m_icons.size() % kRowCells == 0) {
            pRow = addRow();
        }
        // The icons live in this window, so their callback holds it weakly.
        SellEquipmentIcon::CreateParam param{pItem, m_inventory,
                                             [pAlive = engine::WeakRef<SellEquipmentConfirm>(this)] {
                                                 if (const auto pWindow = pAlive.lock()) {
                                                     pWindow->updateDisplay();
                                                 }
                                             }};
        engine::RefPtr<SellEquipmentIcon> pIcon(SellEquipmentIcon::create(param));
        if (pIcon) {
            pRow->addChildComponent(pIcon.get());
            m_icons.push_back(pIcon);
        }
        anyCoins = anyCoins || hasCoins(*pItem);
    }
    const std::size_t made = m_icons.size();
    // Rounds up to full rows, with a minimum of 20 cells. With 7 icons, (7 + 4) / 5 * 5 is 10 and
    // the minimum raises it to 20; with 21 icons, the result is 25.
    const std::size_t cells = std::max(kMinimumCells, (made + kRowCells - 1) / kRowCells * kRowCells);
    // Starts at the number of icons, so the fillers first complete the last icon row. With 7
    // icons, cells 7 to 9 go into the second row and cell 10 opens the third; with no icons, cell
    // 0 opens the first.
    for (std::size_t cell = made; cell < cells; ++cell) {
        if (cell % kRowCells == 0) {
            pRow = addRow();
        }
        gui::Image* pFiller = gui::Image::create(kFillerPicture);
        // If the picture cannot be made, an empty image takes its place, so the row still gets its
        // five cells.
        if (pFiller == nullptr) {
            pFiller = gui::Image::create();
        }
        pFiller->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        pFiller->setAnchor(static_cast<int>(gui::Anchor::kBottom));
        pRow->addChildComponent(pFiller);
    }
    if (!anyCoins) {
        return;
    }
    const std::uint32_t generation = m_generation;
    FeaturePorts::get<EquipmentSixthSensePort>().requestItemSets(
        [pSelf, items, generation](int /*status*/, const EquipmentSixthSensePort::ItemSets& sets) {
            if (pSelf->m_generation == generation) {
                pSelf->applyCoinGains(items, sets);
            }
        });
}

// Sets on each icon how many coins still fit below the maximum level, counting the coins of
// earlier icons with the same id. With a maximum of 10, a level of 7 and two items of 2 coins
// each, the first icon has room for 3 and shows 2, the second has room for 1 and shows 1. Only the
// first coin entry of an item is used.
void SellEquipmentConfirm::applyCoinGains(const std::vector<std::shared_ptr<ItemOne>>& items,
                                          const EquipmentSixthSensePort::ItemSets& sets)
{
    const std::int64_t maxLevel = maxSixthSenseLevel();
    std::map<std::uint32_t, std::int64_t> totals;
    for (std::size_t at = 0; at < items.size() && at < m_icons.size(); ++at) {
        const ItemOne& item = *items[at];
        if (!hasCoins(item)) {
            continue;
        }
        const auto& coin = item.src->sixthSenseCoinsWhenSold.front();
        const auto found = std::find_if(sets.begin(), sets.end(),
                                        [&coin](const auto& pSet) { return pSet && pSet->id == coin.first; });
        if (found == sets.end()) {
            continue;
        }
        std::int64_t& total = totals[coin.first];
        // The earlier total is limited to maxLevel before it is subtracted, and the room may still
        // be negative. That case is turned into 0 below, before the cast to unsigned.
        const std::int64_t room = maxLevel - std::int64_t{(*found)->level} - std::min(total, maxLevel);
        total += coin.second;
        const std::int64_t count = coin.second;
        m_icons[at]->setCoinGetCount(room < 0 ? 0U : static_cast<unsigned int>(std::min(count, room)));
    }
}

// Adds up the coins of all items per id, holding merged sums to the maximum level, and shows or
// hides the detail button at once. The current levels are not known at this point;
// limitSixthSenseGains corrects the sums when they arrive.
void SellEquipmentConfirm::updateSixthSenseGetInfo()
{
    m_sixthSenseGetInfo.clear();
    const std::int64_t maxLevel = maxSixthSenseLevel();
    for (const std::shared_ptr<ItemOne>& pItem : findItems()) {
        for (const auto& coin : pItem->src->sixthSenseCoinsWhenSold) {
            const auto found =
                std::find_if(m_sixthSenseGetInfo.begin(), m_sixthSenseGetInfo.end(),
                             [&coin](const SixthSenseGain& gain) { return gain.first == coin.first; });
            if (found == m_sixthSenseGetInfo.end()) {
                m_sixthSenseGetInfo.push_back(coin);
                continue;
            }
            found->second =
                static_cast<std::uint32_t>(std::min(std::int64_t{found->second} + coin.second, maxLevel));
        }
    }
    setupSixthSenseSoldDetailBtn();
    if (m_sixthSenseGetInfo.empty()) {
        return;
    }
    const engine::RefPtr<SellEquipmentConfirm> pSelf(this);
    const std::uint32_t generation = m_generation;
    FeaturePorts::get<EquipmentSixthSensePort>().requestItemSets(
        [pSelf, generation](int /*status*/, const EquipmentSixthSensePort::ItemSets& sets) {
            if (pSelf->m_generation == generation) {
                pSelf->limitSixthSenseGains(sets);
            }
        });
}

// Lowers each gain to what is left up to the maximum level. With a maximum of 10, a gain of 5 at
// level 8 becomes 2, and at level 10 the entry is erased. The button is updated at the end because
// erasing may have emptied the list.
void SellEquipmentConfirm::limitSixthSenseGains(const EquipmentSixthSensePort::ItemSets& sets)
{
    const std::int64_t maxLevel = maxSixthSenseLevel();
    for (const auto& pSet : sets) {
        if (!pSet) {
            continue;
        }
        const auto found =
            std::find_if(m_sixthSenseGetInfo.begin(), m_sixthSenseGetInfo.end(),
                         [&pSet](const SixthSenseGain& gain) { return gain.first == pSet->id; });
        if (found == m_sixthSenseGetInfo.end()) {
            continue;
        }
        const std::int64_t level = pSet->level;
        if (level < maxLevel) {
            found->second =
                static_cast<std::uint32_t>(std::min(std::int64_t{found->second}, maxLevel - level));
        } else {
            m_sixthSenseGetInfo.erase(found);
        }
    }
    setupSixthSenseSoldDetailBtn();
}

void SellEquipmentConfirm::setupSixthSenseSoldDetailBtn()
{
    if (m_pBtnSixthSenseSoldDetail) {
        m_pBtnSixthSenseSoldDetail->setVisible(!m_sixthSenseGetInfo.empty());
    }
}

// The detail button is not included, so the gains can still be looked at while a request is
// running.
void SellEquipmentConfirm::btnEnabled(bool enabled)
{
    m_pBtnOk->setEnabled(enabled);
    m_pBtnNo->setEnabled(enabled);
}

// The flags are worked out anew on every press, so a warning that was accepted before and then
// followed by a refusal is asked again.
void SellEquipmentConfirm::callbackBtnOk(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_isRequesting) {
        return;
    }
    m_confirmFlags = 0;
    if (isMoneyConfirm()) {
        m_confirmFlags |= flagBit(kConfirmMoney);
    }
    if (isRarityConfirm()) {
        m_confirmFlags |= flagBit(kConfirmRarity);
    }
    if (isSixthSenseConfirm()) {
        m_confirmFlags |= flagBit(kConfirmSixthSense);
    }
    sendSellItemReq(true);
}

// Reached from OK and again from each accepted popup. While a flag is set it only opens the next
// warning; the request goes out on the call that finds all flags cleared. For a rare item that
// also exceeds the cap, that is the third call.
void SellEquipmentConfirm::sendSellItemReq(bool yes)
{
    if (m_confirmFlags != 0) {
        openConfirm();
        return;
    }
    if (!yes || m_isRequesting) {
        return;
    }
    GmClProto::t_GmSellItemInfoArray items;
    for (const uidItemUID& uid : m_itemUIDs) {
        items.add(GmClProto::t_GmSellItemInfo(toProtocolItemUID(uid), 1, ITEM_BOX_TYPE_INVENTORY, 0));
    }
    // Without a connection object, or with more UIDs than one message may hold, nothing is sent at
    // all and the buttons are usable again.
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr || m_itemUIDs.size() > GmClProto::t_GmSellItemInfoArray::kMaxCount) {
        log::push(log::Item, log::Error, "[SellEquipmentConfirm] sale of %u items not sent",
                  static_cast<unsigned>(m_itemUIDs.size()));
        btnEnabled(true);
        return;
    }
    btnEnabled(false);
    m_isRequesting = true;
    pContract->C_GMCL_SELL_ITEM_REQ(GmClProto::t_ScriptUID(0, 0), items);
    // Registered under this and a key, so recvSellItem can cancel exactly this timer and the
    // destructor can drop it with the others of this target.
    engine::Director::getInstance().getScheduler().scheduleOnce([this](float) { onAnswerBound(); }, this,
                                                                kAnswerBoundSeconds, kAnswerBoundKey);
}

// Opens only the first warning still due, in the order rarity, money, sixth sense, which differs
// from the order of the flag values. The rest follow one at a time through sendSellItemReq.
void SellEquipmentConfirm::openConfirm()
{
    const std::pair<SellConfirmFlag, const char*> kOrder[] = {{kConfirmRarity, kRarityWarning},
                                                              {kConfirmMoney, kMoneyWarning},
                                                              {kConfirmSixthSense, kSixthSenseWarning}};
    for (const auto& warning : kOrder) {
        if ((m_confirmFlags & flagBit(warning.first)) != 0) {
            openConfirmPopup(warning.second, warning.first);
            return;
        }
    }
}

void SellEquipmentConfirm::openConfirmPopup(const char* key, SellConfirmFlag kind)
{
    // Held weakly, so an open question does not keep the window alive, and an answer given after
    // the window is gone does nothing.
    const engine::WeakRef<SellEquipmentConfirm> pWeak(this);
    FeaturePorts::get<ItemNoticePort>().popUpQuestion(
        item::getLocalizedText("equipment_texts", key), [pWeak, kind](bool yes) {
            const engine::RefPtr<SellEquipmentConfirm> pSelf = pWeak.lock();
            if (!pSelf || !yes) {
                return;
            }
            pSelf->m_confirmFlags &= ~flagBit(kind);
            pSelf->sendSellItemReq(true);
        });
}

// Closes the window whatever the result is; only a success with gains left also opens the window
// that lists them. The time bound is cancelled first, since otherwise it would fire later and
// close the window a second time. The buttons are enabled again because the same window serves the
// next sale.
void SellEquipmentConfirm::recvSellItem(const SellItem_Response& answer)
{
    engine::Director::getInstance().getScheduler().unschedule(kAnswerBoundKey, this);
    m_isRequesting = false;
    m_isChanged = false;
    if (answer.result.value == GmClProto::e_GmClSellResult::E_GMCL_SELL_RESULT_SUCCESS &&
        !m_sixthSenseGetInfo.empty()) {
        FeaturePorts::get<EquipmentSixthSensePort>().openConfirmItemWindow(getLayoutRect(),
                                                                           m_sixthSenseGetInfo, nullptr);
    }
    closeUI();
    btnEnabled(true);
}

// Ends the wait in the same state as an answer does, but without showing gains, because the
// outcome of the sale is not known here.
void SellEquipmentConfirm::onAnswerBound()
{
    log::push(log::Item, log::Warning, "[SellEquipmentConfirm] no sell answer in %.0f s, taken as failed",
              static_cast<double>(kAnswerBoundSeconds));
    m_isRequesting = false;
    closeUI();
    btnEnabled(true);
}

void SellEquipmentConfirm::callbackBtnNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void SellEquipmentConfirm::callbackBtnSixthSenseSoldDetail(gui::Component* /*pSender*/,
                                                           gui::EventArgs* /*pArgs*/)
{
    FeaturePorts::get<EquipmentSixthSensePort>().openConfirmItemWindow(getLayoutRect(), m_sixthSenseGetInfo,
                                                                       nullptr);
}

// When runOpen returns false, the display is left as it is. Otherwise the list is rebuilt, so the
// window shows the inventory as it is at the moment of opening.
void SellEquipmentConfirm::openUI()
{
    m_isChanged = false;
    if (!item::popup::runOpen(*m_pGroupBase)) {
        return;
    }
    setVisible(true);
    m_pRoot->setVisible(true);
    updateDisplay();
}

// Only starts the closing motion. Hiding the window and telling the caller wait for
// callbackPopUpClose.
void SellEquipmentConfirm::closeUI()
{
    item::change::runPopUpClose(*m_pGroupBase,
                                engine::weakCallback(this, &SellEquipmentConfirm::callbackPopUpClose));
}

// The caller is told only if both the target and the method were given. The window is then hidden
// and moved to the back, where createOrOpen can find it again.
void SellEquipmentConfirm::callbackPopUpClose()
{
    if (m_pCallbackTarget && m_closeCallback) {
        (m_pCallbackTarget.get()->*m_closeCallback)(CCCapsule<bool>::create(m_isChanged));
    }
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
