/*
 * Builds the equipment icon and the status window from the world's packaged files and compares
 * rectangles measured on them. The icon test finds the word in each item picture by its colour and
 * checks that it overlaps none of the parts laid over the picture. The avatar test runs the flash
 * figure until its motion is showing, then checks its box against the one the layout gives it.
 * Both boxes of a comparison are in the space of the same root component, so they can be compared
 * directly.
 */
#include "localworld/EquipmentWindows.h"

#include "localworld/AvatarPictures.h"
#include "localworld/DataTables.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/FusionWindows.h"
#include "localworld/GachaWorld.h"
#include "localworld/Pictures.h"

#include "DecodedPicture.h"
#include "WorldWindowsFixture.h"

#include "base/object/CCMakeShared.h"
#include "field_avatar/Avatar.h"
#include "flash/engine/FlashEngine.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/table/MotionTbl.h"
#include "gui/Component.h"
#include "gui/Image.h"
#include "item_select/StatusWindow.h"
#include "item_select/avatar/EquipmentAvatarView.h"
#include "sprite/Sprite.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Component;
using localworldtest::boxIn;
using vardel::localworld::EquipmentWorld;
using vardel::localworld::kItemWordColour;
using vardel::localworld::weaponIconPath;

// Both the icon's side in layout units and the picture's side in pixels. As the two are equal,
// pixelsOf can use pixel positions as icon positions without scaling.
constexpr float kIconSize = 90.0f;

// The box of the picture's pixels of the colour, in the space of an icon the picture covers whole
// (y up); an empty box when it has none.
engine::Rect pixelsOf(const std::string& png, const vardel::localworld::Rgba& colour)
{
    const localworldtest::DecodedPicture picture(png);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(picture.width(), static_cast<int>(kIconSize));
    EXPECT_EQ(picture.height(), static_cast<int>(kIconSize));
    // The bounds start inside out, so the first matching pixel sets all four, and right stays -1
    // when nothing matches.
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Picture rows count down from the top while the icon's y counts up, so the lowest matching
    // row gives the box's y. Matches in columns 5 to 14 and rows 10 to 19 give x 5, y 90 - 20 =
    // 70, width 10 and height 10; the + 1 counts the last pixel's own extent.
    return {static_cast<float>(left), kIconSize - static_cast<float>(bottom + 1),
            static_cast<float>(right + 1 - left), static_cast<float>(bottom + 1 - top)};
}

// The equipment icon's layout as the world packages it, over the world's item pictures.
class LocalWorldEquipmentIconTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::equipmentWindows(),
                      vardel::localworld::fusionWindows()});
    }
};

// The words of the world's item pictures lie clear of what an icon lays over its picture: the gift
// mark and either special-rarity mark in its top corners, as the gacha's prize shows them, and the
// level band along its foot.
TEST_F(LocalWorldEquipmentIconTest, TheItemPicturesWordsLieClearOfTheCornerMarksAndTheLevelBand)
{
    const engine::RefPtr<Component> pIcon = build("gui/Equipment/equipment_icon.lua");
    ASSERT_TRUE(pIcon);
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(kIconSize, kIconSize));
    std::vector<engine::Rect> covers;
    for (const char* name : {"GiftIcon", "LevelFrame"}) {
        const Component* pPart = pIcon->findChildComponentByName<Component>(name);
        ASSERT_NE(pPart, nullptr) << name;
        covers.push_back(boxIn(*pIcon, *pPart));
    }
    auto* pRarity = pIcon->findChildComponentByName<jqv::gui::Image>("SpecialRareIcon");
    ASSERT_NE(pRarity, nullptr);
    // Both marks are shown by the one component, so each is measured right after it is set, before
    // the next replaces it.
    for (const char* mark : {"result03_parts06.png", "result03_parts07.png"}) {
        pRarity->setSprite(jqv::Sprite::create(std::string("gui/common_base/icon/icon_soubi/") + mark));
        covers.push_back(boxIn(*pIcon, *pRarity));
    }
    // A part without area would cover nothing, and the overlap check below would prove nothing
    // about it.
    for (const engine::Rect& cover : covers) {
        EXPECT_GT(cover.size.width * cover.size.height, 0.0f);
    }

    for (const std::string& picture :
         {weaponIconPath(EquipmentWorld::kHeldSword), weaponIconPath(EquipmentWorld::kSpareSword),
          weaponIconPath(static_cast<std::uint32_t>(vardel::localworld::GachaWorld::kPickupIcon)),
          std::string("icon/item/fusion/mat_000_001_003_icon.png")}) {
        SCOPED_TRACE(picture);
        const engine::Rect word = pixelsOf(m_files.at(picture), kItemWordColour);
        // An empty box means that the picture has no pixel of the word's colour, which would leave
        // nothing to compare with the covers.
        ASSERT_GT(word.size.width, 0.0f);
        for (const engine::Rect& cover : covers) {
            EXPECT_FALSE(word.intersectsRect(cover))
                << "word " << word.getMinX() << "," << word.getMinY() << " to " << word.getMaxX() << ","
                << word.getMaxY() << " under " << cover.getMinX() << "," << cover.getMinY() << " to "
                << cover.getMaxX() << "," << cover.getMaxY();
        }
    }
}

// The status window's avatar as the equipment screen shows it, over the world's layout, motion table and
// figure.
class LocalWorldStatusAvatarTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
        startWindows({vardel::localworld::pictures(), vardel::localworld::equipmentWindows(),
                      vardel::localworld::dataTables(), vardel::localworld::avatarFiles()});
        // Follows startWindows, which is handed the data tables among its files.
        jqv::MotionTbl::initialize("./");
    }

    // Ends what SetUp started in the opposite order, the motion table first and the engine last,
    // with the renderer in between.
    void TearDown() override
    {
        jqv::MotionTbl::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
        jqv::flash::Engine::terminate();
    }
};

// The hunter stands whole inside the avatar's box, with the world's sword in hand and without a weapon
// (motion object 0), front and back.
TEST_F(LocalWorldStatusAvatarTest, TheAvatarStandsInsideItsBox)
{
    const std::shared_ptr<Component> pRoot = jqv::cc_make_shared(
        jqv::gui::WindowFactory::getInstance()->createWindowFromFile(jqv::StatusWindow::kLayoutFile));
    ASSERT_TRUE(pRoot);
    const Component* pBox = pRoot->findChildComponentByName<Component>("AvatarBG");
    ASSERT_NE(pBox, nullptr);
    const engine::Rect box = boxIn(*pRoot, *pBox);
    const std::shared_ptr<jqv::EquipmentAvatarView> pView = jqv::EquipmentAvatarView::create();
    pView->setRootComponent(pRoot);
    const vardel::localworld::EquipmentWorld items{std::make_shared<vardel::localworld::OwnRecord>()};
    const GmClProto::t_ItemInfoOne* pSword = items.record(EquipmentWorld::kHeldSword);
    ASSERT_NE(pSword, nullptr);
    // Four passes over one view: the sword front and rear, then no weapon front and rear.
    for (const int motionObject : {static_cast<int>(pSword->uMaleMotionObjectID), 0}) {
        for (const bool rear : {false, true}) {
            SCOPED_TRACE(std::to_string(motionObject) + (rear ? " rear" : " front"));
            pView->applyShapeMotionObject(motionObject);
            // The button is used as a toggle, so it is pressed only when the view faces the other
            // way. The side carries over between passes: after the sword's rear pass, the front
            // pass without a weapon has to turn the view back.
            if (pView->isRear() != rear) {
                pView->onTouchUpButton(nullptr, nullptr);
            }
            pView->refresh();
            const jqv::Avatar& avatar = *pView->getAvatar();
            // The box is measured only once a player exists and the avatar's motion is the one the
            // view asks for; earlier, it could still belong to the previous pass's motion. The
            // limit of 600 makes a motion that never starts fail the test instead of hanging it.
            ASSERT_TRUE(harness().runUntil(
                [&avatar, &pView] {
                    return avatar.getCurrentPlayer() != nullptr &&
                           avatar.getCurrentMotionName() == pView->getMotionName();
                },
                600));
            localworldtest::expectInside(boxIn(*pRoot, *avatar.getCurrentPlayer()), box);
        }
    }
}

} // namespace
