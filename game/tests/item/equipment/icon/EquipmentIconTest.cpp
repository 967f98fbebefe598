/*
 * Exercises a single EquipmentIcon through its public setters and checks which parts of the view
 * become visible and which pictures, colours and depths they get. The base fixture packs one
 * weapon picture under its new path and one armour picture under its old path only, so that found,
 * fallback and missing pictures can all be produced. Item pictures load asynchronously, and the
 * tests therefore poll for them with showsPicture() after setupIcon(). A derived fixture also
 * records the storage look-ups behind these pictures, to check that answers are shared between
 * icons and dropped when the patch list changes.
 */
#include "../EquipmentGuiFixture.h"

#include "base/schedule/Synchronizer.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/IconPath.h"
#include "item/equipment/icon/IconPictureCache.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/text/TextLabel.h"
#include "game/testing/platform/ScopedApplication.h"
#include "testing/files/TemporaryDirectory.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

using equipmenttest::item;
using jqv::EquipmentIcon;
using jqv::EquipmentIconInfo;
using jqv::ItemElementType;

constexpr const char* kWeaponPicture = "icon/item/wpn_001_002_003/wpn_001_002_003_icon.png";
// SetUp() packs this file but not its counterpart under the new path, which is what forces the
// fallback for category 201 with sex 1.
constexpr const char* kArmourOldPicture = "icon/item/eqp_001_002_003_f_upper_icon.png";

class EquipmentIconTest : public equipmenttest::EquipmentGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(kWeaponPicture, png(6, 6, engine::Color4B(10, 20, 30, 255)));
        package.file(kArmourOldPicture, png(6, 6, engine::Color4B(30, 20, 10, 255)));
        // The package has to be filled before start() receives it, and the gui has to be started
        // before an icon can be created on m_pRoot.
        start(package);
        m_pIcon = jqv::cc_make_shared(EquipmentIcon::create(m_pRoot.get()));
        ASSERT_TRUE(m_pIcon);
    }

    // Looks a part up by the name it has in the layout. shows() uses the result without a null
    // check, so it may only be asked for names that the layout contains.
    jqv::gui::Component* part(const char* name) const
    {
        return m_pIcon->getView()->findChildComponentByName(name);
    }
    bool shows(const char* name) const { return part(name)->isVisible(); }
    // The images in the icon frame are found by tag, not by name. The result is null until
    // setupIcon() has drawn them, or after the frame's children were removed.
    jqv::gui::Image* frameImage(int tag) const
    {
        return m_pIcon->getIconFrame()->findChildComponentByTag<jqv::gui::Image>(tag);
    }

    static EquipmentIconInfo info(jqv::item::category::ID category, int rarity = 1,
                                  ItemElementType element = ItemElementType::kNeutral, int levelCapStep = 0,
                                  int sex = 0)
    {
        // The level is 12 and the cap 50 in each of these infos; the tests on the level text rely
        // on the 12.
        return EquipmentIconInfo(sex, 1002003, category, element, rarity, 12, 50, levelCapStep, 7, {}, {});
    }

    // Lets the picture's asynchronous load answer; true when the item picture shows the file.
    bool showsPicture(const std::string& file)
    {
        // Polls until the path matches and gives false if the limit of 500 runs out first. The
        // picture is dereferenced in each poll, so setupIcon() has to come first. An empty file
        // name asks for a picture that shows no file.
        return harness().runUntil(
            [this, file] { return frameImage(EquipmentIcon::kPictureTag)->getResourcePath() == file; }, 500);
    }

    std::shared_ptr<EquipmentIcon> m_pIcon;
};

// Locked and empty are separate states: unlocking swaps the lock mark for the empty mark and
// enables the button, but the drawing stays hidden until an item has been set up.
TEST_F(EquipmentIconTest, ANewIconIsLockedAndEmpty)
{
    EXPECT_TRUE(shows("LockedIcon"));
    EXPECT_FALSE(shows("EmptyIcon"));
    EXPECT_FALSE(m_pIcon->getTouchButton()->isEnabled());
    EXPECT_FALSE(shows("Drawing"));
    EXPECT_FALSE(shows("LevelFrame"));

    m_pIcon->setLocked(false);
    EXPECT_TRUE(shows("EmptyIcon"));
    EXPECT_FALSE(shows("LockedIcon"));
    EXPECT_TRUE(m_pIcon->getTouchButton()->isEnabled());
    EXPECT_FALSE(shows("Drawing"));

    ASSERT_TRUE(m_pIcon->setupIcon(info(101)));
    EXPECT_TRUE(shows("Drawing"));
}

TEST_F(EquipmentIconTest, TheViewFileAndTheParentAreRequired)
{
    // The failed assertion is written to the log and create() returns null, so the caller can go
    // on and has to check the result.
    EXPECT_EQ(EquipmentIcon::create(nullptr), nullptr);
    EXPECT_TRUE(log().contains("Assert failed: It is necessary to set up a parent node."));
}

TEST_F(EquipmentIconTest, PicturePathsFollowTheCategoryAndTheSex)
{
    // The icon id is padded to nine digits and split into threes: 1002003 becomes 001_002_003. Sex
    // 0 adds "m" and 1 adds "f"; any other value, such as the 5 here, leaves the place empty and
    // so gives two underscores. Weapon and material paths carry no sex. Materials have the same
    // old and new path, and a category without a short name gives an empty new path.
    const struct {
        int sex;
        jqv::item::category::ID category;
        const char* path;
        const char* oldPath;
    } cases[] = {
        {0, 101, kWeaponPicture, "icon/item/wpn_001_002_003_icon.png"},
        {0, 201, "icon/item/eqp_001_002_003/eqp_001_002_003_m_upper_icon.png",
         "icon/item/eqp_001_002_003_m_upper_icon.png"},
        {1, 202, "icon/item/eqp_001_002_003/eqp_001_002_003_f_lower_icon.png",
         "icon/item/eqp_001_002_003_f_lower_icon.png"},
        {1, 301, "icon/item/eqp_001_002_003/eqp_001_002_003_f_head_icon.png",
         "icon/item/eqp_001_002_003_f_head_icon.png"},
        {5, 301, "icon/item/eqp_001_002_003/eqp_001_002_003__head_icon.png",
         "icon/item/eqp_001_002_003__head_icon.png"},
        {0, 901, "icon/item/fusion/mat_001_002_003_icon.png", "icon/item/fusion/mat_001_002_003_icon.png"},
        {0, 950, "", "icon/item/__icon.png"},
        {0, 4444, "", "icon/item/__icon.png"},
    };
    for (const auto& c : cases) {
        const jqv::IconPath path = jqv::getIconPath(c.sex, 1002003, c.category);
        EXPECT_EQ(path.generate(), c.path) << c.category;
        EXPECT_EQ(jqv::regenerateOldIconPath(path), c.oldPath) << c.category;
    }
    EXPECT_EQ(jqv::getCategoryShortName(901), "fusion/mat");
    EXPECT_EQ(jqv::getCategoryShortName(101), "wpn");
    EXPECT_EQ(jqv::getCategoryShortName(301), "eqp");
    EXPECT_EQ(jqv::getCategoryShortName(950), "");
    EXPECT_EQ(jqv::getCategoryShortName(0), "");
}

TEST_F(EquipmentIconTest, APictureMissingUnderTheNewPathIsTakenFromTheOldOneWithoutALogLine)
{
    m_pIcon->setupIcon(info(201, 1, ItemElementType::kNeutral, 0, 1));
    EXPECT_TRUE(showsPicture(kArmourOldPicture));
    // This has to be checked before the second item is set up, because that item, found under
    // neither path, writes the very line that must be absent here.
    EXPECT_FALSE(log().contains("Not found icon file"));

    m_pIcon->setupIcon(info(301));
    EXPECT_TRUE(showsPicture(""));
    // When both paths fail, the message names the new path and not the old one that was tried
    // last.
    EXPECT_TRUE(log().contains("[Item][Error] [ERROR][ITEM] Not found icon file. "
                               "File:icon/item/eqp_001_002_003/eqp_001_002_003_m_head_icon.png"));
}

TEST_F(EquipmentIconTest, TheThreeImagesStackWithTheirTagsAndAWeaponPictureLiesAboveTheFrame)
{
    // The element background lies at 0 and the frame at 2. An armour picture at 1 is therefore
    // covered by the frame, while a weapon picture at 3 is drawn over it.
    const struct {
        jqv::item::category::ID category;
        int pictureZOrder;
    } cases[] = {{101, 3}, {201, 1}};
    for (const auto& c : cases) {
        m_pIcon->setupIcon(info(c.category, 3, ItemElementType::kFire));
        // The armour row uses sex 0, for which no picture is packed, so its image stays without a
        // file; tags and depths are set all the same.
        EXPECT_TRUE(showsPicture(c.category == 101 ? kWeaponPicture : ""));
        ASSERT_TRUE(frameImage(1200) && frameImage(1201) && frameImage(1202));
        EXPECT_EQ(frameImage(1202)->getLocalZOrder(), 0);
        EXPECT_EQ(frameImage(1201)->getLocalZOrder(), c.pictureZOrder) << c.category;
        EXPECT_EQ(frameImage(1200)->getLocalZOrder(), 2);
        EXPECT_EQ(frameImage(1200)->getResourcePath(), "frame/3.png");
        for (int tag : {1200, 1201, 1202}) {
            EXPECT_EQ(frameImage(tag)->getAnchor().value(), 48);
        }
    }
}

TEST_F(EquipmentIconTest, TheElementBackgroundFollowsTheElementAndTheLevelCapStep)
{
    const std::string directory = "gui/common_base/icon/icon_soubi/";
    // Steps 0 and 1 share the plain background, and the "_02" picture starts at step 2. Elements
    // outside the known range, here 8 and -1, give an empty path, even when the step is 2.
    const struct {
        int element;
        int step;
        std::string picture;
    } cases[] = {
        {0, 0, ""},
        {4, 0, directory + "icon_back_fire.png"},
        {4, 1, directory + "icon_back_fire.png"},
        {4, 2, directory + "icon_back_fire_02.png"},
        {1, 3, directory + "icon_back_dark_02.png"},
        {7, 0, directory + "icon_back_all.png"},
        {8, 2, ""},
        {-1, 0, ""},
    };
    for (const auto& c : cases) {
        m_pIcon->setupIcon(info(201, 1, static_cast<ItemElementType>(c.element), c.step));
        EXPECT_EQ(frameImage(1202)->getResourcePath(), c.picture) << c.element << " " << c.step;
    }
}

TEST_F(EquipmentIconTest, TheSpecialRarityMarkShowsFromRarityTwoWhenEnabled)
{
    m_pIcon->setLocked(false);
    const std::string directory = "gui/common_base/icon/icon_soubi/";
    const struct {
        // Rarity 1 has no mark even when it is enabled, 2 to 5 share one picture, and 6 starts the
        // next.
        int rarity;
        bool shown;
        std::string picture;
    } cases[] = {
        {1, false, ""},
        {2, true, directory + "result03_parts06.png"},
        {5, true, directory + "result03_parts06.png"},
        {6, true, directory + "result03_parts07.png"},
        {7, true, directory + "result03_parts07.png"},
    };
    auto* pMark = static_cast<jqv::gui::Image*>(part("SpecialRareIcon"));
    for (const auto& c : cases) {
        m_pIcon->setupIcon(info(101, c.rarity));
        // Setting up an item must not show the mark by itself. This holds for each row only
        // because the loop switches the mark off again at its end.
        EXPECT_FALSE(pMark->isVisible()) << c.rarity;
        m_pIcon->setEnabledSpecialRarityIcon(true);
        EXPECT_EQ(pMark->isVisible(), c.shown) << c.rarity;
        // The path is compared only for a visible mark, since a hidden one may still hold the
        // picture of an earlier row.
        if (c.shown) {
            EXPECT_EQ(pMark->getResourcePath(), c.picture) << c.rarity;
        }
        m_pIcon->setEnabledSpecialRarityIcon(false);
    }
}

TEST_F(EquipmentIconTest, LevelAndEquipCostAreNeverShownTogether)
{
    m_pIcon->setLocked(false);
    m_pIcon->setupIcon(info(101, 1, ItemElementType::kNeutral, 1));
    auto* pLevel = static_cast<jqv::gui::LabelTTF*>(part("Level"));
    // The text is filled in only when the level is switched on: it is still empty here, after
    // setupIcon(), and reads "12" after setEnabledLevel(true).
    EXPECT_EQ(pLevel->getText(), "");
    m_pIcon->setEnabledEquipCost(true);
    EXPECT_TRUE(shows("EquipCostFrame"));
    EXPECT_FALSE(shows("LevelFrame"));

    // The cost is not switched off first: enabling the level has to hide the cost frame on its
    // own.
    m_pIcon->setEnabledLevel(true);
    EXPECT_TRUE(shows("LevelFrame"));
    EXPECT_FALSE(shows("EquipCostFrame"));
    EXPECT_EQ(pLevel->getText(), "12");
    EXPECT_EQ(pLevel->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(EquipmentIconTest, TheLevelIsFilledYellowBeforeALevelCapReleaseAndOrangeRedAfter)
{
    // Step 0 appears again after step 3 to show that a reused icon goes back to yellow and does
    // not keep the orange red of the item before.
    const struct {
        int levelCapStep;
        engine::Color4B fill;
    } cases[] = {
        {0, engine::Color4B(255, 255, 0, 255)},
        {1, engine::Color4B(255, 69, 0, 255)},
        {3, engine::Color4B(255, 69, 0, 255)},
        {0, engine::Color4B(255, 255, 0, 255)},
    };
    m_pIcon->setLocked(false);
    m_pIcon->setEnabledLevel(true);
    auto* pLevel = static_cast<jqv::gui::LabelTTF*>(part("Level"));
    for (const auto& c : cases) {
        m_pIcon->setupIcon(info(101, 1, ItemElementType::kNeutral, c.levelCapStep));
        // The level colour goes into the fill of the inner text label. The component's own colour
        // has to stay white, so the two are checked separately.
        EXPECT_EQ(pLevel->getTextLabel()->getTextColor(), c.fill) << c.levelCapStep;
        EXPECT_EQ(pLevel->getColor(), engine::Color3B(255, 255, 255)) << c.levelCapStep;
    }
    // An unknown colour name would be replaced by the default and logged, so a silent log shows
    // that the table knew both names.
    EXPECT_FALSE(log().contains("color not Found"));
}

TEST_F(EquipmentIconTest, ALevelDrawnBeforeTheColourTableArrivesIsFilledWithTheDefaultColour)
{
    // A fresh colour table asks for its file again and knows no colour until it arrives.
    jqv::JQVColor::initialize();
    m_pIcon->setLocked(false);
    m_pIcon->setEnabledLevel(true);
    // The harness is not stepped after initialize(), so the table's file cannot have arrived when
    // the level is drawn. Step 0 asks for yellow, which is the name the log line carries.
    m_pIcon->setupIcon(info(101));
    auto* pLevel = static_cast<jqv::gui::LabelTTF*>(part("Level"));
    EXPECT_EQ(pLevel->getTextLabel()->getTextColor(), engine::Color4B(jqv::JQVColor::kDefaultColor, 255));
    EXPECT_TRUE(log().contains("[Utility][Error] [yellow] color not Found. Return the DefaultColor."));
}

TEST_F(EquipmentIconTest, AnEmptyOrLockedIconHidesItsLevelAndAccomplishedMark)
{
    m_pIcon->setLocked(false);
    m_pIcon->setEnabledLevel(true);
    m_pIcon->setupIcon(info(101));
    EXPECT_TRUE(shows("LevelFrame"));
    m_pIcon->setGift(true);
    EXPECT_TRUE(shows("GiftIcon"));
    // Emptying hides what belongs to the item, the level and the drawing, but leaves the gift mark
    // as it was set.
    m_pIcon->setEmpty(true);
    EXPECT_FALSE(shows("LevelFrame"));
    EXPECT_FALSE(shows("Drawing"));
    EXPECT_TRUE(shows("GiftIcon"));
    // The empty state is lifted before locking, so the checks below look at the lock and not at
    // emptiness.
    m_pIcon->setEmpty(false);
    m_pIcon->setLocked(true);
    EXPECT_FALSE(shows("LevelFrame"));
    EXPECT_FALSE(shows("MasterIcon"));
}

TEST_F(EquipmentIconTest, TheSameOwnedItemIsDrawnOnceUntilTheIconIsEmptied)
{
    const auto pItem = item(77, 101, 1002003);
    ASSERT_TRUE(m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *pItem));
    // Removing the images by hand makes a redraw visible: if setupIcon() draws again, the image
    // with tag 1201 is back, and if it skips the work, the look-up stays null. Skipping still
    // returns true.
    m_pIcon->getIconFrame()->removeAllChildComponents();

    EXPECT_TRUE(m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *pItem));
    EXPECT_EQ(frameImage(1201), nullptr);

    // The same object is changed in place, so the icon can notice it only by comparing with values
    // it kept itself; comparing pointers would miss the new level.
    pItem->level = 13;
    EXPECT_TRUE(m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *pItem));
    EXPECT_NE(frameImage(1201), nullptr);

    m_pIcon->getIconFrame()->removeAllChildComponents();
    // Emptying makes the icon forget what it has drawn, so the unchanged item is drawn again.
    // Otherwise a reused slot would stay blank.
    m_pIcon->setEmpty(true);
    EXPECT_TRUE(m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *pItem));
    EXPECT_NE(frameImage(1201), nullptr);
}

TEST_F(EquipmentIconTest, EmptySlotPicturesByTypeAndAuxiliaryBox)
{
    EXPECT_EQ(EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyWeapon),
              "gui/Equipment/soubi_parts04.png");
    EXPECT_EQ(EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyAuxiliary),
              "gui/Equipment/soubi_parts10.png");
    EXPECT_EQ(EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyAccessoryAuxiliary),
              "gui/Equipment/soubi_parts07.png");
    // Values outside the enum, above or below it, give an empty name and not a neighbour's
    // picture.
    EXPECT_EQ(EquipmentIcon::getEmptyIconFileName(static_cast<EquipmentIcon::EmptyIconType>(9)), "");
    EXPECT_EQ(EquipmentIcon::getEmptyIconFileName(static_cast<EquipmentIcon::EmptyIconType>(-1)), "");
    // Despite its name, this function returns an EmptyIconType, which still has to go through
    // getEmptyIconFileName() to become a path.
    EXPECT_EQ(EquipmentIcon::getAuxiliaryEmptyIconFileName(jqv::ITEM_BOX_TYPE_PROTECTOR_AUXILIARY),
              EquipmentIcon::kEmptyProtectorAuxiliary);
    EXPECT_EQ(EquipmentIcon::getAuxiliaryEmptyIconFileName(jqv::ITEM_BOX_TYPE_ACCESSORY_AUXILIARY),
              EquipmentIcon::kEmptyAccessoryAuxiliary);
    EXPECT_EQ(EquipmentIcon::getAuxiliaryEmptyIconFileName(jqv::ITEM_BOX_TYPE_AUXILIARY),
              EquipmentIcon::kEmptyAuxiliary);
}

} // namespace

namespace {

constexpr const char* kArmourPicture = "icon/item/eqp_001_002_003/eqp_001_002_003_f_upper_icon.png";
// Neither of the two ring paths is in the package; they serve as the look-ups expected for a
// picture that is missing everywhere.
constexpr const char* kRingPicture = "icon/item/eqp_001_002_003/eqp_001_002_003_m_head_icon.png";
constexpr const char* kRingOldPicture = "icon/item/eqp_001_002_003_m_head_icon.png";

// Records every storage look-up of an item picture, over a cache directory that can take a patch.
class EquipmentIconPictureLookupTest : public EquipmentIconTest {
protected:
    // The constructor runs before SetUp(), so the recording look-up is already in place when the
    // first icon is created. It passes each question on to the real storage check, so the answers
    // stay genuine.
    EquipmentIconPictureLookupTest()
    {
        jqv::schedule::Synchronizer::initialize();
        m_previousLookup = jqv::IconPictureCache::replaceLookup([this](const std::string& file) {
            m_asked.push_back(file);
            return jqv::ResourceManager::isExist<jqv::TextureResource>(file);
        });
    }

    // The recording look-up captures this fixture, so the previous one has to be put back before
    // the fixture is gone. The teardown reverses the order of the constructor.
    ~EquipmentIconPictureLookupTest() override
    {
        jqv::IconPictureCache::replaceLookup(std::move(m_previousLookup));
        jqv::schedule::Synchronizer::terminate();
    }

    // The files looked up since the last call.
    std::vector<std::string> takeAsked() { return std::exchange(m_asked, {}); }

    void installPatch(const resourcetest::StorageContents& patch)
    {
        // The files are written before the list is updated, so that the update can find them, and
        // one step is run before a test looks at pictures again.
        patch.writeTo(m_cache, "patch/", "");
        jqv::ResourceManager::updatePatchFileList();
        harness().step();
    }

    // Shows the info on a new icon, as a row coming into view does.
    bool showsOnNewIcon(const EquipmentIconInfo& shown, const std::string& file)
    {
        // A new icon has drawn nothing yet, so it cannot skip the work as a reused one does. If no
        // look-up is recorded, the answer must come from the cache that the icons share.
        m_pIcon = jqv::cc_make_shared(EquipmentIcon::create(m_pRoot.get()));
        return m_pIcon->setupIcon(shown) && showsPicture(file);
    }

    // Declared before m_application, whose initialiser reads this path; members are destroyed in
    // reverse, so the directory also outlives the application that uses it.
    testkit::TemporaryDirectory m_cache{"game-icon-cache"};
    testkit::ScopedApplication m_application{
        testkit::ScopedApplication::withCacheDirectory(m_cache.path() + "/")};
    jqv::IconPictureCache::Lookup m_previousLookup;
    std::vector<std::string> m_asked;
};

TEST_F(EquipmentIconPictureLookupTest, APictureIsLookedUpOnceInTheProcessAtMostTwice)
{
    // The weapon is found at the first question, the armour only at the second under its old path,
    // and the ring at neither, so it too costs two.
    const struct {
        EquipmentIconInfo shown;
        const char* file;
        std::vector<std::string> asked;
    } cases[] = {
        {info(101), kWeaponPicture, {kWeaponPicture}},
        {info(201, 1, ItemElementType::kNeutral, 0, 1),
         kArmourOldPicture,
         {kArmourPicture, kArmourOldPicture}},
        {info(301), "", {kRingPicture, kRingOldPicture}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(showsOnNewIcon(c.shown, c.file)) << c.file;
        EXPECT_EQ(takeAsked(), c.asked) << c.file;
    }
    // The second round repeats the rows on new icons and must ask nothing, not even for the ring:
    // a failed search is remembered like a successful one.
    for (const auto& c : cases) {
        EXPECT_TRUE(showsOnNewIcon(c.shown, c.file)) << c.file;
        EXPECT_TRUE(takeAsked().empty()) << c.file;
    }
    // A missing picture is still reported on every appearance.
    const std::vector<std::string> lines = log().lines();
    // The two lines are those of the ring, one from each round; the armour's fallback writes none.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Not found icon file") != std::string::npos;
                            }),
              2);
}

TEST_F(EquipmentIconPictureLookupTest, APatchListUpdateHasThePicturesLookedUpAgain)
{
    EXPECT_TRUE(showsOnNewIcon(info(201, 1, ItemElementType::kNeutral, 0, 1), kArmourOldPicture));
    EXPECT_TRUE(showsOnNewIcon(info(101), kWeaponPicture));
    // Drops the look-ups made before the patch, so that the list checked below holds only those
    // made after it.
    takeAsked();

    installPatch(
        resourcetest::StorageContents().file(kArmourPicture, png(6, 6, engine::Color4B(1, 2, 3, 255))));
    EXPECT_TRUE(showsOnNewIcon(info(201, 1, ItemElementType::kNeutral, 0, 1), kArmourPicture));
    EXPECT_TRUE(showsOnNewIcon(info(101), kWeaponPicture));
    // The armour is now found under its new path, so the old one is no longer asked for. The
    // weapon is asked for again although the patch does not contain it: the update discards all
    // remembered answers, not just those for the patched files.
    EXPECT_EQ(takeAsked(), (std::vector<std::string>{kArmourPicture, kWeaponPicture}));

    EXPECT_TRUE(showsOnNewIcon(info(201, 1, ItemElementType::kNeutral, 0, 1), kArmourPicture));
    EXPECT_TRUE(takeAsked().empty());
}

} // namespace
