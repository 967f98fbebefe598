/*
 * Draws one reward by loading a fixed layout and filling its content group with a picture that
 * suits the reward. init and updateInfo both store the info and call buildContent, which picks one
 * of the setup methods. Equipment and sixth-sense pictures come from the RewardIconPort, and the
 * plain gift picture stands in when the port gives none. The acquired look and the shadow are set
 * separately from the content.
 */
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "character/OwnManager.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Rect.h"
#include "gui/WindowFactory.h"
#include "platform_hud/sns/port/RewardIconPort.h"

namespace jqv::sns {
namespace {

constexpr int kMoneyDigitGap = -2;
// 120 of 255 in each channel, about 47 percent grey; white is the colour for a reward not yet
// acquired.
const engine::Color3B kAcquiredColor(120, 120, 120);
const engine::Color3B kPlainColor(255, 255, 255);

int ownSex()
{
    // 0 is used while there is no own player to ask.
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getPlayerParam().getSex() : 0;
}

void centre(gui::Component& component)
{
    component.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    component.setAnchor(static_cast<int>(gui::Anchor::kCenter));
}

} // namespace

AdvertisedApplicationRewardIcon*
AdvertisedApplicationRewardIcon::create(const AdvertisedApplicationRewardIconInfo& info)
{
    auto* pIcon = new AdvertisedApplicationRewardIcon();
    return engine::finishCreate(pIcon, pIcon->init(info));
}

bool AdvertisedApplicationRewardIcon::init(const AdvertisedApplicationRewardIconInfo& info)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLayoutRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayoutRoot) {
        log::push(log::Ad, log::Error, "Failed to load [invitation reward icon] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayoutRoot);
    m_pGroupContent = m_pLayoutRoot->findChildComponentByName<gui::Group>("groupContent");
    m_pImageAcquired = m_pLayoutRoot->findChildComponentByName<gui::Image>("imageAcquired");
    m_pImageShadow = m_pLayoutRoot->findChildComponentByName<gui::Image>("imageShadow");
    // All three parts are required here because the other methods use the pointers without a null
    // check; they may be called only after init() succeeded.
    if (!m_pGroupContent || !m_pImageAcquired || !m_pImageShadow) {
        log::push(log::Ad, log::Error, "Failed to get component [invitation reward icon].");
        return false;
    }
    // The icon takes over the layout's size and anchor point, so that a parent places it as it
    // would place the layout itself.
    setContentSize(m_pLayoutRoot->getContentSize());
    setAnchorPoint(m_pLayoutRoot->getAnchorPoint());
    // A default info would count as shown already, so the first content is built whatever the info.
    m_info = info;
    buildContent();
    return true;
}

void AdvertisedApplicationRewardIcon::updateInfo(const AdvertisedApplicationRewardIconInfo& info)
{
    // The comparison covers the invitation count too, so a change in that alone also rebuilds the
    // picture.
    if (info == m_info) {
        return;
    }
    m_info = info;
    buildContent();
}

void AdvertisedApplicationRewardIcon::buildContent()
{
    // The setup methods only add, so the old content has to go first. The order of the tests
    // matters: money 500 with gem 3 is drawn as money. An info with no money, no gem and another
    // category, even an all-zero one, goes to setupItemIcon.
    m_pGroupContent->removeAllChildComponents();
    if (m_info.money() > 0) {
        setupMoneyIcon();
    } else if (m_info.gem() > 0) {
        setupGemIcon();
    } else if (m_info.rewardItemIconInfo().categoryID() == kSixthSenseCategoryID) {
        setupSixthSenseIcon();
    } else {
        setupItemIcon();
    }
}

void AdvertisedApplicationRewardIcon::setAcquired(bool acquired)
{
    m_pGroupContent->setColor(acquired ? kAcquiredColor : kPlainColor);
    m_pImageAcquired->setVisible(acquired);
}

void AdvertisedApplicationRewardIcon::setVisibleShadow(bool visible)
{
    m_pImageShadow->setVisible(visible);
}

gui::Component* AdvertisedApplicationRewardIcon::createGiftIconImage(int id)
{
    // The cast makes a negative id wrap to a large unsigned value before it is turned into the
    // file name.
    return gui::Image::create("gui/gift/" + MultiID(static_cast<std::uint32_t>(id)).toString() + ".png");
}

bool AdvertisedApplicationRewardIcon::addGiftIconImage()
{
    gui::Component* pImage = createGiftIconImage(m_info.giftIconID());
    if (!pImage) {
        return false;
    }
    pImage->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pGroupContent->addChildComponent(pImage);
    return true;
}

void AdvertisedApplicationRewardIcon::setupMoneyIcon()
{
    // The amount is drawn over the gift picture, so without the picture there is no number either.
    // If just the number fails, the picture stays alone.
    if (!addGiftIconImage()) {
        return;
    }
    gui::BMFontLabelNumber* pNumber =
        gui::BMFontLabelNumber::create(m_info.money(), kMoneyNumberSheet, kMoneyDigitGap);
    if (!pNumber) {
        return;
    }
    pNumber->setAnchor(static_cast<int>(gui::Anchor::kBottom) |
                       static_cast<int>(gui::Anchor::kHorizontalCenter));
    pNumber->setAnchorRect(gui::Rect(0, 32, 0, 0));
    m_pGroupContent->addChildComponent(pNumber);
}

void AdvertisedApplicationRewardIcon::setupGemIcon()
{
    // The result is not needed: on failure the content group simply stays empty.
    addGiftIconImage();
}

void AdvertisedApplicationRewardIcon::setupSixthSenseIcon()
{
    gui::Component* pIcon =
        FeaturePorts::get<RewardIconPort>().createSixthSenseRewardIcon(m_info.rewardItemIconInfo().iconID());
    // The gift picture is the fallback here as in setupItemIcon, so a null from the port still
    // leaves something to show if that picture can be made.
    if (!pIcon) {
        addGiftIconImage();
        return;
    }
    centre(*pIcon);
    m_pGroupContent->addChildComponent(pIcon);
}

void AdvertisedApplicationRewardIcon::setupItemIcon()
{
    const AdvertisedApplicationRewardItemIconInfo& item = m_info.rewardItemIconInfo();
    EquipmentRewardIconInfo equipment;
    // The sex is that of the own player, read at the time of building; the other values come from
    // the reward.
    equipment.sex = ownSex();
    equipment.iconID = item.iconID();
    equipment.categoryID = item.categoryID();
    equipment.elementType = item.elementType();
    equipment.rarity = item.rarity();
    gui::Component* pIcon = FeaturePorts::get<RewardIconPort>().createEquipmentRewardIcon(equipment);
    if (!pIcon) {
        addGiftIconImage();
        return;
    }
    centre(*pIcon);
    m_pGroupContent->addChildComponent(pIcon);
}

} // namespace jqv::sns
