/*
 * Checks that quest, invitation, avatar and gift sale code gets real equipment views through its
 * ports. ItemIconViews answers the EquipmentViewPort and PlatformHudRewardIcons the
 * RewardIconPort; the tests call them as a feature screen would, then cast or search for the
 * concrete component behind the result. The detail tests also need the item box filled, since an
 * owned item is looked up there by its uid, while an imaginary one is built from its summary. A
 * separate test without a fixture compares the avatar preview before and after the port is
 * installed. The option window tests call the adapter directly instead of going through
 * FeaturePorts.
 */
#include "../../../item/equipment/EquipmentGuiFixture.h"
#include "../../../item_change/ChangeWindowFixture.h"
#include "../../../item_gui/detail/DetailWindowFixture.h"
#include "../../../quest_gui/QuestGuiFixture.h"

#include "field_avatar/Avatar.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconComponent.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_select/avatar/EquipmentAvatarView.h"
#include "quest/port/ItemSummary.h"
#include "quest_gui/icon/QuestItemIcon.h"
#include "startup/adapters/item/ItemAvatarPreviewView.h"
#include "startup/adapters/item/ItemIconViews.h"
#include "startup/adapters/platform_hud/PlatformHudRewardIcons.h"

#include "engine/base/AutoreleasePool.h"

namespace {

using jqv::EquipmentIcon;
using jqv::EquipmentIconComponent;

// Starts the equipment GUI with the quest icon's layout added to its package, as the first test
// builds a QuestItemIcon on top of the equipment icons.
class ItemIconViewsTest : public equipmenttest::EquipmentGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(jqv::QuestItemIcon::kLayoutFile,
                     questgui::layouts().at(jqv::QuestItemIcon::kLayoutFile));
        start(package);
    }

    // Returns the icon of the first direct child that is an EquipmentIconComponent, or null if
    // there is none. Deeper descendants are not searched. The raw pointer stays owned by that
    // component, so it is good only while the group keeps the child.
    static EquipmentIcon* iconIn(jqv::gui::Component* pGroup)
    {
        const auto* pChildren = pGroup->getChildComponents();
        for (const auto& pChild : *pChildren) {
            if (auto* pComponent = dynamic_cast<EquipmentIconComponent*>(pChild.get())) {
                return pComponent->getEquipmentIcon().get();
            }
        }
        return nullptr;
    }

    testkit::ScopedPort<jqv::EquipmentViewPort> m_views{std::make_unique<jqv::ItemIconViews>()};
    testkit::ScopedPort<jqv::sns::RewardIconPort> m_rewards{std::make_unique<jqv::PlatformHudRewardIcons>()};
};

TEST_F(ItemIconViewsTest, AQuestRewardOfAnItemShowsARealUnlockedIconWithoutItsOwnTouch)
{
    // The quest icon is created for equipment display, so the item set later has to bring in the
    // equipment icon through the port.
    const auto pQuestIcon = jqv::cc_make_shared(jqv::QuestItemIcon::create(jqv::QuestItemIcon::CreateParam(
        jqv::QuestItemIcon::kDisplayEquipment, nullptr, nullptr, nullptr, nullptr)));
    ASSERT_TRUE(pQuestIcon);
    jqv::ItemSummary item;
    item.iconID = 1002003;
    item.category = 101;
    item.element = jqv::ItemElementType::kFire;
    item.rarity = 3;
    item.level = 20;
    pQuestIcon->setupIcon(item);

    // The real icon is looked for among the children of the parent of the quest icon's own
    // equipment component, that is, beside that component or in its place.
    EquipmentIcon* pIcon = iconIn(pQuestIcon->getEquipmentIcon()->getParentComponent());
    ASSERT_NE(pIcon, nullptr);
    EXPECT_FALSE(pIcon->isLocked());
    EXPECT_FALSE(pIcon->isEmpty());
    EXPECT_EQ(pIcon->getInfo().getRarity(), 3);
    EXPECT_EQ(pIcon->getInfo().getLevel(), 20);
    // The icon's own button must not take touches here, which leaves them to the quest icon around
    // it.
    EXPECT_FALSE(pIcon->getTouchButton()->isTouchEnabled());
    const auto* pFrame =
        pIcon->getIconFrame()->findChildComponentByTag<jqv::gui::Image>(EquipmentIcon::kRarityFrameTag);
    ASSERT_NE(pFrame, nullptr);
    // The frame image follows the rarity: rarity 3 from the summary gives frame/3.png.
    EXPECT_EQ(pFrame->getResourcePath(), "frame/3.png");
}

TEST_F(ItemIconViewsTest, AnIconsTouchPartIsTheEquipmentIconsOwnAlsoInsideAHolder)
{
    jqv::EquipmentViewPort& views = jqv::FeaturePorts::get<jqv::EquipmentViewPort>();
    const auto pIcon = jqv::cc_make_shared(views.createIcon());
    const auto pHolder = jqv::cc_make_shared(jqv::gui::Component::create());
    // The icon is put inside a plain component so that the same button can be asked for in two
    // ways: from the icon itself and from a holder that merely contains it.
    pHolder->addChildComponent(pIcon.get());
    auto* pIconComponent = dynamic_cast<EquipmentIconComponent*>(pIcon.get());
    ASSERT_NE(pIconComponent, nullptr);
    jqv::gui::Button* pTouch = pIconComponent->getEquipmentIcon()->getTouchButton();
    ASSERT_NE(pTouch, nullptr);
    EXPECT_EQ(views.getTouchButton(*pIcon), pTouch);
    EXPECT_EQ(views.getTouchButton(*pHolder), pTouch);
    // A component with no equipment icon in it gives null, so callers of getTouchButton() have to
    // be ready for that.
    const auto pPlain = jqv::cc_make_shared(jqv::gui::Component::create());
    EXPECT_EQ(views.getTouchButton(*pPlain), nullptr);
}

TEST_F(ItemIconViewsTest, AnInvitationRewardOfAnItemGetsACentredUntouchableIcon)
{
    // This icon comes from the reward port and not from the view port, yet it must still be an
    // EquipmentIconComponent underneath.
    jqv::sns::EquipmentRewardIconInfo info;
    info.iconID = 1002003;
    info.categoryID = 201;
    info.elementType = jqv::ItemElementType::kWater;
    info.rarity = 6;
    const auto pComponent = jqv::cc_make_shared(
        jqv::FeaturePorts::get<jqv::sns::RewardIconPort>().createEquipmentRewardIcon(info));
    auto* pIconComponent = dynamic_cast<EquipmentIconComponent*>(pComponent.get());
    ASSERT_NE(pIconComponent, nullptr);
    EXPECT_EQ(pComponent->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(pComponent->isTouchEnabled());
    EquipmentIcon& icon = *pIconComponent->getEquipmentIcon();
    EXPECT_FALSE(icon.isLocked());
    EXPECT_EQ(icon.getInfo().getRarity(), 6);
    EXPECT_EQ(icon.getInfo().getElement(), jqv::ItemElementType::kWater);
    // The component takes the icon's size, which together with the 0.5, 0.5 anchor makes its
    // position the icon's centre.
    EXPECT_EQ(pComponent->getContentSize(), EquipmentIcon::s_iconSize);
}

// The quest screens' detail rows, through the port as the quest icons and the gacha results call it.
class EquipmentIconViewsDetailTest : public detailtest::DetailWindowFixture {
protected:
    // Puts m_pOwned into the inventory box. Default member initializers run before this body, so
    // the item already exists and the port is already installed.
    EquipmentIconViewsDetailTest()
    {
        startDetail();
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
        // The vector copies the shared pointer, not the item, and this copy is what is moved into
        // the box. The fixture and the box can therefore be compared by object identity later.
        std::vector<std::shared_ptr<jqv::ItemOne>> items{m_pOwned};
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(items));
    }
    // Ends the item boxes in the derived destructor, before m_pOwned, the port and the window
    // fixture's base are destroyed.
    ~EquipmentIconViewsDetailTest() override { jqv::ItemBoxManager::terminate(); }

    // Describes a prize with the given uid but with values unlike those of the owned item: its
    // item ID ends in 4 and not 3, and it has its own name and level. A test can thus tell whether
    // the window used the summary or the owned object.
    static jqv::ItemSummary summaryOf(std::uint64_t uid)
    {
        jqv::ItemSummary summary;
        summary.uid = uid;
        summary.itemID = jqv::MultiID(1002004U);
        summary.name = "Prize";
        summary.level = 7;
        summary.levelCap = 30;
        summary.rarity = 3;
        return summary;
    }

    // Its uid 41 is the one passed to summaryOf() when an owned item is meant.
    std::shared_ptr<jqv::ItemOne> m_pOwned = equipmenttest::item(41, 101, 1002003, 3);
    testkit::ScopedPort<jqv::EquipmentViewPort> m_views{std::make_unique<jqv::ItemIconViews>()};
};

TEST_F(EquipmentIconViewsDetailTest, AnOwnedItemOpensTheDetailWindowOnTheOwnedObjectAndCloses)
{
    // False says that the item is not imaginary, so uid 41 is resolved to the object in the
    // inventory and the rest of the summary is not what gets shown.
    jqv::FeaturePorts::get<jqv::EquipmentViewPort>().openDetailWindow(summaryOf(41), false);
    settle();
    const auto pWindow = stacked<jqv::EquipmentDetailWindow>();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getParameter().before.item, m_pOwned);
    EXPECT_EQ(pWindow->getParameter().viewMode, jqv::EquipmentDetailWindow::kViewMode_Single);
    // This form of the call passes no button flags, and the window must end up with none set.
    EXPECT_EQ(pWindow->getButtonViewFlg(), 0);
    EXPECT_TRUE(pWindow->getLayout()->isVisible());
    jqv::FeaturePorts::get<jqv::EquipmentViewPort>().closeDetailWindow();
    harness().runFor(0.3);
    // Closing hides the layout. The test's own pointer keeps the window object alive, so reading
    // it after the close is fine.
    EXPECT_FALSE(pWindow->getLayout()->isVisible());
}

TEST_F(EquipmentIconViewsDetailTest, AnImaginaryItemOrAGachaPrizeIsShownFromItsSummary)
{
    // The same uid 41 is marked imaginary this time. The flag has to win over the match in the
    // inventory, so the window gets another item, named "Prize" as in the summary.
    jqv::FeaturePorts::get<jqv::EquipmentViewPort>().openDetailWindow(summaryOf(41), true);
    settle();
    auto pWindow = stacked<jqv::EquipmentDetailWindow>();
    ASSERT_TRUE(pWindow);
    EXPECT_NE(pWindow->getParameter().before.item, m_pOwned);
    EXPECT_EQ(pWindow->getParameter().before.item->src->name, "Prize");

    jqv::EquipmentDetailRequest request;
    // A uid of 0 matches no owned item here, so this request is shown from its summary without any
    // imaginary flag being set by the test.
    request.item = summaryOf(0);
    request.buttonViewFlags = 2;
    jqv::FeaturePorts::get<jqv::EquipmentViewPort>().openDetailWindow(request);
    settle();
    // The window was still open, and the second request must reuse it: same object, new flags and
    // item.
    EXPECT_EQ(stacked<jqv::EquipmentDetailWindow>(), pWindow);
    EXPECT_EQ(pWindow->getButtonViewFlg(), 2);
    EXPECT_EQ(pWindow->getParameter().before.item->getLevel(), 7);
    EXPECT_EQ(pWindow->getParameter().before.item->getLevelCap(), 30U);
}

} // namespace

namespace {

// Uses a bare root with one named child, the content node in which the avatar view looks for its
// place.
TEST(EquipmentAvatarPreviewSeamTest, TheEquipmentViewSeamGivesAnAvatarViewOnceItIsInstalled)
{
    const auto pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
    jqv::gui::Component* pContent = jqv::gui::Component::create();
    pContent->setName(jqv::EquipmentAvatarView::kAvatarContent);
    pRoot->addChildComponent(pContent);

    // No port has been installed by this test yet. The answer must still be a usable object and
    // not null, so that screens can call it without a check, and it must add nothing to the
    // content node.
    const auto pAbsent = jqv::FeaturePorts::get<jqv::EquipmentViewPort>().createAvatarPreview();
    ASSERT_TRUE(pAbsent);
    pAbsent->setRootComponent(pRoot);
    EXPECT_EQ(pContent->getChildrenCount(), 0U);

    // From here to the end of the test the port lookup reaches ItemIconViews, so the same call now
    // gives a preview that draws.
    const testkit::ScopedPort<jqv::EquipmentViewPort> views{std::make_unique<jqv::ItemIconViews>()};
    const auto pPreview = jqv::FeaturePorts::get<jqv::EquipmentViewPort>().createAvatarPreview();
    // Setting the root is the step that attaches the avatar. Until then the preview has not been
    // told where its content node is.
    pPreview->setRootComponent(pRoot);
    const auto* pView = dynamic_cast<jqv::ItemAvatarPreviewView*>(pPreview.get());
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(pView->getView()->getAvatar());
    EXPECT_EQ(pView->getView()->getAvatar()->getParent(), pContent);
    // The motion object is set through the port's interface and read back from the avatar's shape,
    // which shows that the preview forwards it.
    pPreview->applyShapeMotionObject(5);
    EXPECT_EQ(pView->getView()->getAvatar()->getShapeInfo().getMotionObject().getID(), 5);
    // There is no fixture here to step frames, so the test drains the autorelease pool itself
    // while its own pointers still hold the root and the preview.
    engine::AutoreleasePool::getInstance().clear();
}

// The gift sale's auto-select options reach the item screens' option window and come back at its close.
class EquipmentIconViewsAutoSelectTest : public changetest::ChangeWindowFixture {
protected:
    EquipmentIconViewsAutoSelectTest() { startChange(); }

    // A plain member, not an installed port: the test calls the adapter itself.
    jqv::ItemIconViews m_views;
};

TEST_F(EquipmentIconViewsAutoSelectTest, TheOptionWindowOpensWithTheRequestAndAnswersItsBitsOnClose)
{
    using Window = jqv::ItemAutoSelectOptionWindow;
    std::vector<int> closed;
    jqv::AutoSelectOptionRequest request;
    request.windowType = Window::kOptionWindowType_Other;
    // Of the two rarities offered, only the second is set in the bits, and the one other option is
    // set as well. The buttons follow the order of the option lists, so the expected states are
    // off and on for the rarities and on for the material.
    request.optionBits = jqv::kAutoSelectRarity2 | jqv::kAutoSelectMaterial;
    request.rarityOptions = {jqv::kAutoSelectRarity0, jqv::kAutoSelectRarity2};
    request.otherOptions = {jqv::kAutoSelectMaterial};
    // The callback writes to a local of the test, so closed has to outlive the window; it is
    // declared first for that reason.
    request.onClose = [&closed](int bits) { closed.push_back(bits); };
    m_views.openAutoSelectOptionWindow(request);
    settle();
    harness().runFor(0.5);
    const std::shared_ptr<Window> pWindow = stacked<Window>();
    ASSERT_TRUE(pWindow);
    ASSERT_EQ(pWindow->getRarityButtons().size(), 2U);
    EXPECT_FALSE(pWindow->getRarityButtons()[0]->isCheckSelected());
    EXPECT_TRUE(pWindow->getRarityButtons()[1]->isCheckSelected());
    ASSERT_EQ(pWindow->getOtherButtons().size(), 1U);
    EXPECT_TRUE(pWindow->getOtherButtons()[0]->isCheckSelected());

    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // The back key closes the window without a change to its buttons. The callback must then run
    // exactly once and return the same bits that were passed in.
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.3);
    EXPECT_EQ(closed, (std::vector<int>{jqv::kAutoSelectRarity2 | jqv::kAutoSelectMaterial}));

    m_views.openAutoSelectOptionWindow(request);
    settle();
    // The second opening is ended by the caller and not by the player. Only the window's
    // disappearance is checked here, not whether the callback runs again.
    m_views.closeAutoSelectOptionWindow();
    harness().runFor(0.5);
    EXPECT_FALSE(stacked<Window>());
}

} // namespace
