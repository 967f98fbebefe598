/*
 * Builds and drives the pop-up of a single gift. createOrOpen either redraws the window that is
 * already open or queues a new one, and both ways end in show, which copies the gift, fills the
 * texts, rebuilds the picture and plays the opening. The date label's own text and the message's
 * margin are read from the layout during init, because later draws start from these stored values.
 * Closing takes two steps: the closing motion runs first, and its callback then hands the window
 * to the window manager.
 */
#include "gift/GiftDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gift/GiftItemIcon.h"
#include "gift/GiftLocalTime.h"
#include "gift/GiftPopUpMotion.h"
#include "gift/GiftRecord.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"
#include "sprite/Sprite.h"

#include "engine/base/WeakRef.h"

namespace jqv {

namespace {
constexpr int kItemGroupAnchor = 4;
}

GiftDetailWindow* GiftDetailWindow::create(const CreateParam& param)
{
    auto* pWindow = new GiftDetailWindow();
    return engine::finishCreate(pWindow, pWindow->initWithParam(param));
}

void GiftDetailWindow::createOrOpen(const CreateParam& param)
{
    if (const std::shared_ptr<GiftDetailWindow> pOpen =
            gui::WindowManager::searchWindow<GiftDetailWindow>()) {
        // Only the gift is taken over here; the open window keeps the rectangle it was created
        // with.
        pOpen->show(param.giftInfo);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<GiftDetailWindow>(nullptr, param);
}

bool GiftDetailWindow::initWithParam(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.rect)) {
        return false;
    }
    // The attributes left by the base init are kept apart from the opaque one, so the three flags
    // are added to them and do not replace them.
    std::uint32_t bits = getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque);
    bits |= static_cast<std::uint32_t>(gui::kWindowAttribute_MenuContent) |
            static_cast<std::uint32_t>(gui::kWindowAttribute_FeaturePage) |
            static_cast<std::uint32_t>(gui::kWindowAttribute_ShowFrontHud);
    setAttributes(bits);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pRoot) {
        log::push(log::Gift, log::Error, "Failed to load [gift Object] file. %s", kLayoutPath);
        return false;
    }
    m_pIconFrame = m_pRoot->findChildComponentByName<gui::Component>("IconFrame");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pInfoMsg = m_pRoot->findChildComponentByName<gui::Label>("infoMsg");
    m_pInfoTitle = m_pRoot->findChildComponentByName<gui::Label>("infoTitle");
    m_pInfoLimitDate = m_pRoot->findChildComponentByName<gui::Label>("infoLimitDate");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("infoBtnClose");
    m_pPoroValue = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmlabelporoValue");
    // The seven parts are checked together because the draw, event and close methods use them
    // without a check of their own.
    if (!m_pIconFrame || !m_pGroupBase || !m_pInfoMsg || !m_pInfoTitle || !m_pInfoLimitDate || !m_pBtnClose ||
        !m_pPoroValue) {
        log::push(log::Gift, log::Error, "Failed to initComponent [gift Object] file. %s", kLayoutPath);
        return false;
    }
    // Must be read before the first show, which overwrites the label with prefix and date. Read
    // later, the prefix would already hold a date, and the next gift would show two.
    m_limitDatePrefix = m_pInfoLimitDate->getText();
    m_messageRightMargin = m_pInfoMsg->getAnchorRect().right;
    m_pGroupBase->setVisible(false);
    m_pRoot->setVisible(true);
    addChildComponent(m_pRoot);
    show(param.giftInfo);
    return true;
}

void GiftDetailWindow::show(const GmClProto::t_GiftInfo& giftInfo)
{
    // The window keeps its own copy, so the gift outlives the caller's param. getGiftInfo and both
    // draw methods dereference it and rely on this step having run.
    m_pGiftInfo = std::make_shared<GmClProto::t_GiftInfo>(giftInfo);
    drawTexts();
    drawIcon();
    gift::popup::playOpen(*m_pGroupBase);
}

void GiftDetailWindow::drawTexts()
{
    m_pInfoMsg->setText(m_pGiftInfo->strMessage.c_str());
    m_pInfoTitle->setText(m_pGiftInfo->strTitle.c_str());
    // A time that cannot be formatted gives an empty string, so the label then shows the prefix
    // alone.
    m_pInfoLimitDate->setText(m_limitDatePrefix +
                              gift::formatLocalTime(m_pGiftInfo->iExpireReceiveTime, "%Y/%m/%d %H:%M"));
}

void GiftDetailWindow::drawIcon()
{
    // Sprites enter the frame through addChild and icons through addChildComponent, so both kinds
    // of children are emptied before the new gift is drawn.
    m_pIconFrame->removeAllChildComponents();
    m_pIconFrame->removeAllChildren();
    m_pPoroValue->setVisible(false);
    // Undoes the narrowing left by a previous gift's category picture; the money, gem and
    // sixth-sense branches return without touching the margin again.
    gui::Rect anchorRect = m_pInfoMsg->getAnchorRect();
    anchorRect.right = m_messageRightMargin;
    m_pInfoMsg->setAnchorRect(anchorRect);
    const GmClProto::t_GiftInfo& gift = *m_pGiftInfo;
    // Money and gems are tested first, so a gift that also carries an item shows only the gift
    // picture. The number stands for money alone: a gem gift leaves it hidden.
    if (gift.iMoney > 0 || gift.iGem > 0) {
        if (gift.iMoney > 0) {
            m_pPoroValue->setNumber(gift.iMoney, true);
            m_pPoroValue->setVisible(true);
        }
        if (Sprite* pSprite =
                Sprite::create(GiftItemIcon::giftIconPath(gift.giftIconID), this,
                               static_cast<Sprite::LoadCallback>(&GiftDetailWindow::onLoadGiftIcon))) {
            pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            pSprite->setPosition(0.0f, 0.0f);
            m_pIconFrame->addChild(pSprite);
        }
        return;
    }
    if (gift.item.iCategory == GiftRecord::kSixthSenseCategory) {
        if (gui::Component* pIcon = GiftItemIcon::createSixthSenseIcon(gift.item)) {
            m_pIconFrame->addChildComponent(pIcon);
        }
        return;
    }
    if (gui::Component* pIcon = GiftItemIcon::createEquipmentIcon(gift.item)) {
        auto* pGroup = gui::Group::create();
        pGroup->setAnchor(kItemGroupAnchor);
        pGroup->addChildComponent(pIcon);
        // The icon is only looked at here, so its touch part is switched off; the sell window
        // switches the same part on for its hold.
        if (gui::Button* pButton = FeaturePorts::get<EquipmentViewPort>().getTouchButton(*pIcon)) {
            pButton->setEnabled(false);
            pButton->setTouchEnabled(false);
        }
        m_pIconFrame->addChildComponent(pGroup);
    }
    const std::string categoryPath = GiftItemIcon::categoryPicturePath(gift.item);
    if (categoryPath.empty()) {
        return;
    }
    if (Sprite* pCategory = Sprite::create(categoryPath)) {
        pCategory->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pCategory->setPosition(m_pInfoMsg->getPosition());
        m_pIconFrame->addChild(pCategory);
        // Computed from the stored margin and not from the current one, so repeated draws do not
        // add up: a margin of 200 and a picture 40 wide give 160 each time.
        anchorRect.right = m_messageRightMargin - pCategory->getContentSize().width;
        m_pInfoMsg->setAnchorRect(anchorRect);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the loader's callback type takes it by value
void GiftDetailWindow::onLoadGiftIcon(Sprite* pSprite, std::shared_ptr<Resource>)
{
    // Repeats the placement drawIcon gave the sprite, now that the loader has reported back; a
    // null sprite is passed over.
    if (pSprite) {
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pSprite->setPosition(0.0f, 0.0f);
    }
}

void GiftDetailWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GiftDetailWindow::onTapCancel, m_pBtnClose, gui::kEvent_TouchUpInside,
                                    m_pRoot);
}

void GiftDetailWindow::onExit()
{
    // Pairs with the registration in onEnter, so entering again does not leave the handler
    // registered twice.
    JQV_GUI_REMOVE_EVENT_HANDLERS(GiftDetailWindow::onTapCancel, m_pBtnClose, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void GiftDetailWindow::onTapCancel(gui::Component*, gui::EventArgs*)
{
    closeUI();
}

void GiftDetailWindow::closeUI()
{
    // The callback is bound weakly, so the running motion does not keep the window alive.
    gift::popup::playClose(*m_pGroupBase, engine::weakCallback(this, &GiftDetailWindow::onCloseWindow));
}

void GiftDetailWindow::onCloseWindow()
{
    m_pRoot->setVisible(false);
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

} // namespace jqv
