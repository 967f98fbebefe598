/*
 * Plays the opening animation of the equipment selection screen frame by frame and checks when its
 * parts appear, how far they overshoot and where they settle. The fixture builds the slots and a
 * screen of bare named components, then sets the director to one-millisecond frames. A test takes
 * a page, reads resting positions before the start because starting moves them, starts the
 * animation, and registers conditions on a timeline. The timeline then steps the harness and notes
 * the first frame at which a condition holds, and these times are compared with sums of the
 * expected delays.
 */
#include "item_select/SelectEquipmentUIAnimator.h"

#include "SelectPagesFixture.h"

#include "gui/Button.h"
#include "item/ItemElement.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconElementEffect.h"

#include "base/json11/Json.h"
#include "engine/loop/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace jqv {
namespace {

using EquipmentBuilder::DataSetCategory;
using equipmenttest::button;
using equipmenttest::group;
using equipmenttest::item;

namespace element = item::element::effect;

// Seconds per step. The timeline turns frame counts into time with this value, so it must equal
// the animation interval that SetUp gives the director.
constexpr double kFrame = 0.001;
// A step may land one frame either side of a boundary.
constexpr double kSlack = 0.0025;
// Given to both weapons and to the first protector, which makes the three icons of one element
// that the burst level asks for.
constexpr int kProtocolFire = 1;

// The icon frame always goes in first, followed by the buttons in the order given.
std::string slotGroup(const std::string& name, const std::vector<std::string>& buttons)
{
    std::vector<std::string> parts = {group("IconFrame")};
    for (const std::string& one : buttons) {
        parts.push_back(button(one));
    }
    return group(name, parts);
}

// Only the weapon group has a second button, the one for changing the order. The tests find these
// parts by name, so renaming one here breaks the lookups.
std::string animatedArmorLayout()
{
    return equipmenttest::layout(equipmenttest::root(
        {slotGroup("Weapons", {"AutoSelectButton", "ChangeWeaponOrderButton"}),
         slotGroup("Protectors", {"AutoSelectButton"}), slotGroup("Accessorys", {"AutoSelectButton"}),
         group("item_box_count", {equipmenttest::label("text")}), button("EquipmentListButton"),
         button("FavoriteListButton"), button("PvPFavoriteListButton"), button("sixth_sense_select_button"),
         group("sixth_sense_equipped_item_frame"), group("group_equip_cost")},
        720, 600));
}

// One burst level for three icons of the element.
std::string burstSettings(ItemElementType element)
{
    // The first raw string stops right after an opening quote and the second begins with the
    // closing one, so the element name lands between them as a JSON string. Level 3 matches two
    // fire weapons plus one fire protector, and the image path must match the file registered in
    // SetUp.
    return R"({"header": {"interval": 0.5}, "body": [{"name": ")" + item::generateElementName(element) +
           R"(", "components": [{"name": "burst", "image": "efc/burst.png", "blend": "add", "levels": [
               {"level": 3, "sequence": [{"duration": 0.1, "scale": 1.5, "rotation": 0, "alpha": 1.0}]}]}]}]})";
}

// The part starts at x = 10, so a title shifted one screen width of 720 to the left stands at
// -710.
gui::Component* addNamed(gui::Component& parent, const char* pName)
{
    gui::Component* pComponent = gui::Component::create();
    pComponent->setName(pName);
    pComponent->setPosition(10.0f, 1200.0f);
    parent.addChildComponent(pComponent);
    return pComponent;
}

// The first moment, from the animation's start, at which each watched condition held.
class Timeline {
public:
    // Conditions are kept until the timeline is destroyed and run once per frame until they first
    // hold, so whatever they capture must outlive the run.
    void watch(const std::string& name, std::function<bool()> condition)
    {
        m_watched.emplace_back(name, std::move(condition));
    }

    // Each frame steps the harness first, then calls the hook, then tests the conditions, so both
    // see the state after the step. Frames count from 1: a condition that already holds at the
    // start is recorded at 0.001, not 0. A second call would count from 1 again.
    void run(engine::testing::Harness& harness, double seconds, const std::function<void()>& eachFrame = {})
    {
        // Rounding matters because the quotient may fall just below a whole number, and a plain
        // cast would then lose a frame.
        for (int frame = 1; frame <= static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            harness.step(1);
            if (eachFrame) {
                eachFrame();
            }
            for (const auto& [name, condition] : m_watched) {
                // Looking up the name first keeps the earliest time, even if the condition turns
                // false and true again later.
                if (m_first.count(name) == 0 && condition()) {
                    m_first[name] = frame * kFrame;
                }
            }
        }
    }

    // Empty when the condition never held during the run, so callers assert on the result before
    // they dereference it.
    std::optional<double> at(const std::string& name) const
    {
        const auto found = m_first.find(name);
        return found == m_first.end() ? std::nullopt : std::optional<double>(found->second);
    }

private:
    std::vector<std::pair<std::string, std::function<bool()>>> m_watched;
    std::map<std::string, double> m_first;
};

// Supplies a page filled with known items next to a screen that holds only the named parts, so a
// test can remove a part and see what the animation does without it.
class SelectEquipmentUIAnimatorTest : public selecttest::SelectPagesFixture {
protected:
    void SetUp() override
    {
        m_extra.file("efc/burst.png", png(4, 4, engine::Color4B(255, 128, 0, 255)));
        startPages(animatedArmorLayout());
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 5, 5);
        // The last two numbers of the weapon order below refer to no item, and ids 11 and 12 take
        // slots 0 and 2. The gap at slot 1 is what shows whether an empty slot uses up time.
        fill(ITEM_BOX_TYPE_WEAPON,
             {item(11, 101, 1001, 1, kProtocolFire), item(12, 101, 1002, 1, kProtocolFire)});
        // Item 22 gets no element argument; it is the ring that must stay out of the burst.
        fill(ITEM_BOX_TYPE_PROTECTOR, {item(21, 201, 2001, 1, kProtocolFire), item(22, 301, 3001)});
        // Slots 1, 3 and 4 are empty, slot 4 being the last.
        ItemBoxManager::receiveLoadWeaponOrder({11, 0, 12, 0, 0});
        m_pScreen = cc_make_shared(gui::Component::create());
        for (const char* pName : {"title_bar", "title_bar_pvp", "StatusWindow", "StatusFrame",
                                  "StatusBillboard", "JobTab", "ArmorTab", "AuxTab", "ShapeTab"}) {
            addNamed(*m_pScreen, pName);
        }
        m_pRoot->addChildComponent(m_pScreen.get());
        // The director is shared by the whole process, so TearDown has to put the default interval
        // back.
        engine::Director::getInstance().setAnimationInterval(kFrame);
    }

    void TearDown() override
    {
        // The settings are global too; left loaded, they would carry over into the next test.
        element::unloadSettings();
        engine::Director::getInstance().setAnimationInterval(engine::Director::kDefaultAnimationInterval);
    }

    // The data set is also held by the fixture, so it lives until the test ends. The refresh comes
    // before the return because tests read the icons straight away.
    engine::RefPtr<SelectArmorPage> armorPage(DataSetCategory category)
    {
        m_pSet = dataSet(category);
        engine::RefPtr<SelectArmorPage> pPage(
            SelectArmorPage::create(m_pRoot.get(), engine::Size(720, 1280), m_pSet, m_pPvPSet));
        pPage->refresh();
        return pPage;
    }

    // Starts the animation and lets the animator go, as the screen does.
    void start(const engine::RefPtr<SelectArmorPage>& pPage, DataSetCategory category)
    {
        // The page may be null, which one test uses to open the screen without it.
        SelectEquipmentUIAnimator* pAnimator =
            SelectEquipmentUIAnimator::create({m_pScreen.get(), pPage, category});
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(pAnimator);
        pAnimator->startOpenAnimation();
        // Emptying the pool drops the references it holds, so the frames that follow show that the
        // animation runs on without them.
        engine::AutoreleasePool::getInstance().clear();
    }

    gui::Component* screenPart(const char* pName) const
    {
        return m_pScreen->findChildComponentByName<gui::Component>(pName);
    }

    // Searches in two steps because AutoSelectButton exists in three groups. A null part name
    // returns the group itself; the group must exist, since the second search goes through it.
    static gui::Component* partOf(const SelectArmorPage& page, const char* pGroup, const char* pName)
    {
        auto* pFound = page.getRoot()->findChildComponentByName<gui::Component>(pGroup);
        return pName ? pFound->findChildComponentByName<gui::Component>(pName) : pFound;
    }

    // Opacity above zero marks the start of a fade-in, not its end. The component is captured as a
    // raw pointer and must stay alive while the timeline runs.
    static void watchShown(Timeline& timeline, const std::string& name, gui::Component* pComponent)
    {
        ASSERT_NE(pComponent, nullptr) << name;
        timeline.watch(name, [pComponent] { return pComponent->getOpacity() > 0; });
    }

    std::shared_ptr<gui::Component> m_pScreen;
    std::shared_ptr<EquipmentBuilder::DataSet> m_pSet;
};

TEST_F(SelectEquipmentUIAnimatorTest, TheOpeningPlaysOnItsTimeline)
{
    const auto pPage = armorPage(DataSetCategory::kNormal);
    const auto& weapons = pPage->getWeaponIcons();
    const auto& protectors = pPage->getProtectorIcons();
    const auto& accessories = pPage->getAccessoryIcons();
    // The expected times depend on exactly these gaps, so a change in the fixture data fails here
    // and not as a puzzling time later.
    ASSERT_TRUE(weapons[1]->isEmpty() && weapons[4]->isEmpty() && protectors[1]->isEmpty());
    ASSERT_FALSE(accessories[0]->isEmpty());
    ASSERT_TRUE(accessories[2]->isEmpty());
    // Read from the icon so that the settings name the same element the icons report.
    const ItemElementType fire = weapons[0]->getInfo().getElement();
    ASSERT_EQ(protectors[0]->getInfo().getElement(), fire);
    std::string error;
    element::readSettings(json11::Json::parse(burstSettings(fire), error));
    // A stale element effect leaves with the hiding.
    gui::Component* pStale = gui::Component::create();
    weapons[0]->getEffectBase()->addChildComponent(pStale, 1);

    gui::Component* pTitle = screenPart("title_bar");
    const float titleX = pTitle->getPositionX();
    start(pPage, DataSetCategory::kNormal);
    EXPECT_FLOAT_EQ(pTitle->getPositionX(), titleX - 720.0f);
    // The frame is hidden through visibility and not opacity, which is why it gets its own
    // condition below instead of watchShown.
    EXPECT_FALSE(screenPart("StatusFrame")->isVisible());
    EXPECT_EQ(screenPart("StatusWindow")->getOpacity(), 0);
    EXPECT_EQ(weapons[0]->getIconFrame()->getOpacity(), 0);
    EXPECT_EQ(pPage->getFavoriteListButton()->getOpacity(), 0);
    // The other set's button is left alone: only the favourite button that belongs to the category
    // is hidden and popped.
    EXPECT_EQ(pPage->getPvPFavoriteListButton()->getOpacity(), 255);
    EXPECT_EQ(weapons[0]->getEffectBase()->getChildrenCount(), 0U);

    Timeline timeline;
    timeline.watch("title in place",
                   [pTitle, titleX] { return std::fabs(pTitle->getPositionX() - titleX) < 0.01f; });
    watchShown(timeline, "status window", screenPart("StatusWindow"));
    gui::Component* pFrame = screenPart("StatusFrame");
    timeline.watch("status frame", [pFrame] { return pFrame->isVisible(); });
    watchShown(timeline, "weapons", partOf(*pPage, "Weapons", nullptr));
    watchShown(timeline, "protectors", partOf(*pPage, "Protectors", nullptr));
    watchShown(timeline, "accessorys", partOf(*pPage, "Accessorys", nullptr));
    watchShown(timeline, "weapon 0", weapons[0]->getIconFrame());
    watchShown(timeline, "weapon 2", weapons[2]->getIconFrame());
    watchShown(timeline, "protector 0", protectors[0]->getIconFrame());
    watchShown(timeline, "accessory 0", accessories[0]->getIconFrame());
    for (const char* pTab : {"JobTab", "ArmorTab", "AuxTab", "ShapeTab"}) {
        watchShown(timeline, pTab, screenPart(pTab));
    }
    watchShown(timeline, "weapon order button", partOf(*pPage, "Weapons", "ChangeWeaponOrderButton"));
    watchShown(timeline, "accessory auto-select", partOf(*pPage, "Accessorys", "AutoSelectButton"));
    watchShown(timeline, "equipment list", pPage->getEquipmentListButton());
    watchShown(timeline, "favourite list", pPage->getFavoriteListButton());
    watchShown(timeline, "box count", partOf(*pPage, "item_box_count", nullptr));
    const std::shared_ptr<EquipmentIcon> pWeapon = weapons[0];
    timeline.watch("element effects", [pWeapon] { return pWeapon->getEffectBase()->getChildrenCount() > 0; });
    const std::shared_ptr<EquipmentIcon> pProtector = protectors[0];
    timeline.watch("protector effect",
                   [pProtector] { return pProtector->getEffectBase()->getChildrenCount() > 0; });
    const std::shared_ptr<EquipmentIcon> pRing = accessories[0];
    timeline.watch("ring effect", [pRing] { return pRing->getEffectBase()->getChildrenCount() > 0; });
    float weaponPeak = 0.0f;
    float buttonPeak = 0.0f;
    // Starts at the resting scale, so the minimum can only record values below it.
    float buttonLowest = 1.0f;
    gui::Component* pListButton = pPage->getEquipmentListButton();
    // One second covers the latest expected event, the element effects at 0.792. The button's
    // scale counts only while it can be seen, so the range describes the visible pop.
    timeline.run(harness(), 1.0, [&] {
        weaponPeak = std::max(weaponPeak, weapons[0]->getIconFrame()->getScale());
        if (pListButton->getOpacity() > 0) {
            buttonPeak = std::max(buttonPeak, pListButton->getScale());
            buttonLowest = std::min(buttonLowest, pListButton->getScale());
        }
    });

    // The icons' call comes after the accessory group's delay and fade-in.
    const double icons = 0.2 + 0.096 + 0.05;
    // The groups follow each other 0.032 apart: 0.232, 0.264, 0.296. With icons at 0.346, weapon 0
    // shows at 0.346, weapon 2 at 0.378, protector 0 at 0.496, accessory 0 at 0.56, and the tabs
    // and buttons at 0.646.
    const std::vector<std::pair<std::string, double>> expected = {
        {"title in place", 0.2},
        {"status window", 0.2},
        {"status frame", 0.25},
        {"weapons", 0.232},
        {"protectors", 0.264},
        {"accessorys", 0.296},
        {"weapon 0", icons},
        // The empty slot 1 does not advance the step.
        {"weapon 2", icons + 0.032},
        {"protector 0", icons + 0.15},
        {"accessory 0", icons + 0.214},
        {"JobTab", icons + 0.3},
        {"ShapeTab", icons + 0.3},
        {"weapon order button", icons + 0.3},
        {"accessory auto-select", icons + 0.3},
        {"equipment list", icons + 0.3},
        {"favourite list", icons + 0.3},
        {"box count", icons + 0.3},
        // The empty last accessory still runs the final step: its delay, which the empty middle
        // slot did not advance, then 0.2 s.
        {"element effects", icons + 0.214 + 0.032 + 0.2},
        {"protector effect", icons + 0.214 + 0.032 + 0.2},
    };
    for (const auto& [name, time] : expected) {
        ASSERT_TRUE(timeline.at(name)) << name;
        EXPECT_NEAR(*timeline.at(name), time, kSlack) << name;
    }
    // The peaks are sampled once per frame, hence the tolerance; the final scale must be exactly
    // back at 1.
    EXPECT_NEAR(weaponPeak, 1.6f, 0.02f);
    EXPECT_FLOAT_EQ(weapons[0]->getIconFrame()->getScale(), 1.0f);
    EXPECT_NEAR(buttonLowest, 0.3f, 0.02f);
    EXPECT_NEAR(buttonPeak, 1.3f, 0.02f);
    EXPECT_EQ(pPage->getPvPFavoriteListButton()->getOpacity(), 255);
    // Three fire icons make one burst group; the neutral ring stays out of it.
    EXPECT_FALSE(timeline.at("ring effect"));
}

TEST_F(SelectEquipmentUIAnimatorTest, ThePvPSetSlidesItsOwnTitleAndPopsItsOwnFavouriteButton)
{
    const auto pPage = armorPage(DataSetCategory::kPvP);
    gui::Component* pTitle = screenPart("title_bar");
    gui::Component* pPvPTitle = screenPart("title_bar_pvp");
    const float titleX = pTitle->getPositionX();
    start(pPage, DataSetCategory::kPvP);
    EXPECT_FLOAT_EQ(pTitle->getPositionX(), titleX);
    EXPECT_FLOAT_EQ(pPvPTitle->getPositionX(), titleX - 720.0f);
    EXPECT_EQ(pPage->getPvPFavoriteListButton()->getOpacity(), 0);
    EXPECT_EQ(pPage->getFavoriteListButton()->getOpacity(), 255);
    Timeline timeline;
    watchShown(timeline, "pvp favourite list", pPage->getPvPFavoriteListButton());
    // Runs past the button's expected time of 0.646, by which point the title must have finished
    // its slide.
    timeline.run(harness(), 0.8);
    ASSERT_TRUE(timeline.at("pvp favourite list"));
    EXPECT_NEAR(*timeline.at("pvp favourite list"), 0.2 + 0.096 + 0.05 + 0.3, kSlack);
    EXPECT_FLOAT_EQ(pPvPTitle->getPositionX(), titleX);
    // The PvP set locks the protector and accessory slots: they keep their look.
    EXPECT_EQ(pPage->getProtectorIcons()[0]->getIconFrame()->getOpacity(), 255);
}

TEST_F(SelectEquipmentUIAnimatorTest, TheBillboardFallsOntoTheFloor)
{
    const auto pPage = armorPage(DataSetCategory::kNormal);
    gui::Component* pBillboard = screenPart("StatusBillboard");
    const float y = pBillboard->getPositionY();
    start(pPage, DataSetCategory::kNormal);
    harness().step(1);
    // One frame of the fall has already passed, so the height gets a loose tolerance: about 1300
    // for a resting height of 1200.
    EXPECT_NEAR(pBillboard->getPositionY(), y + 100.0f, 1.0f);
    EXPECT_NEAR(pBillboard->getRotation(), 8.0f, 0.01f);
    harness().runFor(0.6);
    EXPECT_NEAR(pBillboard->getPositionY(), y, 0.01f);
    EXPECT_NEAR(pBillboard->getRotation(), 0.0f, 0.01f);
}

// Without the title its 0.2 drops out, so the tabs come at 0.446 instead of 0.646. The group delay
// of 0.096 and the 0.05 still count although there is no page.
TEST_F(SelectEquipmentUIAnimatorTest, WithoutTheTitleAndTheArmourPageTheStatusPanelAndTabsStillOpen)
{
    screenPart("title_bar")->removeFromParent();
    start(nullptr, DataSetCategory::kNormal);
    Timeline timeline;
    watchShown(timeline, "status window", screenPart("StatusWindow"));
    watchShown(timeline, "tab", screenPart("JobTab"));
    timeline.run(harness(), 0.6);
    ASSERT_TRUE(timeline.at("status window") && timeline.at("tab"));
    // The window shows from the first frame, recorded as 0.001, which is within the slack around
    // zero.
    EXPECT_NEAR(*timeline.at("status window"), 0.0, kSlack);
    EXPECT_NEAR(*timeline.at("tab"), 0.096 + 0.05 + 0.3, kSlack);
}

TEST_F(SelectEquipmentUIAnimatorTest, TabsAndWeaponButtonsAnimateOnlyAsCompleteSets)
{
    const auto pPage = armorPage(DataSetCategory::kNormal);
    // Both parts must go before the start. With one tab missing the remaining tabs do not animate,
    // and the weapon group's auto-select button likewise stays still without its partner.
    screenPart("AuxTab")->removeFromParent();
    partOf(*pPage, "Weapons", "ChangeWeaponOrderButton")->removeFromParent();
    gui::Component* pTab = screenPart("JobTab");
    gui::Component* pAutoSelect = partOf(*pPage, "Weapons", "AutoSelectButton");
    gui::Component* pProtectorAutoSelect = partOf(*pPage, "Protectors", "AutoSelectButton");
    start(pPage, DataSetCategory::kNormal);
    // The protector group has just this one button, so its set is complete and still animates,
    // which shows the rule works per group.
    EXPECT_EQ(pProtectorAutoSelect->getOpacity(), 0);
    bool untouched = true;
    Timeline timeline;
    // Checked after each step, so even a short flicker clears the flag. The run goes past 0.646,
    // when the tabs and buttons would otherwise pop.
    timeline.run(harness(), 0.8, [&] {
        untouched = untouched && pTab->getOpacity() == 255 && pTab->getScale() == 1.0f &&
                    pAutoSelect->getOpacity() == 255 && pAutoSelect->getScale() == 1.0f;
    });
    EXPECT_TRUE(untouched);
    EXPECT_EQ(pProtectorAutoSelect->getOpacity(), 255);
}

// A null parent yields no animator and logs the failed assertion, while a null page alone is
// accepted.
TEST_F(SelectEquipmentUIAnimatorTest, NeedsTheScreen)
{
    EXPECT_FALSE(SelectEquipmentUIAnimator::create({nullptr, nullptr, DataSetCategory::kNormal}));
    EXPECT_TRUE(log().contains("Assert failed: needs parent"));
}

} // namespace
} // namespace jqv
