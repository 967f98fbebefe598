/*
 * Shows the things won in a draw as a grid of icons and opens the equipment detail window for the
 * one tapped. init loads the layout, and initItemIconList builds one icon per result, each
 * carrying its index into the result list. A tap turns that index back into an item, taken from
 * the inventory, from the items fetched earlier or from a new server request, whose answer arrives
 * in onRecvGetItemsResponse. The result is therefore kept in m_pResult for as long as taps can
 * come. Both close buttons lead to close, and the caller's callback runs later, in onExit.
 */
#include "gacha/gui/GachaResultWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gacha/GachaItemInfoOne.h"
#include "gacha/gui/GachaCost.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemImaginaryRequester.h"
#include "item/ItemOne.h"
#include "item/ItemUID.h"
#include "item/NetworkClient.h"
#include "item/port/EquipmentViewPort.h"
#include "network/item/GetItems_Response.h"
#include "network/port/FeaturePorts.h"
#include "network/shop/Gacha2LotResult_Response.h"

namespace jqv {

GachaResultWindow* GachaResultWindow::create(Gacha2LotResult_Response* pResult, CloseCallback onClose)
{
    auto* pWindow = new GachaResultWindow();
    return engine::finishCreate(pWindow, pWindow->init(pResult, std::move(onClose)));
}

// Returns false when the base init, the layout file or one of the six named parts fails. A null
// result is no failure: the window then opens without icons.
bool GachaResultWindow::init(Gacha2LotResult_Response* pResult, CloseCallback onClose)
{
    if (!gui::Window::init()) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    // The factory is created on first use, as the next call dereferences it without a check.
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [gacha result window] file. %s", kLayoutFile);
        return false;
    }
    auto* pClose = m_pLayout->findChildComponentByName<gui::Button>("buttonClose");
    auto* pCurtain = m_pLayout->findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pWindowButton = m_pLayout->findChildComponentByName<gui::Button>("buttonWindow");
    m_pBackground = m_pLayout->findChildComponentByName<gui::Image9Slice>("imageBackground");
    m_pIconGroup = m_pLayout->findChildComponentByName<gui::Group>("groupIcon");
    m_pNodeBase = m_pLayout->findChildComponentByName<gui::Group>("groupNodeBase");
    // The later code uses these parts without null checks, so a layout that lacks one of them is
    // refused here.
    if (!pClose || !pCurtain || !m_pWindowButton || !m_pBackground || !m_pIconGroup || !m_pNodeBase) {
        return false;
    }
    // initItemIconList sets the size of this group and the position of each icon by hand, so the
    // group's own sizing and alignment are switched off.
    m_pIconGroup->setAutoSize(false);
    m_pIconGroup->setupAlign();
    m_pIconGroup->setAlign(gui::Group::kAlignFloating);

    // Lies under the layout and takes every touch that misses its buttons.
    gui::Button* pStray = gui::Button::create();
    pStray->setContentSize(m_pNodeBase->getContentSize());
    pStray->setPosition(m_pNodeBase->getPosition());
    pStray->setTouchEnabled(true);
    pStray->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(pStray);

    m_pLayout->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pLayout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChildComponent(m_pLayout);
    const engine::Rect rect = gacha::targetRect();
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setAnchor(static_cast<int>(gui::Anchor::kBottom) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorRect(gui::Rect(0.0f, rect.getMaxY(), 0.0f, 0.0f));
    // The window keeps the layout's own size and only its scale fits it to the target rect, so the
    // children stay in layout units. This is done before a second row makes the background grow,
    // and that growth does not change the scale.
    setContentSize(m_pLayout->getContentSize());
    setScale(gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, m_pLayout->getContentSize(), rect.size));

    JQV_GUI_ADD_EVENT_HANDLERS(GachaResultWindow::onSelectButtonClose, pClose, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GachaResultWindow::onSelectButtonBlackCurtain, pCurtain,
                               gui::kEvent_TouchUpInside);
    // Stored only after the last failing return, so a window whose init failed holds no callback
    // to run.
    m_onClose = std::move(onClose);
    initItemIconList(pResult);
    return true;
}

void GachaResultWindow::initItemIconList(Gacha2LotResult_Response* pResult)
{
    if (pResult == nullptr) {
        log::push(log::System, log::Critical, "Assert failed: %s", "gachalot2 response is null");
        return;
    }
    // Must be set before the loop below, because findOwnedItem reads the result through this
    // member.
    m_pResult = pResult;
    std::size_t count = pResult->results.get().size();
    // The background, the icon group and the button behind them grow by the same height, so they
    // still match with two rows. The group's size is read again afterwards, because the top row is
    // placed against the grown height.
    if (count > kIconsPerRow) {
        const engine::Size background = m_pBackground->getContentSize();
        m_pBackground->setContentSize(engine::Size(background.width, background.height + kSecondRowGrowth));
        const engine::Size group = m_pIconGroup->getContentSize();
        m_pIconGroup->setContentSize(engine::Size(group.width, group.height + kSecondRowGrowth));
        const engine::Size button = m_pWindowButton->getContentSize();
        m_pWindowButton->setContentSize(engine::Size(button.width, button.height + kSecondRowGrowth));
    }
    const engine::Size size = m_pIconGroup->getContentSize();
    // Four steps cover the width less one icon, so a fifth icon ends flush with the right edge.
    // With a group 500 wide and icons 100 wide the step is 100, and icons at 0, 100, 200, 300 and
    // 400 fill it exactly.
    const float step = (size.width - kIconWidth) * 0.25f;
    count = std::min(count, kMaxIcons);
    // Leaves before count - 1 is formed below, which would wrap to a huge unsigned value for an
    // empty result.
    if (count == 0) {
        return;
    }
    // A short single row is centred, a full one starts at the left edge. With the same widths and
    // three icons, x0 is 250 - 100 - 50 = 100, so they span 100 to 400. Two rows also start at 0,
    // which leaves an incomplete second row aligned left.
    const float x0 = count >= kIconsPerRow ? 0.0f
                                           : size.width * 0.5f - static_cast<float>(count - 1) * step * 0.5f -
                                                 kIconWidth * 0.5f;
    EquipmentViewPort& view = FeaturePorts::get<EquipmentViewPort>();
    for (std::size_t i = 0; i < count; ++i) {
        gui::Component* pIcon = view.createIcon();
        if (pIcon == nullptr) {
            // A missing icon leaves a gap: positions and tap indexes come from i, not from the
            // number of icons made. For the same reason m_icons may be shorter than the result
            // list and must not be indexed with i.
            continue;
        }
        m_pIconGroup->addChildComponent(pIcon);
        const GmClProto::gacha_result& result = pResult->results.get()[i];
        const std::shared_ptr<ItemOne> pOwned = findOwnedItem(i);
        // The real item from the inventory is preferred; a gift, or an item not found there, is
        // drawn from the data in the result.
        const std::shared_ptr<ItemOne> pShown =
            pOwned ? pOwned : GachaItemInfoOne::createItemOne(result.info);
        view.setupIcon(*pIcon, EquipmentIconInfo(EquipmentIconInfo::kSexMyself, *pShown));
        view.setLocked(*pIcon, false);
        view.setGift(*pIcon, result.was_sent_to_gift);
        view.setEnabledSpecialRarityIcon(*pIcon, true);
        m_icons.emplace_back(pIcon);

        // The first row hangs from the top edge when there are two rows; the second stands on the bottom.
        const bool topRow = i < kIconsPerRow && count > 4;
        pIcon->setAnchor(0);
        pIcon->setAnchorPoint(topRow ? engine::Vec2(0.0f, 1.0f) : engine::Vec2(0.0f, 0.0f));
        pIcon->setPosition(x0 + static_cast<float>(i % kIconsPerRow) * step, topRow ? size.height : 0.0f);

        gui::Button* pTouch = view.getTouchButton(*pIcon);
        // The button carries the index in the result list, which onSelectItemIcon unpacks and
        // checks again.
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GachaResultWindow::onSelectItemIcon, pTouch,
                                        gui::kEvent_TouchUpInside,
                                        CCCapsule<unsigned>::create(static_cast<unsigned>(i)));
    }
}

// Returns null when the prize went to the gifts, when there is no inventory box or when the box
// has no such item. The index is not checked here, so callers must pass one within the result list
// and have m_pResult set.
std::shared_ptr<ItemOne> GachaResultWindow::findOwnedItem(std::size_t index) const
{
    const GmClProto::gacha_result& result = m_pResult->results.get()[index];
    if (result.was_sent_to_gift) {
        return nullptr;
    }
    ItemBox* pBox = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY);
    return pBox ? pBox->getItemByUID(toItemUID(result.item_uid)) : nullptr;
}

// Tries the cheapest source first: the inventory, then m_fetchedItems, then the server. Missing or
// foreign event data and an index out of range are ignored.
void GachaResultWindow::onSelectItemIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<unsigned>*>(pArgs->pData) : nullptr;
    if (!m_pResult || pCapsule == nullptr || pCapsule->getValue() >= m_pResult->results.get().size()) {
        return;
    }
    const std::size_t index = pCapsule->getValue();
    if (const std::shared_ptr<ItemOne> pOwned = findOwnedItem(index)) {
        openEquipmentDetailWindow(pOwned, EquipmentDetailCalculator::kPassiveSkillEnhancement);
        return;
    }
    const MultiID id(static_cast<std::uint32_t>(m_pResult->results.get()[index].info.iItemId));
    // Keyed by item id rather than by icon, so two icons of the same item share one fetched copy.
    const auto fetched = m_fetchedItems.find(id.getValue());
    if (fetched != m_fetchedItems.end()) {
        openEquipmentDetailWindow(fetched->second, EquipmentDetailCalculator::kGrow);
        return;
    }
    // The callback holds a counted reference, so the window still exists when the answer comes.
    engine::RefPtr<GachaResultWindow> pKept(this);
    item::ItemImaginaryRequester::request(
        {id}, [pKept](GetItems_Response* pAnswer) { pKept->onRecvGetItemsResponse(pAnswer); });
}

// Only the first entry is read, since each request asks for a single id. An empty answer or a
// non-zero result code opens nothing and stores nothing, so the next tap asks again.
void GachaResultWindow::onRecvGetItemsResponse(GetItems_Response* pAnswer)
{
    if (pAnswer == nullptr || pAnswer->items.get().empty()) {
        return;
    }
    const auto& first = pAnswer->items.get().front();
    if (first.result.value != 0) {
        return;
    }
    auto pItem = std::make_shared<ItemOne>(item::NetworkClient::toItemOne(first.item));
    const std::uint32_t masterID = pItem->src ? pItem->src->id.getValue() : 0;
    // emplace keeps an entry that is already there. If two taps sent requests before the first
    // answer came, the second answer opens the copy stored by the first.
    const auto inserted = m_fetchedItems.emplace(masterID, pItem);
    openEquipmentDetailWindow(inserted.first->second, EquipmentDetailCalculator::kGrow);
}

// Both kinds of item end up here; the calculator tells them apart, kPassiveSkillEnhancement for an
// owned item and kGrow for a fetched one.
void GachaResultWindow::openEquipmentDetailWindow(const std::shared_ptr<ItemOne>& pItem,
                                                  EquipmentDetailCalculator calculator)
{
    if (!pItem) {
        return;
    }
    EquipmentDetailRequest request;
    request.item = gacha::summaryOf(*pItem);
    request.calculator = calculator;
    request.viewMode = 1;
    request.sex = EquipmentIconInfo::kSexMyself;
    request.buttonViewFlags = 0;
    FeaturePorts::get<EquipmentViewPort>().openDetailWindow(request);
}

void GachaResultWindow::onSelectButtonClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

void GachaResultWindow::onSelectButtonBlackCurtain(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

// Only asks the manager to close the window; m_onClose is left for onExit, so it also runs when
// the window leaves the stage by another route.
void GachaResultWindow::close()
{
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void GachaResultWindow::onExit()
{
    gui::Window::onExit();
    if (m_onClose) {
        // Moved to a local and cleared before the call, so the callback runs once even if it
        // causes another exit.
        const CloseCallback onClose = std::move(m_onClose);
        m_onClose = nullptr;
        onClose();
    }
    // Done on each exit, with or without a close callback, and after that callback has returned.
    item::ItemImaginaryRequester::clear();
}

} // namespace jqv
