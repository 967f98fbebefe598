/*
 * Shows the chosen enchants as icons, with their price and the player's points, and passes a yes
 * or no to the opener's callback. The window is reused: `updateInfo` replaces the whole request
 * and redraws, and `openUI` shows it again. Both buttons and the back key end in `answer`, which
 * closes the pop-up before it calls back. Button handlers and the points listener are attached
 * only between `onEnter` and `onExit`.
 */
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/EnchantBits.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/QuestPopUp.h"

#include <cstdio>
#include <string>

namespace jqv {

namespace {

// Pads the number to at least two digits: 7 gives `bufficon_07_on.png`, 123 gives
// `bufficon_123_on.png`. Even the longest int fits in the buffer.
std::string onIconPath(int iconID)
{
    char path[96];
    std::snprintf(path, sizeof(path), "gui/quest/board/bufficon_%02d_on.png", iconID);
    return path;
}

// Does nothing for a component that is not a group, or for null, since the cast then yields null.
void realign(gui::Component* pComponent)
{
    if (auto* pGroup = dynamic_cast<gui::Group*>(pComponent)) {
        pGroup->setupAlign();
    }
}

} // namespace

// The work is in a template on the window type, so a derived pop-up can search for and create its
// own type with the same code.
void QuestAcceptEnchantConfirm::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    createOrOpenOf<QuestAcceptEnchantConfirm>(pParam);
}

QuestAcceptEnchantConfirm* QuestAcceptEnchantConfirm::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestAcceptEnchantConfirm();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

// Defined here, where the headers of the widget types held by the members are included.
QuestAcceptEnchantConfirm::~QuestAcceptEnchantConfirm() = default;

// If the table prices a mask at 300 and its first enchant costs 100, two free ones leave 100 and
// three leave 0. The result is not clamped, so more free ones than chosen can take it below zero;
// the display treats anything under 1 as free.
long long QuestAcceptEnchantConfirm::priceAfterFree(int enchantBits, int freeCount)
{
    const QuestSrcEnchantTable& table = QuestSrcEnchantTable::getInstance();
    long long price = table.getPrice(enchantBits);
    const std::vector<QuestSrcEnchant> chosen = table.getEnchants(enchantBits);
    if (!chosen.empty() && freeCount > 0) {
        // Widened before the multiplication, so the product is not computed in a narrower type.
        price -= static_cast<long long>(freeCount) * chosen.front().price;
    }
    return price;
}

bool QuestAcceptEnchantConfirm::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam || !MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    // Clears this one attribute bit and keeps the others that the base class set.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(getRootComponentFilePath());
    if (!m_pRoot || !fetchParts()) {
        return false;
    }
    // The parts are filled before the layout is attached and opened. This must come after
    // `fetchParts`, because the setup methods use the parts without checking them.
    updateInfo(pParam);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

// Looks up all ten parts before testing them, and a single missing one fails `init`. The rest of
// the class relies on this and never tests them again.
bool QuestAcceptEnchantConfirm::fetchParts()
{
    m_pLabelDescription = m_pRoot->findChildComponentByName<gui::Label>("labelDescription");
    m_pLabelCount = m_pRoot->findChildComponentByName<gui::Label>("labelCount");
    m_pGroupIcon = m_pRoot->findChildComponentByName<gui::Group>("groupIcon");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pBtnYes = m_pRoot->findChildComponentByName<gui::Button>("btnYes");
    m_pBtnNo = m_pRoot->findChildComponentByName<gui::Button>("btnNo");
    m_pGroupCount = m_pRoot->findChildComponentByName<gui::Group>("groupCount");
    m_pGroupPriceText = m_pRoot->findChildComponentByName<gui::Group>("groupPriceText");
    m_pGroupPriceFreeText = m_pRoot->findChildComponentByName<gui::Group>("groupPriceFreeText");
    m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
    return m_pLabelDescription && m_pLabelCount && m_pGroupIcon && m_pGroupBase && m_pBtnYes && m_pBtnNo &&
           m_pGroupCount && m_pGroupPriceText && m_pGroupPriceFreeText && m_pBackground;
}

// Runs for a new window and for a reused one, so every field of the request must be copied here;
// one left out would keep its value from the previous opening.
void QuestAcceptEnchantConfirm::updateInfo(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    m_questID = pParam->questID;
    m_callback = pParam->callback;
    m_enchantBits = pParam->enchantBits;
    m_freeEnchantCount = pParam->freeEnchantCount;
    setupBufEnchant();
    setupPaymentPoint();
}

void QuestAcceptEnchantConfirm::setupBufEnchant()
{
    // A reused window still holds the icons of its last opening, and the new ones would be added
    // after them.
    m_pGroupIcon->removeAllChildComponents();
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // Walks the enchants this quest offers and keeps those in the chosen mask, so the icons follow
    // the table's order and a chosen bit the quest does not offer gets no icon.
    for (const QuestSrcEnchant& enchant :
         QuestSrcEnchantTable::getInstance().getEnchants(pSrc->getAvailableEnchant())) {
        if ((m_enchantBits & static_cast<int>(quest::enchantBit(enchant.index))) == 0) {
            continue;
        }
        if (gui::Image* pIcon = gui::Image::create(onIconPath(enchant.iconID))) {
            pIcon->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            m_pGroupIcon->addChildComponent(pIcon);
        }
    }
    const long long price = priceAfterFree(m_enchantBits, m_freeEnchantCount);
    m_pLabelDescription->setText(std::to_string(price));
    m_pGroupPriceText->setupAlign();
    // The price is a whole number, so these two tests are exact opposites and one text shows at a
    // time: 1 shows the price, 0 or less shows the free text.
    m_pGroupPriceText->setVisible(price > 0);
    m_pGroupPriceFreeText->setVisible(price < 1);
    realign(m_pGroupPriceFreeText->getParentComponent());
}

// Also runs as the points listener, so the total stays current while the pop-up is on screen.
void QuestAcceptEnchantConfirm::setupPaymentPoint()
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    // The cast comes before the addition, so the sum of paid and free points is formed in the wide
    // type and cannot wrap in a smaller one.
    const unsigned long long points =
        static_cast<unsigned long long>(own.getPaymentPoint()) + own.getFreePaymentPoint();
    m_pLabelCount->setText(std::to_string(points));
    m_pGroupCount->setupAlign();
}

void QuestAcceptEnchantConfirm::openUI()
{
    quest::runPopUpOpen(*m_pGroupBase, m_pBackground.get(), [this] { setVisible(true); });
}

void QuestAcceptEnchantConfirm::closeUI()
{
    // The closing callback may run after this method returns; the counted reference it captures
    // keeps the window alive until then, which a bare `this` would not.
    const engine::RefPtr<QuestAcceptEnchantConfirm> pKept(this);
    quest::runPopUpClose(*m_pGroupBase, m_pBackground.get(), [pKept] {
        gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(pKept.get()));
    });
}

void QuestAcceptEnchantConfirm::answer(bool yes)
{
    // The answer may open this pop-up again with another callback.
    const std::function<void(bool)> callback = m_callback;
    // Closing comes first: if the callback reopened this same window and the close followed, the
    // new question would be closed at once.
    closeUI();
    if (callback) {
        callback(yes);
    }
}

void QuestAcceptEnchantConfirm::onTapYes(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    answer(true);
}

void QuestAcceptEnchantConfirm::onTapNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    answer(false);
}

// The back key counts as a no. It is handled here and not passed on to the base class, while other
// keys, and a null event, are.
void QuestAcceptEnchantConfirm::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        answer(false);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestAcceptEnchantConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnYes->addEventHandler(this, static_cast<EventAction>(&QuestAcceptEnchantConfirm::onTapYes),
                               gui::kEvent_TouchUpInside, nullptr);
    m_pBtnNo->addEventHandler(this, static_cast<EventAction>(&QuestAcceptEnchantConfirm::onTapNo),
                              gui::kEvent_TouchUpInside, nullptr);
    // The listener goes in onExit, before the window can go.
    FeaturePorts::get<OwnCharacterPort>().addPaymentPointListener(this, [this] { setupPaymentPoint(); });
}

// Mirrors `onEnter` in reverse, with the base class last. Removal needs the same handler and event
// that were registered, and the listener is found by `this`.
void QuestAcceptEnchantConfirm::onExit()
{
    FeaturePorts::get<OwnCharacterPort>().removePaymentPointListener(this);
    m_pBtnYes->removeEventHandler(this, static_cast<EventAction>(&QuestAcceptEnchantConfirm::onTapYes),
                                  gui::kEvent_TouchUpInside);
    m_pBtnNo->removeEventHandler(this, static_cast<EventAction>(&QuestAcceptEnchantConfirm::onTapNo),
                                 gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
