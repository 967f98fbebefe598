/*
 * Draws sixth-sense views into a pixel buffer and compares the whole picture with a stored PNG.
 * Each test packs its layouts, calls startWith, places its view under the shared root, lets some
 * frames pass and then compares. Components created by hand are also held in m_kept, which keeps
 * them alive until the fixture goes.
 */
#include "SixthSenseEntries.h"
#include "SixthSenseViewFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SrcCache.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/EquippedItemLayout.h"
#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/SixthSenseRewardDetail.h"

#include "base/object/CCMakeShared.h"
#include "engine/testing/GoldenImage.h"
#include "item/ItemPaths.h"
#include "item/equipment/icon/EquipmentIconInfo.h"

#include "protocol/item_fusion_garage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::EquippedItemLayout;
using jqv::sixth_sense::ItemIcon;
using jqv::sixth_sense::SixthSenseRewardDetail;

// A layout root drawn from its lower-left corner, as the screens' own layouts are.
std::string cornerRoot(const std::vector<std::string>& parts, int width, int height)
{
    // The 13 is the exact length of name = "root", so the replacement keeps that text and adds the
    // anchor behind it. The text must occur in what root() returns: if find failed, replace would
    // throw std::out_of_range.
    std::string text = equipmenttest::root(parts, width, height);
    text.replace(text.find("name = \"root\""), 13, "name = \"root\", anchor = {0, 0}");
    return text;
}

jqv::EquipmentIconInfo swordInfo()
{
    // Every icon in the sheet shares this one description, so differences between them come from
    // the level, the state or the other refresh arguments.
    return jqv::EquipmentIconInfo(jqv::EquipmentIconInfo::kSexMyself, 1002003, 101,
                                  jqv::ItemElementType::kFire, 3, 0, 0, 0, 0, {}, {});
}

// The sixth-sense views on the software device, over a dark backdrop.
class SixthSenseViewsGoldenTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    // SetUp runs before the test body, so the pixel device is chosen before startWith starts
    // anything.
    void SetUp() override { harness().usePixels(); }

    ~SixthSenseViewsGoldenTest() override
    {
        // The components are released before the sixth-sense state is terminated. Left to ordinary
        // member destruction, m_kept would be emptied only after this body had finished.
        m_kept.clear();
        jqv::sixth_sense::terminate();
    }

    void startWith(resourcetest::StorageContents package)
    {
        // The picture is a gradient and not a flat block, so a flipped, shifted or badly scaled
        // drawing changes the result. Red runs from 40 at x = 0 to 198 at x = 79, and green from
        // 80 to 159 down the rows; both stay below 256, so the casts lose nothing. Clearing first
        // means the loops supply exactly 80 x 80 x 4 = 25600 values.
        DdsFileWriter picture = DdsFileWriter::rgba8(80, 80);
        picture.pixels.clear();
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(40 + 2 * x),
                                                             static_cast<std::uint8_t>(80 + y), 200, 255});
            }
        }
        // The string is built from a pair of iterators because the encoded picture contains zero
        // bytes, which would cut a C string short.
        const std::vector<std::uint8_t> bytes = picture.bytes();
        package.file(jqv::item::createLotItemResourcePathIcon(0, 7), std::string(bytes.begin(), bytes.end()));
        startViews(package);
    }

    // With the anchor at zero, x and y give the icon's lower-left corner. The returned reference
    // stays valid because m_kept shares ownership until the fixture is destroyed.
    ItemIcon& placeIcon(float x, float y)
    {
        auto pIcon = jqv::cc_make_shared(ItemIcon::create());
        pIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pIcon->setPosition(x, y);
        m_pRoot->addChildComponent(pIcon.get());
        m_kept.push_back(pIcon);
        return *pIcon;
    }

    std::vector<std::shared_ptr<jqv::gui::Component>> m_kept;
};

TEST_F(SixthSenseViewsGoldenTest, AnItemIconSheet)
{
    // The upper row shows one icon in four states: plain, disabled, selected and impossible. Icons
    // are 100 wide and placed 120 apart, which leaves a gap of 20 so that neighbours cannot cover
    // each other.
    startWith(resourcetest::StorageContents());
    ItemIcon& enabled = placeIcon(20, 1100);
    enabled.refresh(3, swordInfo(), 7, "", std::nullopt);
    ItemIcon& disabled = placeIcon(140, 1100);
    disabled.refresh(3, swordInfo(), 7, "", std::nullopt);
    disabled.setEnabled(false);
    ItemIcon& selected = placeIcon(260, 1100);
    selected.refresh(3, swordInfo(), 7, "", std::nullopt);
    selected.setSelected(true);
    ItemIcon& impossible = placeIcon(380, 1100);
    // Only this icon passes a picture for the reason it is impossible and a material id; the
    // others pass an empty path and std::nullopt.
    impossible.refresh(3, swordInfo(), 7, sixthsenseview::kRarityImpossible, jqv::MultiID(9U));
    // These are the three levels that have a badge entry in the default settings, so the lower row
    // shows each badge once. The x positions come out as 20, 140 and 260, in line with the first
    // three icons above.
    const jqv::sixth_sense::Level levels[] = {1, 5, 10};
    for (std::size_t index = 0; index < 3; ++index) {
        placeIcon(20 + 120.0f * static_cast<float>(index), 960)
            .refresh(levels[index], swordInfo(), 7, "", std::nullopt);
    }
    harness().step(3);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/item_icon_sheet.png")));
}

TEST_F(SixthSenseViewsGoldenTest, TheEquippedPanel)
{
    // The layout has to be in the package before startWith, which copies the package and starts
    // from that copy.
    resourcetest::StorageContents package;
    using namespace equipmenttest;
    package.file(
        EquippedItemLayout::kLayoutFile,
        layout(cornerRoot(
            {image("sealed_background", sixthsenseview::kIconBase),
             group("interface",
                   {image("available_skill_background", sixthsenseview::kIconBackground),
                    label("label", ", position = {150, 30}"),
                    group("icon_frame", {},
                          ", position = {60, 80}, isEnabledContentSize = true, contentSize = {100, 100}"),
                    image("element_icon_0", "", ", position = {200, 120}"),
                    image("element_icon_1", "", ", position = {220, 120}")})},
            300, 160)));
    startWith(package);
    jqv::sixth_sense::initialize();
    // The bonus is added before the workbench is created with the shared table, so it is already
    // there when the panel is refreshed for hand 2.
    jqv::sixth_sense::getHandBonusTable().add(jqv::sixth_sense::HandBonus(2, 2));
    const auto pWorkbench = jqv::sixth_sense::Workbench::create(
        nullptr, 0, jqv::sixth_sense::EquippedRegion::Default, jqv::sixth_sense::getSharedItemContainer(),
        jqv::sixth_sense::getSharedSrcCache(), jqv::sixth_sense::getSharedGroupList(),
        jqv::sixth_sense::getSharedHandBonusTable(), "");
    // The list is not expected to exist straight after create, so the test waits for it with a
    // limit of 100. The assertion ends the test here if it never arrives, before a panel is built
    // on a workbench without a list.
    ASSERT_TRUE(harness().runUntil([&pWorkbench] { return pWorkbench->getList() != nullptr; }, 100));
    auto pPanel = jqv::cc_make_shared(EquippedItemLayout::create());
    pPanel->setPosition(360, 640);
    m_pRoot->addChildComponent(pPanel.get());
    m_kept.push_back(pPanel);
    pPanel->setWorkbench(pWorkbench);
    pPanel->updateListItem(sixthsenseview::entry(5, 3, sixthsenseview::shared(3, 4)));
    pPanel->updateHand(2);
    pPanel->refresh();
    // This wait only gives the second element icon time to appear. Its result is not checked, so
    // after the limit of 300 the image comparison decides.
    harness().runUntil([&pPanel] { return pPanel->getElementIcons()[1]->isVisible(); }, 300);
    harness().step(3);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/equipped_panel.png")));
}

TEST_F(SixthSenseViewsGoldenTest, TheRewardDetail)
{
    // The group sits at 360, 552, the middle of the 720 x 1104 root, because cornerRoot moves the
    // root's origin to its corner.
    resourcetest::StorageContents package;
    using namespace equipmenttest;
    package.file(SixthSenseRewardDetail::kLayoutFile,
                 layout(cornerRoot({button("Background"),
                                    group("groupBase",
                                          {image("frame", sixthsenseview::kIconBackground),
                                           group("groupIconBase", {},
                                                 ", isEnabledContentSize = true, contentSize = {90, 90}"),
                                           label("labelName", ", position = {0, -80}")},
                                          ", position = {360, 552}")},
                                   720, 1104)));
    startWith(package);
    SixthSenseRewardDetail::createOrOpen({7, "Sense of Dawn"});
    harness().step(2);
    // createOrOpen is used without a return value, so the window is looked up by its type once two
    // frames have passed.
    const auto pWindow = jqv::gui::WindowManager::searchWindow<SixthSenseRewardDetail>();
    ASSERT_TRUE(pWindow);
    // Without a front HUD the test places the window on the screen itself.
    pWindow->setAnchor(0);
    pWindow->setPosition(360.0f, 1192.0f);
    harness().runFor(0.6);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/reward_detail.png")));
}

} // namespace
