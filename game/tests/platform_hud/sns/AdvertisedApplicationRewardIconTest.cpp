/*
 * Builds reward icons from protocol structs inside a started fixture and checks the component tree
 * that results. A recording port answers the requests for item icons, so a test can check both
 * what was asked for and that the answer became the icon's content. Most tests create and attach
 * an icon through icon() and then read its direct children through content(), where order matters
 * because the picture comes before the number. The last test uses a fixture of its own, since it
 * has to replace the layout file before start() runs.
 */
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"

#include "SnsFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "platform_hud/sns/port/RewardIconPort.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using jqv::sns::AdvertisedApplicationRewardIcon;
using jqv::sns::AdvertisedApplicationRewardIconInfo;
using jqv::sns::EquipmentRewardIconInfo;

// Records what the icon asks of the equipment and sixth-sense icons, and answers a group for each.
class RecordingRewardIcons : public jqv::sns::RewardIconPort {
public:
    jqv::gui::Component* createEquipmentRewardIcon(const EquipmentRewardIconInfo& info) override
    {
        // The whole info is copied, so a test can check each field after the icon has been built.
        equipment.push_back(info);
        return jqv::gui::Group::create();
    }
    jqv::gui::Component* createSixthSenseRewardIcon(int iconID) override
    {
        sixthSense.push_back(iconID);
        return jqv::gui::Group::create();
    }

    std::vector<EquipmentRewardIconInfo> equipment;
    std::vector<int> sixthSense;
};

// Members are initialised before the constructor body, so the recording port is already installed
// when start() runs. A test that needs a different layout cannot use this fixture, because the
// start has happened before its body begins.
class AdvertisedApplicationRewardIconTest : public snstest::SnsFixture {
protected:
    AdvertisedApplicationRewardIconTest() { start(); }

    AdvertisedApplicationRewardIcon* icon(const GmClProto::t_AdvertisedApplicationRewardIconInfo& info)
    {
        // A null result is returned without being attached, so the ASSERT_NE in the calling test
        // reports the failure.
        AdvertisedApplicationRewardIcon* pIcon =
            AdvertisedApplicationRewardIcon::create(AdvertisedApplicationRewardIconInfo(info));
        if (pIcon) {
            root().addChildComponent(pIcon);
        }
        return pIcon;
    }

    static std::vector<jqv::gui::Component*> content(const AdvertisedApplicationRewardIcon& icon)
    {
        std::vector<jqv::gui::Component*> children;
        for (engine::Node* pChild : icon.getContentGroup()->getChildren()) {
            // The group's children are plain nodes. Those that are not components are skipped, and
            // the rest keep their order, which lets tests address the picture as index 0.
            if (auto* pComponent = dynamic_cast<jqv::gui::Component*>(pChild)) {
                children.push_back(pComponent);
            }
        }
        return children;
    }

    // The cast is unchecked and relies on m_icons being built with a RecordingRewardIcons below.
    RecordingRewardIcons& icons() { return static_cast<RecordingRewardIcons&>(*m_icons); }

    testkit::ScopedPort<jqv::sns::RewardIconPort> m_icons{std::make_unique<RecordingRewardIcons>()};
};

// Money takes precedence: the info carries both 1500 money and 3 gems, yet the content is exactly
// the picture followed by one number label showing 1500.
TEST_F(AdvertisedApplicationRewardIconTest, MoneyShowsTheGiftPictureWithTheAmountEvenWithAGem)
{
    AdvertisedApplicationRewardIcon* pIcon = icon(snstest::reward(1, 1500, 3));
    ASSERT_NE(pIcon, nullptr);
    const auto children = content(*pIcon);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_NE(dynamic_cast<jqv::gui::Image*>(children[0]), nullptr);
    EXPECT_EQ(children[0]->getAnchor(), jqv::gui::Anchor::kCenter);
    auto* pNumber = dynamic_cast<jqv::gui::BMFontLabelNumber*>(children[1]);
    ASSERT_NE(pNumber, nullptr);
    EXPECT_EQ(pNumber->getNumber(), 1500);
    EXPECT_EQ(pNumber->getDigitGap(), -2);
    EXPECT_EQ(static_cast<int>(pNumber->getAnchor().value()), 24);
    EXPECT_TRUE(pNumber->getAnchorRect().equals(jqv::gui::Rect(0, 32, 0, 0)));
    // A money reward is drawn without asking the port for an equipment icon.
    EXPECT_TRUE(icons().equipment.empty());
}

// With money 0 there is no number label, so the gem amount 3 is not shown as a digit and the
// picture is the only child.
TEST_F(AdvertisedApplicationRewardIconTest, AGemShowsTheGiftPictureOnly)
{
    AdvertisedApplicationRewardIcon* pIcon = icon(snstest::reward(1, 0, 3));
    ASSERT_NE(pIcon, nullptr);
    const auto children = content(*pIcon);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_NE(dynamic_cast<jqv::gui::Image*>(children[0]), nullptr);
}

// The category picks the icon: 10005 goes to the sixth-sense request, which receives just the icon
// ID, while 30 goes to the equipment request with the full item info.
TEST_F(AdvertisedApplicationRewardIconTest, ItemsAskTheSixthSenseOrTheEquipmentIcon)
{
    AdvertisedApplicationRewardIcon* pSixth = icon(snstest::reward(1, 0, 0, 10005, 77));
    ASSERT_NE(pSixth, nullptr);
    // Comparing the whole vector also proves that the port was asked exactly once.
    EXPECT_EQ(icons().sixthSense, std::vector<int>{77});
    ASSERT_EQ(content(*pSixth).size(), 1u);
    EXPECT_EQ(content(*pSixth)[0]->getAnchor(), jqv::gui::Anchor::kCenter);

    AdvertisedApplicationRewardIcon* pEquipment = icon(snstest::reward(1, 0, 0, 30, 88));
    ASSERT_NE(pEquipment, nullptr);
    // Both icons share one recorder, so a size of 1 also shows that the sixth-sense icon made no
    // equipment request.
    ASSERT_EQ(icons().equipment.size(), 1u);
    // This refers into the recorder's vector. Creating another equipment icon before the last use
    // could reallocate the vector and leave the reference dangling.
    const EquipmentRewardIconInfo& asked = icons().equipment[0];
    EXPECT_EQ(asked.iconID, 88);
    EXPECT_EQ(asked.categoryID, 30);
    EXPECT_EQ(asked.rarity, 4);
    EXPECT_EQ(asked.elementType, jqv::ItemElementType::kWater);
    EXPECT_EQ(asked.sex, 0);
    EXPECT_EQ(content(*pEquipment).size(), 1u);
}

TEST_F(AdvertisedApplicationRewardIconTest, WithoutTheItemIconsTheGiftPictureStandsIn)
{
    // The port's base class is installed directly, so its default answers apply instead of the
    // recorder's until the end of this test.
    testkit::ScopedPort<jqv::sns::RewardIconPort> defaults{std::make_unique<jqv::sns::RewardIconPort>()};
    // One category for each branch, 10005 for sixth sense and 30 for equipment, so both must fall
    // back to the picture. The streamed category tells which pass failed.
    for (int category : {10005, 30}) {
        AdvertisedApplicationRewardIcon* pIcon = icon(snstest::reward(1, 0, 0, category, 5));
        ASSERT_NE(pIcon, nullptr) << category;
        const auto children = content(*pIcon);
        ASSERT_EQ(children.size(), 1u) << category;
        EXPECT_NE(dynamic_cast<jqv::gui::Image*>(children[0]), nullptr) << category;
    }
}

TEST_F(AdvertisedApplicationRewardIconTest, AnEqualInfoLeavesTheContentAndAnotherRebuildsIt)
{
    AdvertisedApplicationRewardIcon* pIcon = icon(snstest::reward(1, 1500, 0));
    ASSERT_NE(pIcon, nullptr);
    // The picture's address serves as its identity: an update with equal values must leave this
    // very component in place.
    jqv::gui::Component* pShown = content(*pIcon)[0];
    pIcon->updateInfo(AdvertisedApplicationRewardIconInfo(snstest::reward(1, 1500, 0)));
    EXPECT_EQ(content(*pIcon)[0], pShown);

    pIcon->updateInfo(AdvertisedApplicationRewardIconInfo(snstest::reward(1, 0, 0, 30, 9)));
    // The money content had two children, the picture and the number. A size of 1 shows that the
    // rebuild removed them and did not merely append the item icon.
    ASSERT_EQ(content(*pIcon).size(), 1u);
    EXPECT_EQ(icons().equipment.size(), 1u);
    EXPECT_EQ(pIcon->getInfo().rewardItemIconInfo().iconID(), 9);
}

TEST_F(AdvertisedApplicationRewardIconTest, AcquiredDarkensTheContentAndShowsTheMark)
{
    AdvertisedApplicationRewardIcon* pIcon = icon(snstest::reward(1, 0, 3));
    ASSERT_NE(pIcon, nullptr);
    auto* pAcquired = pIcon->findChildComponentByName<jqv::gui::Image>("imageAcquired");
    auto* pShadow = pIcon->findChildComponentByName<jqv::gui::Image>("imageShadow");

    pIcon->setAcquired(true);
    // The tint is set on the content group, which holds the reward, while the mark is a separate
    // image switched by visibility. Clearing the state must restore full white, or the reward
    // would stay dark.
    EXPECT_EQ(pIcon->getContentGroup()->getColor(), engine::Color3B(120, 120, 120));
    EXPECT_TRUE(pAcquired->isVisible());
    pIcon->setAcquired(false);
    EXPECT_EQ(pIcon->getContentGroup()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(pAcquired->isVisible());

    // The shadow is switched both ways, so the check does not depend on the state in which it
    // starts.
    pIcon->setVisibleShadow(false);
    EXPECT_FALSE(pShadow->isVisible());
    pIcon->setVisibleShadow(true);
    EXPECT_TRUE(pShadow->isVisible());
}

// Unlike the fixture above, this one does not call start() on construction, which leaves the test
// time to put its own layout into the package.
class AdvertisedApplicationRewardIconLayoutTest : public snstest::SnsFixture {};

TEST_F(AdvertisedApplicationRewardIconLayoutTest, AMissingPartMakesNoIcon)
{
    package().file(AdvertisedApplicationRewardIcon::kLayoutFile, R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "rewardIcon",
        children = { { guiType = gui.kGUI_Group, name = "groupContent" } } })
end
)");
    // The start comes after the replacement layout is in place. That layout has groupContent but
    // neither imageAcquired nor imageShadow.
    start();
    EXPECT_EQ(AdvertisedApplicationRewardIcon::create(AdvertisedApplicationRewardIconInfo()), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [invitation reward icon]."));
}

} // namespace
