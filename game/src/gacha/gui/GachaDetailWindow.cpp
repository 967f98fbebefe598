/*
 * Shows one gacha with its price, pickup icons, banner and buttons, and carries a draw from the
 * tap to the result. A tap goes through sendDraw to the request singleton, the answer returns in
 * receiveGachaLotResult, and the production and result windows follow, after which the buttons are
 * released and the costs refreshed. m_pendingTicket names the draw still waiting, so late answers
 * can be told apart. init must succeed first, since later methods use the parts it finds without
 * checking most of them. Loader, server and child window callbacks hold a reference to the window,
 * so it outlives them.
 */
#include "gacha/gui/GachaDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/NativeBrowser.h"
#include "base/platform/WebUrlRule.h"
#include "character/OwnManager.h"
#include "flash/resource/FlashResource.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaItemInfoOne.h"
#include "gacha/GachaRpcOperation.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/GachaCost.h"
#include "gacha/gui/GachaInfomationWebPageWindow.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FlashAnimation.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"
#include "hud/NotifyWindow.h"
#include "item/ItemImaginaryRequester.h"
#include "item/ItemOne.h"
#include "item/NetworkClient.h"
#include "item/port/EquipmentViewPort.h"
#include "network/NetworkManager.h"
#include "network/item/GetItems_Response.h"
#include "network/port/FeaturePorts.h"
#include "network/shop/Gacha2LotResult_Response.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "shop/ShopPage.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/WeakRef.h"

#include <sstream>

namespace jqv {
namespace {

// The same key schedules and cancels the answer timeout, so the three places that use it must
// agree.
constexpr const char* kDrawBoundKey = "GachaDetailWindow.drawBound";
// Only the leading part of the path: digitImage appends the digit and the extension.
constexpr const char* kDigitFormat = "gui/gacha/gacha_button02_number/gacha_button02_number";
constexpr const char* kInfoEffectPrefix = "gui/gacha/gacha_effect/efc_gacha_button_efc";
// An information image name must split into at least five parts, of which the fourth, at index 3,
// names the effect: a_b_c_d_e gives d.
constexpr std::size_t kInfoNameParts = 5;
constexpr std::size_t kInfoEffectPart = 3;

// Where a pickup icon stands in its group: the icon's own pivot, and the side of the group it is
// anchored to. An anchor of 0 means the icon is placed by widthShare instead.
struct Placement {
    float anchorX;
    float anchorY;
    int anchor;
    // The share of the parent's width the icon stands at, for the icons that are not anchored.
    float widthShare;
};

// Slots are filled in order, the upper row from left to right and then the lower one. Four icons
// therefore fill the upper row and the lower left corner.
constexpr Placement kSixSlots[GachaDetailWindow::kMaxPickupIcons] = {
    {0.0f, 1.0f, 5, 0.0f}, {0.5f, 1.0f, 20, 0.0f}, {1.0f, 1.0f, 6, 0.0f},
    {0.0f, 0.0f, 9, 0.0f}, {0.5f, 0.0f, 24, 0.0f}, {1.0f, 0.0f, 10, 0.0f}};
// Five icons have a table of their own so that the two in the lower row stand evenly, at one third
// and two thirds of the width, rather than in the left and middle slots.
constexpr Placement kFiveIcons[5] = {{0.0f, 1.0f, 5, 0.0f},
                                     {0.5f, 1.0f, 20, 0.0f},
                                     {1.0f, 1.0f, 6, 0.0f},
                                     {0.5f, 0.0f, 0, 1.0f / 3.0f},
                                     {0.5f, 0.0f, 0, 2.0f / 3.0f}};

std::vector<std::string> splitAtUnderscores(const std::string& text)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, '_')) {
        parts.push_back(part);
    }
    // getline reports no empty part after a final separator, so it is added here: a_b_ gives a, b
    // and an empty part. Counting parts then works the same wherever the empty one stands. An
    // empty text gives no parts at all.
    if (!text.empty() && text.back() == '_') {
        parts.emplace_back();
    }
    return parts;
}

// A part of a server's name used as one path segment: no separator, no parent step.
bool isSafeSegment(const std::string& segment)
{
    // The empty segment is refused too; a name with two underscores in a row can produce one, and
    // the path would then name no effect.
    return !segment.empty() && segment != "." && segment != ".." &&
           segment.find_first_of("/\\") == std::string::npos;
}

gui::Image* digitImage(unsigned digit, int anchor)
{
    // The digit must be 0 to 9, one image for each: 7 ends the path in gacha_button02_number7.png.
    // The result is null when the image cannot be created, and callers skip that digit.
    gui::Image* pImage = gui::Image::create(std::string(kDigitFormat) + std::to_string(digit) + ".png");
    if (pImage != nullptr) {
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pImage->setAnchor(anchor);
        pImage->setPosition(0.0f, 0.0f);
    }
    return pImage;
}

// Visibility and use are set separately, and the touch state always follows the enabled state. A
// null button is skipped.
void showButton(gui::Button* pButton, bool visible, bool enabled)
{
    if (pButton == nullptr) {
        return;
    }
    pButton->setVisible(visible);
    pButton->setEnabled(enabled);
    pButton->setTouchEnabled(enabled);
}

} // namespace

GachaDetailWindow* GachaDetailWindow::create(std::shared_ptr<GachaInfoOne> pGacha, CloseCallback onClose)
{
    auto* pWindow = new GachaDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(std::move(pGacha), std::move(onClose)));
}

GachaDetailWindow::~GachaDetailWindow() = default;

bool GachaDetailWindow::init(std::shared_ptr<GachaInfoOne> pGacha, CloseCallback onClose)
{
    // The gacha is tested before anything else, since the layout choice and nearly every later
    // step read it.
    if (!pGacha || !gui::Window::init()) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    // Must be set before findParts, which asks the gacha for its kind to know which buttons the
    // layout has to contain.
    m_pGacha = std::move(pGacha);
    const char* pLayoutFile = m_pGacha->isPaymentGacha() ? kPaymentLayoutFile : kMoneyLayoutFile;
    // The factory is created on first use, so this window does not depend on another screen having
    // done it.
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutFile);
    if (m_pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [gacha detail window] file. %s", pLayoutFile);
        return false;
    }
    // Everything below uses the found parts without null checks, so a layout that lacks one of
    // them fails the whole window here.
    if (!findParts(pLayoutFile)) {
        return false;
    }
    m_pGroupPickupIcon->setAutoSize(false);
    m_pGroupPickupIcon->setupAlign();
    m_pGroupPickupIcon->setAlign(gui::Group::kAlignFloating);
    m_pLabelExplain->setText(m_pGacha->getGachaDetailExplaintText());
    // An end time of 0 means there is no period to show, so the period image is hidden and its
    // label left unset.
    if (m_pGacha->getSaleEndTime() != 0) {
        m_pImageSalesPeriod->setVisible(true);
        m_pLabelSalesPeriod->setText(gacha::getSalesPeriodString(m_pGacha->getSaleEndTime()));
    } else {
        m_pImageSalesPeriod->setVisible(false);
    }
    createPickupIcons();
    // A payment gacha offers the purchase of points and perhaps an information button; the other
    // kind offers the multiple draw. Handlers are attached only to buttons that findParts has
    // looked up for this kind.
    if (m_pGacha->isPaymentGacha()) {
        JQV_GUI_ADD_EVENT_HANDLERS(GachaDetailWindow::onSelectBuyMagicStone, m_pButtonBuy,
                                   gui::kEvent_TouchUpInside);
        if (m_pGacha->isExistGachaInfo()) {
            setLayoutForGachaInfomation();
        }
    } else {
        JQV_GUI_ADD_EVENT_HANDLERS(GachaDetailWindow::onSelectGachaDrawMulti, m_pButtonDrawMulti,
                                   gui::kEvent_TouchUpInside);
    }
    updateCostView();
    layoutWindow();
    JQV_GUI_ADD_EVENT_HANDLERS(GachaDetailWindow::onSelectButtonBack, m_pButtonBack,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GachaDetailWindow::onSelectGachaDraw, m_pButtonDraw,
                               gui::kEvent_TouchUpInside);

    const std::string banner = gacha::getBannerImagePath(m_pGacha->getGachaImageName());
    if (!banner.empty()) {
        // The load can finish after the window was closed, so the callback keeps the window alive
        // until then. A refused banner name gives an empty path and simply leaves the window
        // without a banner.
        engine::RefPtr<GachaDetailWindow> pKept(this);
        ResourceManager::load<TextureResource>(banner, [pKept](const std::shared_ptr<Resource>& pLoaded) {
            pKept->onLoadCompleteBannerImage(pLoaded);
        });
    }
    // Stored last, when nothing can fail any more, so a window whose init failed never reports a
    // close.
    m_onClose = std::move(onClose);
    return true;
}

// Looks the parts up by name and type in the loaded layout and returns false as soon as a required
// one is missing. The first group is common to both layouts; the rest depends on the gacha's kind.
bool GachaDetailWindow::findParts(const char* pLayoutFile)
{
    gui::Component& layout = *m_pLayout;
    m_pButtonBack = layout.findChildComponentByName<gui::Button>("buttonBack");
    m_pButtonDraw = layout.findChildComponentByName<gui::Button>("buttonDraw");
    m_pLabelHaveCost = layout.findChildComponentByName<gui::LabelTTF>("labelHaveCost");
    m_pLabelCost = layout.findChildComponentByName<gui::LabelTTF>("labelCost");
    m_pLabelExplain = layout.findChildComponentByName<gui::LabelTTF>("labelExplainText");
    m_pGroupPickupIcon = layout.findChildComponentByName<gui::Group>("groupPickupIcon");
    m_pGroupDetail = layout.findChildComponentByName<gui::Group>("groupDetail");
    m_pGroupNodeBase = layout.findChildComponentByName<gui::Group>("groupNodeBase");
    m_pImageTitle = layout.findChildComponentByName<gui::Image>("imageTitle");
    m_pImageSalesPeriod = layout.findChildComponentByName<gui::Image>("imageSalesPeriod");
    m_pLabelSalesPeriod = layout.findChildComponentByName<gui::LabelTTF>("labelSalesPeriod");
    m_pGroupBanner = layout.findChildComponentByName<gui::Group>("groupBanner");
    if (!m_pButtonBack || !m_pButtonDraw || !m_pLabelHaveCost || !m_pLabelCost || !m_pLabelExplain ||
        !m_pGroupPickupIcon || !m_pGroupDetail || !m_pGroupNodeBase || !m_pImageTitle ||
        !m_pImageSalesPeriod || !m_pLabelSalesPeriod || !m_pGroupBanner) {
        return false;
    }
    // Only the buttons of the gacha's own kind are looked up. Code shared by both kinds, such as
    // setButtonEnable, must therefore accept null for the others.
    if (m_pGacha->isPaymentGacha()) {
        m_pButtonBuy = layout.findChildComponentByName<gui::Button>("buttonBuyMagicStone");
        if (m_pButtonBuy == nullptr) {
            log::push(log::Gacha, log::Error, "[GachaDetailWindow][init] can't find %s from %s",
                      "buttonBuyMagicStone", pLayoutFile);
            return false;
        }
        return true;
    }
    m_pButtonDrawMulti = layout.findChildComponentByName<gui::Button>("buttonDrawMulti");
    m_pGroupMultiDrawCount = layout.findChildComponentByName<gui::Group>("groupMultiDrawCount");
    return m_pButtonDrawMulti != nullptr && m_pGroupMultiDrawCount != nullptr;
}

void GachaDetailWindow::createPickupIcons()
{
    const std::vector<GachaItemInfoOne>& pickups = m_pGacha->getPickupItemArray();
    // Pickups beyond the number of slots get no icon. The capped count also selects the placement
    // table.
    const std::size_t count = std::min(pickups.size(), kMaxPickupIcons);
    const int sex = OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getSex()
                                                : EquipmentIconInfo::kSexMyself;
    EquipmentViewPort& view = FeaturePorts::get<EquipmentViewPort>();
    for (std::size_t at = 0; at < count; ++at) {
        gui::Component* pIcon = view.createIcon();
        // A failed icon leaves its slot empty. The following ones keep their places, because
        // placement goes by the pickup's index and not by the number of icons made.
        if (pIcon == nullptr) {
            continue;
        }
        // The icon must have its parent before it is placed, since the unanchored slots are
        // computed from the parent's width.
        m_pGroupPickupIcon->addChildComponent(pIcon);
        const GachaItemInfoOne& pickup = pickups[at];
        view.setupIcon(*pIcon, EquipmentIconInfo(sex, pickup.getIconID(),
                                                 static_cast<item::category::ID>(pickup.getCategoryId()),
                                                 pickup.getElement(), pickup.getRarity(),
                                                 static_cast<int>(pickup.getLevel()),
                                                 static_cast<int>(pickup.getLevelCap()), 0, 0, {}, {}));
        view.setLocked(*pIcon, false);
        m_pickupIcons.emplace_back(pIcon);
        setPlacementPickupIcon(static_cast<unsigned>(count), static_cast<unsigned>(at), pIcon);
        // The tap carries the index into the pickup array rather than into m_pickupIcons, which is
        // shorter when an icon was skipped. onSelectPickupItemIcon looks the pickup up by it.
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GachaDetailWindow::onSelectPickupItemIcon,
                                        view.getTouchButton(*pIcon), gui::kEvent_TouchUpInside,
                                        CCCapsule<unsigned>::create(static_cast<unsigned>(at)));
    }
}

void GachaDetailWindow::layoutWindow()
{
    m_pLayout->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pLayout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChildComponent(m_pLayout, 1);
    const engine::Rect rect = gacha::targetRect();
    // The pivot is the middle of the window's top edge, so the scale set below shrinks or grows it
    // away from that edge, which is positioned from the upper end of the target rectangle.
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setAnchor(static_cast<int>(gui::Anchor::kBottom) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorRect(gui::Rect(0.0f, rect.getMaxY(), 0.0f, 0.0f));
    // The window takes the layout's size, so the scale computed from that size against the target
    // rectangle fits both alike.
    setContentSize(m_pLayout->getContentSize());
    setScale(gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, m_pLayout->getContentSize(), rect.size));
}

std::int32_t GachaDetailWindow::getGachaID() const
{
    // sendDraw refuses kNoGachaID, so a window without a gacha cannot send a request.
    return m_pGacha ? m_pGacha->getGachaID() : kNoGachaID;
}

void GachaDetailWindow::setPlacementPickupIcon(unsigned count, unsigned index,
                                               gui::Component* pComponent) const
{
    if (pComponent == nullptr) {
        return;
    }
    pComponent->setPosition(0.0f, 0.0f);
    const unsigned shown = std::min<unsigned>(count, kMaxPickupIcons);
    if (shown == 0) {
        return;
    }
    // Both values are brought into range before the table access: a count of 8 is treated as 6,
    // and index 7 of 3 icons becomes 2. A count of 0 has returned above, so the subtraction cannot
    // wrap.
    index = std::min(index, shown - 1);
    const Placement& placement = shown == 5 ? kFiveIcons[index] : kSixSlots[index];
    pComponent->setAnchorPoint(engine::Vec2(placement.anchorX, placement.anchorY));
    pComponent->setAnchor(placement.anchor);
    // In a parent 300 wide the fourth and fifth of five icons stand at 100 and 200. Without a
    // parent there is no width to share, and the icon stays at the origin.
    if (placement.anchor == 0 && pComponent->getParent() != nullptr) {
        pComponent->setPosition(pComponent->getParent()->getContentSize().width * placement.widthShare, 0.0f);
    }
}

// Prepares the information button in three steps: its handler, its images, and the load of its
// effect. This method does not make the button visible; onInfoButtonEffectResourceLoaded does so
// once the effect and the description image are there.
void GachaDetailWindow::setLayoutForGachaInfomation()
{
    static constexpr const char* kWhere = "[GachaDetailWindow][setLayoutForGachaInfomation]";
    m_pButtonInfo = m_pLayout->findChildComponentByName<gui::Button>("buttonGachaInfo");
    if (m_pButtonInfo == nullptr) {
        log::push(log::Gacha, log::Error, "%s can't find %s from %s", kWhere, "buttonGachaInfo",
                  kPaymentLayoutFile);
        return;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(GachaDetailWindow::onSelectGachaInfo, m_pButtonInfo,
                               gui::kEvent_TouchUpInside);
    const std::string& name = m_pGacha->getInformationBtnImage();
    // The check is made on the joined path, so a name that would lead out of the resource tree is
    // refused and the button keeps the look the layout gave it.
    const std::string path = gacha::acceptServerPath("gui/gacha/" + name + ".png", name);
    gui::Image* pNormal = path.empty() ? nullptr : gui::Image::create(path);
    if (pNormal != nullptr) {
        pNormal->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        m_pButtonInfo->setNormalComponent(pNormal);
        // The highlighted state needs a component of its own, because it is scaled and the normal
        // one is not.
        if (gui::Image* pSelected = gui::Image::create(path)) {
            pSelected->setScale(gui::GetDefaultSelectedScale());
            pSelected->setAnchor(static_cast<int>(gui::Anchor::kCenter));
            m_pButtonInfo->setHighlightedComponent(pSelected);
        }
    }
    const std::vector<std::string> parts = splitAtUnderscores(name);
    // Without enough parts there is no effect name to read, so no load is started: a_b_c has three
    // and is refused, a_b_c_d_e is accepted.
    if (parts.size() < kInfoNameParts) {
        log::push(log::Gacha, log::Error, "%s gachaBtnImage not the right format.", kWhere);
        return;
    }
    const std::string& effect = parts[kInfoEffectPart];
    // A relative path may contain separators, so the part is first held to a single segment and
    // the full path checked afterwards. The part d gives the prefix followed by d.qxan.
    const std::string effectPath =
        isSafeSegment(effect) ? gacha::acceptServerPath(kInfoEffectPrefix + effect + ".qxan", name) : "";
    if (effectPath.empty()) {
        log::push(log::Gacha, log::Error, "%s refused effect name: %s", kWhere, name.c_str());
        return;
    }
    // As with the banner, the load may outlast the window's time on screen, and the reference
    // keeps the callback's target valid.
    engine::RefPtr<GachaDetailWindow> pKept(this);
    ResourceManager::load<FlashResource>(effectPath, [pKept](const std::shared_ptr<Resource>& pLoaded) {
        pKept->onInfoButtonEffectResourceLoaded(pLoaded);
    });
}

// Gathers the groups, the animation and the description image before it attaches any of them. A
// failure on the way therefore leaves the groups empty and the button as it was, instead of
// showing half of the information area.
void GachaDetailWindow::onInfoButtonEffectResourceLoaded(const std::shared_ptr<Resource>& pResource)
{
    static constexpr const char* kWhere = "[GachaDetailWindow][onInfoButtonEffectResourceLoaded]";
    auto* pFlashGroup = m_pLayout->findChildComponentByName<gui::Group>("infoDescriptionFlash");
    auto* pDescriptionGroup = m_pLayout->findChildComponentByName<gui::Group>("infoDescriptionGroup");
    if (pFlashGroup == nullptr) {
        log::push(log::Gacha, log::Error, "%s can't find %s from %s", kWhere, "infoDescriptionFlash",
                  kPaymentLayoutFile);
        return;
    }
    const auto pFlash = std::dynamic_pointer_cast<FlashResource>(pResource);
    // A failed load and a resource of another type both end as a null animation, and the method
    // returns without a log line.
    gui::FlashAnimation* pAnimation = pFlash ? gui::FlashAnimation::create(pFlash) : nullptr;
    if (pAnimation == nullptr) {
        return;
    }
    const std::string& name = m_pGacha->getInfoDescriptionImage();
    const std::string path = gacha::acceptServerPath("gui/gacha/" + name + ".png", name);
    gui::Image* pDescription = path.empty() ? nullptr : gui::Image::create(path);
    if (pDescription == nullptr || pDescriptionGroup == nullptr) {
        log::push(log::Gacha, log::Error, "%s can't create pDescriptionImage from file %s", kWhere,
                  path.c_str());
        return;
    }
    pDescriptionGroup->addChildComponent(pDescription);
    pDescriptionGroup->setVisible(true);
    pFlashGroup->addChildComponent(pAnimation);
    pFlashGroup->setVisible(true);
    // The button is shown last, together with the finished effect and description.
    if (m_pButtonInfo != nullptr) {
        m_pButtonInfo->setVisible(true);
    }
}

void GachaDetailWindow::onLoadCompleteBannerImage(const std::shared_ptr<Resource>& pResource)
{
    if (m_pGroupBanner == nullptr || !pResource) {
        return;
    }
    // The image is created from the path of the resource that has just been loaded, not from the
    // name the server sent.
    gui::Image* pImage = gui::Image::create(pResource->getPath());
    if (pImage == nullptr) {
        return;
    }
    pImage->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    pImage->setAnchor(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    m_pGroupBanner->addChildComponent(pImage);
    // Fades in the whole group, which initAnimation makes transparent.
    startAnimationBanner();
}

void GachaDetailWindow::updateCostView()
{
    if (m_pGacha->isPaymentGacha()) {
        updatePaymentGachaView();
    } else {
        updatePoroGachaView();
    }
}

void GachaDetailWindow::updatePaymentGachaView()
{
    const std::int64_t owned = gacha::ownedPaymentPoints();
    const std::int64_t price = m_pGacha->getUsePoint();
    m_pLabelHaveCost->setText(std::to_string(owned));
    m_pLabelCost->setText(std::to_string(price));
    // Having exactly the price is enough. At a price of 300, 250 points show the buy button and
    // 300 the draw button; one of the two is shown, never both.
    const bool affordable = price <= owned;
    showButton(m_pButtonDraw, affordable, affordable);
    showButton(m_pButtonBuy, !affordable, !affordable);
}

void GachaDetailWindow::updatePoroGachaView()
{
    const std::int64_t money = gacha::ownedMoney();
    const std::int64_t price = m_pGacha->getUsePoint();
    m_pLabelHaveCost->setText(std::to_string(money));
    m_pLabelCost->setText(std::to_string(price));
    // The count decides the layout of the buttons: with 2500 money, a price of 300 and a maximum
    // of 10 it is 8, so both buttons appear and the multiple one shows 8. At 1 only the single
    // draw is offered, and below 1 it stays visible but disabled.
    const std::int64_t count = gacha::affordableDraws(money, price, m_pGacha->getMaxLotCount());
    if (count < 1) {
        // With the multiple button hidden, the single one moves to the middle. Each branch sets
        // the anchor anew, since an earlier refresh may have left it at the side.
        m_pButtonDraw->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        m_pButtonDraw->setEnabled(false);
        m_pButtonDraw->setTouchEnabled(false);
        m_pButtonDrawMulti->setVisible(false);
    } else if (count == 1) {
        m_pButtonDrawMulti->setVisible(false);
        m_pButtonDraw->setEnabled(true);
        m_pButtonDraw->setTouchEnabled(true);
        m_pButtonDraw->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    } else {
        m_pButtonDraw->setEnabled(true);
        m_pButtonDraw->setTouchEnabled(true);
        // The single button moves to the left to make room for the multiple one.
        m_pButtonDraw->setAnchor(static_cast<int>(gui::Anchor::kLeft) |
                                 static_cast<int>(gui::Anchor::kVerticalCenter));
        showButton(m_pButtonDrawMulti, true, true);
        setDrawMultiCountView(static_cast<unsigned>(count));
    }
    // onSelectGachaDrawMulti sends this number, so the request asks for the count computed at the
    // last refresh. The clamp comes before the conversion, since a negative count would turn into
    // a huge unsigned one.
    m_multiDrawCount = static_cast<unsigned>(std::max<std::int64_t>(count, 0));
}

void GachaDetailWindow::setDrawMultiCountView(unsigned count)
{
    if (m_pGroupMultiDrawCount == nullptr) {
        return;
    }
    // Runs at each refresh that allows several draws, so the digits of the previous count must go
    // first or the new ones would lie over them.
    m_pGroupMultiDrawCount->removeAllChildComponents();
    if (count < 10) {
        if (gui::Image* pDigit = digitImage(count, static_cast<int>(gui::Anchor::kCenter))) {
            m_pGroupMultiDrawCount->addChildComponent(pDigit);
        }
    } else if (count < 100) {
        // Two digits are put at opposite sides of the group: 37 gives 37 / 10 = 3 on the left and
        // 37 % 10 = 7 on the right. A single digit stands in the middle.
        const int left =
            static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kVerticalCenter);
        const int right =
            static_cast<int>(gui::Anchor::kRight) | static_cast<int>(gui::Anchor::kVerticalCenter);
        if (gui::Image* pTens = digitImage(count / 10, left)) {
            m_pGroupMultiDrawCount->addChildComponent(pTens);
        }
        if (gui::Image* pUnits = digitImage(count % 10, right)) {
            m_pGroupMultiDrawCount->addChildComponent(pUnits);
        }
    }
}

// Locks or releases all buttons at once while a draw runs. Releasing ignores whether the player
// can pay, so a cost refresh has to follow it, as onCloseGachaResultWindow does.
void GachaDetailWindow::setButtonEnable(bool enable)
{
    for (gui::Button* pButton :
         {m_pButtonDraw, m_pButtonDrawMulti, m_pButtonBack, m_pButtonBuy, m_pButtonInfo}) {
        // A button of the other gacha kind, or an information button that was not set up, is null
        // here.
        if (pButton != nullptr) {
            pButton->setEnabled(enable);
            pButton->setTouchEnabled(enable);
        }
    }
    if (m_pGroupMultiDrawCount != nullptr) {
        // The digits are plain images that have no disabled look of their own, so the group is
        // darkened along with the button.
        const std::uint8_t shade = enable ? 255 : 130;
        m_pGroupMultiDrawCount->setColor(shade, shade, shade);
    }
}

void GachaDetailWindow::onSelectGachaDraw(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const bool sent =
        requestDrawGacha(getGachaID(), 1, queldaWrapper::GetOpenID(),
                         GmClProto::e_VarnisaClientType::QLD_CT_ANDROID, queldaWrapper::GetAccessToken());
    // A draw that was not sent needs no handling: sendDraw locks the buttons only after a
    // successful send, so the player can tap again.
    static_cast<void>(sent);
}

void GachaDetailWindow::onSelectGachaDrawMulti(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Takes the count stored by updatePoroGachaView rather than computing it again at the tap.
    const bool sent =
        requestDrawGacha(getGachaID(), m_multiDrawCount, queldaWrapper::GetOpenID(),
                         GmClProto::e_VarnisaClientType::QLD_CT_ANDROID, queldaWrapper::GetAccessToken());
    static_cast<void>(sent);
}

bool GachaDetailWindow::requestDrawGacha(int gachaID, unsigned count, const std::string& openID,
                                         const GmClProto::e_VarnisaClientType& clientType,
                                         const std::string& accessToken)
{
    // The sender is called inside sendDraw before it returns, which is why it may capture the
    // arguments by reference. Both overloads share the ticket, timeout and button handling this
    // way and differ only in the request they send.
    return sendDraw(gachaID, [&](std::function<void(Gacha2LotResult_Response*)> callback) {
        log::push(log::Gacha, log::Debug, "cnt request gacha");
        return GachaRpcOperation::getInstance()->requestDraw(gachaID, static_cast<int>(count), openID,
                                                             clientType, accessToken, std::move(callback));
    });
}

bool GachaDetailWindow::requestDrawGacha(int gachaID, unsigned count)
{
    // The same path for the shorter request, which carries no account values.
    return sendDraw(gachaID, [&](std::function<void(Gacha2LotResult_Response*)> callback) {
        return GachaRpcOperation::getInstance()->requestDraw(gachaID, static_cast<int>(count),
                                                             std::move(callback));
    });
}

// Sends one draw and arms everything its answer needs. Returns false when nothing was sent, and in
// that case the buttons, the pending ticket and the timer are unchanged.
bool GachaDetailWindow::sendDraw(int gachaID, const DrawSender& send)
{
    if (!m_pGacha || gachaID == kNoGachaID || NetworkManager::getGmCl() == nullptr ||
        GachaRpcOperation::getInstance() == nullptr) {
        return false;
    }
    // One draw at a time: m_pendingTicket has room for a single number, and a second request would
    // make the first answer look outdated.
    if (isRequestPending()) {
        log::push(log::Gacha, log::Debug, "[GachaDetailWindow] a draw is in flight: tap ignored");
        return false;
    }
    // The number is taken before the send because the callback carries it. A failed send uses it
    // up without harm, since later draws only need a different one.
    const std::uint32_t ticket = ++m_lastTicket;
    engine::RefPtr<GachaDetailWindow> pKept(this);
    if (!send([pKept, ticket](Gacha2LotResult_Response* pResult) {
            pKept->receiveGachaLotResult(pResult, ticket);
        })) {
        return false;
    }
    // Set only after the send succeeded, so a failed one leaves nothing to wait for.
    m_pendingTicket = ticket;
    setButtonEnable(false);
    // The timer releases the buttons if no answer arrives. It holds a plain pointer to the window,
    // which is why onExit has to cancel it.
    scheduleOnce([this](float) { onDrawAnswerBound(); }, kDrawAnswerBoundSeconds, kDrawBoundKey);
    return true;
}

// Gives up waiting for an answer: the draw stops being the pending one and the window becomes
// usable again, as after a closed result.
void GachaDetailWindow::onDrawAnswerBound()
{
    if (!isRequestPending()) {
        return;
    }
    log::push(log::Gacha, log::Warning, "[GachaDetailWindow] no draw answer after %.0f s: draw %u dropped",
              static_cast<double>(kDrawAnswerBoundSeconds), m_pendingTicket);
    // Clearing the ticket makes an answer that still arrives fail the comparison in
    // receiveGachaLotResult, so it cannot open a production over whatever the player is doing by
    // then.
    m_pendingTicket = 0;
    onCloseGachaResultWindow();
}

void GachaDetailWindow::receiveGachaLotResult(Gacha2LotResult_Response* pResult, std::uint32_t ticket)
{
    // An answer for a window that has left the screen is dropped. A null answer leaves the ticket
    // and the timer in place, so the buttons are then released by onDrawAnswerBound.
    if (!isRunning() || pResult == nullptr) {
        return;
    }
    // If draw 4 timed out and the player has started draw 5, the late answer carries 4 while 5 is
    // pending, and it is ignored without touching the timer of draw 5.
    if (ticket != m_pendingTicket) {
        log::push(log::Gacha, log::Warning,
                  "[GachaDetailWindow] answer of draw %u ignored: not the pending one", ticket);
        return;
    }
    // The answer has come, so the timer must not fire during the production and release the
    // buttons.
    unschedule(kDrawBoundKey);
    m_pResult.reset();
    m_pendingTicket = 0;
    // Any result other than the failure value goes on to the production, with the buttons still
    // locked. A failure shows the server's message and releases them at once.
    if (pResult->result_code.value != GmClProto::e_GmClGachaLotResult::E_GMCL_GACHA_LOT_RESULT_FAILURE) {
        // Kept in a member because the production and the result window read the answer after this
        // callback has returned.
        m_pResult = pResult;
        startProduction();
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(pResult->error_msg, parameter, nullptr);
    onCloseGachaResultWindow();
}

void GachaDetailWindow::startProduction()
{
    // The production window is given a pointer to the stored answer, so m_pResult must stay
    // unchanged until it ends. Its end leads to openResultWindow through onEndProduction.
    engine::RefPtr<GachaDetailWindow> pKept(this);
    gui::WindowManager::createWindow<GachaProductionWindow>(
        nullptr, m_pGacha, static_cast<const Gacha2LotResult_Response*>(m_pResult.get()),
        [pKept] { pKept->onEndProduction(); });
}

void GachaDetailWindow::onEndProduction()
{
    openResultWindow();
}

void GachaDetailWindow::openResultWindow()
{
    if (!m_pResult) {
        return;
    }
    engine::RefPtr<GachaDetailWindow> pKept(this);
    gui::WindowManager::createWindow<GachaResultWindow>(nullptr, m_pResult.get(),
                                                        [pKept] { pKept->onCloseGachaResultWindow(); });
}

void GachaDetailWindow::onCloseGachaResultWindow()
{
    // The order matters: enabling comes first and is unconditional, then the cost view disables or
    // hides what the player can no longer pay for after the draw. The other way round, an
    // unaffordable draw would end up enabled.
    setButtonEnable(true);
    updateCostView();
}

void GachaDetailWindow::onSelectBuyMagicStone(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::createWindow<ShopPage>(nullptr, gacha::targetRect(),
                                               static_cast<int>(ShopPage::kCallShopPageFrom_OtherScreen));
}

void GachaDetailWindow::onSelectGachaInfo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const std::string& url = m_pGacha->getInformationURL();
    // The address comes with the gacha's data, so it is checked before either way of opening it,
    // the device's browser or the window inside the game.
    if (!nativebrowser::IsOpenableWebUrl(url)) {
        log::push(log::Gacha, log::Error, "[GachaDetailWindow] information URL refused: %s", url.c_str());
        return;
    }
    if (m_pGacha->getOpenInfoByBrowser()) {
        nativebrowser::Open(url);
    } else {
        GachaInfomationWebPageWindow::createOrOpen(url);
    }
}

void GachaDetailWindow::onUpdatePaymentPoint(engine::Ref* pData)
{
    // During a pending draw the update is skipped, since refreshing the view would enable a button
    // that sendDraw has locked. The new amount is not lost: the view is read afresh when the draw
    // is over.
    if (isRequestPending() || dynamic_cast<CCCapsule<unsigned>*>(pData) == nullptr) {
        return;
    }
    updatePaymentGachaView();
}

void GachaDetailWindow::onSelectPickupItemIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<unsigned>*>(pArgs->pData) : nullptr;
    // The index was fixed when the icon was made, but updateView may have replaced the gacha
    // since, so it is checked against the present pickup list.
    if (!m_pGacha || pCapsule == nullptr || pCapsule->getValue() >= m_pGacha->getPickupItemArray().size()) {
        return;
    }
    const MultiID itemID = m_pGacha->getPickupItemArray()[pCapsule->getValue()].getItemID();
    // An item that has already been fetched opens at once. Only when none matches is the server
    // asked, and the window then opens from onRecvGetItemsResponse.
    for (const std::shared_ptr<ItemOne>& pItem : m_pGacha->getFetchedItems()) {
        if (pItem && pItem->src && pItem->src->id == itemID) {
            openEquipmentDetailWindow(pItem);
            return;
        }
    }
    engine::RefPtr<GachaDetailWindow> pKept(this);
    item::ItemImaginaryRequester::request(
        {itemID}, [pKept](GetItems_Response* pAnswer) { pKept->onRecvGetItemsResponse(pAnswer); });
}

void GachaDetailWindow::onRecvGetItemsResponse(GetItems_Response* pAnswer)
{
    if (pAnswer == nullptr || pAnswer->items.get().empty()) {
        return;
    }
    // A single ID was requested, so only the first entry is read. A result other than 0 means that
    // it holds no usable item, and the tap then has no effect.
    const auto& first = pAnswer->items.get().front();
    if (first.result.value != 0) {
        return;
    }
    // The converted item is shared between the gacha and the detail window call, so it is made
    // once and handed to both.
    auto pItem = std::make_shared<ItemOne>(item::NetworkClient::toItemOne(first.item));
    m_pGacha->applyItem(pItem);
    openEquipmentDetailWindow(pItem);
}

void GachaDetailWindow::openEquipmentDetailWindow(const std::shared_ptr<ItemOne>& pItem)
{
    if (pItem) {
        gacha::openItemDetail(*pItem);
    }
}

void GachaDetailWindow::updateView(std::shared_ptr<GachaInfoOne> pGacha)
{
    if (!m_pGacha || !pGacha || pGacha->getGachaID() != m_pGacha->getGachaID()) {
        log::push(log::System, log::Critical, "Assert failed: %s", "gacha detail update gachaInfo is null.");
    }
    if (!pGacha) {
        return;
    }
    // Only the costs are refreshed from the new data. The explanation, sales period, pickup icons
    // and banner remain as init built them.
    m_pGacha = std::move(pGacha);
    updateCostView();
}

// Puts the parts into the state the entry animation starts from: title, details and banner
// transparent, icons hidden. It has to run before startAnimation, which brings them back.
void GachaDetailWindow::initAnimation()
{
    m_pImageTitle->setOpacity(0);
    m_pGroupDetail->setOpacity(0);
    m_pGroupBanner->setOpacity(0);
    for (const engine::RefPtr<gui::Component>& pIcon : m_pickupIcons) {
        pIcon->setVisible(false);
    }
    applyToTransformFromAnchorRecursive();
}

void GachaDetailWindow::startAnimation()
{
    startAnimationTitle();
}

void GachaDetailWindow::startAnimationTitle()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
    if (engine::FiniteTimeAction* pSlide =
            pSpawner ? pSpawner->createAction(kTitleSlideSeconds, nullptr) : nullptr) {
        m_pImageTitle->runAction(pSlide);
    }
    // Called whether or not the slide could be created, so the details and the icons still appear
    // without it.
    startAnimationDetail();
}

void GachaDetailWindow::startAnimationDetail()
{
    // The icons start only when the fade has finished. The weak callback lets the window go away
    // in the meantime without being called.
    m_pGroupDetail->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kDetailFadeSeconds),
         engine::Call::create(engine::weakCallback(this, &GachaDetailWindow::startAnimationIcon))}));
}

void GachaDetailWindow::startAnimationIcon()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"1.0f", "1.6f", "1.0f"};
    for (std::size_t at = 0; at < m_pickupIcons.size(); ++at) {
        gui::Component& icon = *m_pickupIcons[at];
        icon.stopAllActions();
        // Each icon waits one step longer than the one before, so they pop up in turn: the third
        // waits the base delay plus two steps. The hide at the front keeps an icon out of sight
        // while it waits.
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::Hide::create(),
            engine::Delay::create(kIconDelaySeconds + kIconDelayStepSeconds * static_cast<float>(at)),
            engine::Show::create()};
        // Without the pop action the sequence still ends in the show step, so the icon appears
        // plainly.
        if (engine::FiniteTimeAction* pPop =
                pSpawner ? pSpawner->createAction(kIconPopUpSeconds, &arguments) : nullptr) {
            steps.push_back(pPop);
        }
        icon.runAction(engine::Sequence::create(steps));
    }
}

void GachaDetailWindow::startAnimationBanner()
{
    // An action still running on the group would change the same opacity as the new fade, so it is
    // stopped first.
    m_pGroupBanner->stopAllActions();
    m_pGroupBanner->runAction(engine::FadeIn::create(kBannerFadeSeconds));
}

void GachaDetailWindow::onEnter()
{
    gui::Window::onEnter();
    // The parts are reset on each entry, so a window that enters again plays its animation from
    // the start.
    initAnimation();
    startAnimation();
    // Only a payment gacha shows points, so only it listens for their changes. onExit removes the
    // listener, which is registered under this window.
    if (m_pGacha->isPaymentGacha() && OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.addEventListener(
            OwnManager::UpdatePaymentPoint, this,
            engine::weakCallback(this, &GachaDetailWindow::onUpdatePaymentPoint));
    }
}

// Takes back what the window has started: its timer, its listener, the windows it opened on top,
// and finally the promise to report its close.
void GachaDetailWindow::onExit()
{
    gui::Window::onExit();
    // The timer's callback uses the window through a plain pointer and must not fire once the
    // window is gone.
    unschedule(kDrawBoundKey);
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdatePaymentPoint, this);
    }
    // The production and result windows belong to this window's draw, so they do not stay open
    // without it.
    gui::WindowManager::executeCloseWindow<GachaProductionWindow>();
    gui::WindowManager::executeCloseWindow<GachaResultWindow>();
    FeaturePorts::get<EquipmentViewPort>().closeDetailWindow();
    if (m_onClose) {
        // The callback is moved out and the member cleared before the call, so it runs once even
        // if it leads back here or the window exits a second time.
        const CloseCallback onClose = std::move(m_onClose);
        m_onClose = nullptr;
        onClose();
    }
    item::ItemImaginaryRequester::clear();
}

void GachaDetailWindow::close()
{
    // Only hands the window to the manager for closing. The cleanup and the close callback run in
    // onExit, so they also happen when the window leaves the screen by another way.
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void GachaDetailWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

} // namespace jqv
