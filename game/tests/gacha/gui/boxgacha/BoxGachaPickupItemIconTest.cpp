/*
 * Exercises the pickup item icon, which is built from one item group and one item, and the content
 * view that collects such icons. The fixture's startBox accepts replacement texts keyed by layout
 * path, so a test can break one layout before anything is created from it. In the failure cases
 * the log is cleared after the start, a creation is attempted, and the result is checked together
 * with the line it logged. The last test uses a broken icon layout one level up, where the view
 * has to survive icons that fail.
 */
#include "../../BoxGachaFixture.h"

#include "base/object/CCMakeShared.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemCountView.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemIcon.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::BoxGachaPickupItemIcon;

constexpr const char* kIconLayout = "box_gacha_pickup_item_icon.lua";
// The text stops at the full stop after "icon", so as a search string it matches only a line that
// has no closing bracket there; "icon]." does not contain it.
constexpr const char* kPartLine = "Failed to get component [box gacha pickup item icon.";

std::shared_ptr<jqv::ItemOne> pickupItemOf(std::uint32_t masterID)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(masterID);
    return std::make_shared<jqv::ItemOne>(pSrc);
}

class BoxGachaPickupItemIconTest : public BoxGachaFixture {
protected:
    // The icon of the list's first group, kept alive by the test.
    engine::RefPtr<BoxGachaPickupItemIcon> iconOfFirstGroup()
    {
        // The list goes into a member and not a local because the icon is built from a group that
        // the list hands out by index.
        m_pList = std::shared_ptr<jqv::BoxGachaItemGroupList>(
            jqv::BoxGachaItemGroupList::create(9, groups({group(0, 5, 2, 0, 0, 0x01000100)})));
        return engine::RefPtr<BoxGachaPickupItemIcon>(
            BoxGachaPickupItemIcon::create(m_pList->getItemGroupByIndex(0), pickupItemOf(0x01000100)));
    }

    std::shared_ptr<jqv::BoxGachaItemGroupList> m_pList;
};

TEST_F(BoxGachaPickupItemIconTest, TakesItsLayoutsSizeAndHoldsTheIconAndCounterOfItsGroup)
{
    startBox();
    const auto pIcon = iconOfFirstGroup();
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(120.0f, 140.0f));
    ASSERT_NE(pIcon->getEquipmentIcon(), nullptr);
    EXPECT_EQ(dynamic_cast<const jqv::gui::Component*>(pIcon->getEquipmentIcon()->getParent())->getName(),
              "groupItemIcon");
    ASSERT_NE(pIcon->getCountView(), nullptr);
    EXPECT_EQ(dynamic_cast<const jqv::gui::Component*>(pIcon->getCountView()->getParent())->getName(),
              "groupCount");
    // The size is asserted first because the next line reads entry 0.
    ASSERT_EQ(m_pView->icons.size(), 1u);
    EXPECT_FALSE(m_pView->icons[0].locked);
}

class BoxGachaPickupItemIconMissingPartTest : public BoxGachaPickupItemIconTest,
                                              public ::testing::WithParamInterface<const char*> {};

TEST_P(BoxGachaPickupItemIconMissingPartTest, FailsTheIconWithItsLogLine)
{
    startBox({{BoxGachaPickupItemIcon::kLayoutFile, without(kIconLayout, GetParam())}});
    log().clear();
    EXPECT_EQ(iconOfFirstGroup(), nullptr);
    EXPECT_TRUE(log().contains(kPartLine));
    // The text the log readers know has no closing bracket.
    EXPECT_FALSE(log().contains("Failed to get component [box gacha pickup item icon]."));
}

INSTANTIATE_TEST_SUITE_P(EachPart, BoxGachaPickupItemIconMissingPartTest,
                         ::testing::Values("buttonIcon", "groupItemIcon", "groupCount",
                                           "groupAcquiredImage"));

struct MissingFile {
    const char* pPath;
    // The fixture layout, and the part renamed away in it; no fixture leaves the file out.
    const char* pFixture;
    const char* pPart;
    const char* pLogged;
};

class BoxGachaPickupItemIconMissingFileTest : public BoxGachaPickupItemIconTest,
                                              public ::testing::WithParamInterface<MissingFile> {};

TEST_P(BoxGachaPickupItemIconMissingFileTest, FailsWithoutItsLayoutOrItsCounter)
{
    const MissingFile& missing = GetParam();
    // With a null pFixture the replacement is an empty text and pPart is not read. Otherwise the
    // layout is there but lacks pPart, which gives a "Failed to get component" line instead of
    // "Failed to load".
    startBox({{missing.pPath, missing.pFixture ? without(missing.pFixture, missing.pPart) : ""}});
    log().clear();
    EXPECT_EQ(iconOfFirstGroup(), nullptr);
    EXPECT_TRUE(log().contains(missing.pLogged));
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, BoxGachaPickupItemIconMissingFileTest,
    ::testing::Values(MissingFile{BoxGachaPickupItemIcon::kLayoutFile, nullptr, nullptr,
                                  "Failed to load [box gacha pickup item icon] file. "
                                  "gui/gacha/box_gacha_pickup_item_icon.lua"},
                      MissingFile{"gui/gacha/box_gacha_pickup_item_count.lua",
                                  "box_gacha_pickup_item_count.lua", "bmfontLabelMaxCount",
                                  "Failed to get component [box gacha pickup item count view]."}));

TEST_F(BoxGachaPickupItemIconTest, LeavesTheScrollingLayoutWithoutThePrizesWhoseIconFails)
{
    // Both prizes below build their icon from this one layout, so both fail.
    startBox({{BoxGachaPickupItemIcon::kLayoutFile, without(kIconLayout, "groupCount")}});
    jqv::BoxGachaContentView* pMade = jqv::BoxGachaContentView::create(boxGacha(BoxSetup()));
    ASSERT_NE(pMade, nullptr);
    const auto pView = jqv::cc_make_shared(pMade);
    m_pWindowRoot->addChildComponent(pMade);
    m_pList = std::shared_ptr<jqv::BoxGachaItemGroupList>(jqv::BoxGachaItemGroupList::create(
        9, groups({group(0, 5, 5, 0, 0, 0x01000100), group(1, 5, 5, 0, 0, 0x01000101)})));
    // The groups arrive before the pickup items, whose ids 0x01000100 and 0x01000101 match one
    // group each.
    pView->receiveBoxGachaItemGroupList(m_pList);
    log().clear();
    pView->receivePickupItemInfo({pickupItemOf(0x01000100), pickupItemOf(0x01000101)});
    ASSERT_NE(pView->getPickupLayout(), nullptr);
    // A failed icon leaves no null entry behind: the layout exists, the icon list is empty and
    // index 0 has no counter.
    EXPECT_TRUE(pView->getPickupIcons().empty());
    EXPECT_EQ(pView->getCountView(0), nullptr);
    EXPECT_TRUE(log().contains(kPartLine));
    // The view was added under the fixture's window root, so it is detached before the test's own
    // reference goes away.
    pView->removeFromParent();
}

} // namespace
} // namespace gachatest
