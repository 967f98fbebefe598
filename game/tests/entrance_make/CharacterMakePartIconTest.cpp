// A part icon: its picture or swatch by part type, the files of the own character's sex, and a tap
// that only ever selects.
#include "CharacterMakeFixture.h"

#include "entrance_make/CharacterMakePartIcon.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"

#include <gtest/gtest.h>

namespace {

using jqv::CharacterMake;
using jqv::CharacterMakePartIcon;

class CharacterMakePartIconTest : public CharacterMakeFixture {};

TEST_F(CharacterMakePartIconTest, TheFilesFollowTheOwnCharactersSex)
{
    startMake();
    // Sex 0 gives the "m" files and both 1 and 2 give the "f" files. The paths are just compared
    // as text, so it doesn't matter that face 12 and the "f" pictures are not in the package.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "gui/characreate/make/hair/hair_m_07.png", "gui/characreate/make/face/face_m_12.png"},
        {1, "gui/characreate/make/hair/hair_f_07.png", "gui/characreate/make/face/face_f_12.png"},
        {2, "gui/characreate/make/hair/hair_f_07.png", "gui/characreate/make/face/face_f_12.png"},
    };
    for (const auto& [sex, hair, face] : cases) {
        // Changes a copy and stores it back, because the path functions take no sex and have to
        // follow the own character's current shape.
        jqv::ShapeInfo shape = jqv::OwnManager::getInstance()->getShapeInfo();
        shape.setShapeInfo(sex, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.0f);
        jqv::OwnManager::getInstance()->setShapeInfo(shape);
        EXPECT_EQ(CharacterMakePartIcon::getPathHair(7), hair) << sex;
        EXPECT_EQ(CharacterMakePartIcon::getPathFace(12), face) << sex;
    }
}

TEST_F(CharacterMakePartIconTest, ATapSelectsAndASecondTapKeepsTheSelection)
{
    startMake();
    const engine::RefPtr<jqv::gui::Group> pRow(jqv::gui::Group::create());
    const engine::RefPtr<CharacterMakePartIcon> pIcon(
        CharacterMakePartIcon::create(pRow.get(), CharacterMake::kPartType_Face, 3));
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getLayout()->getParent(), pRow.get());
    EXPECT_TRUE(pIcon->getImagePart()->isVisible());
    EXPECT_FALSE(pIcon->getColorPalette()->isVisible());
    EXPECT_FALSE(pIcon->getImageSelect()->isVisible());
    // The second pass would fail if the button worked as a toggle, since the icon would then be
    // deselected.
    for (int tap = 0; tap < 2; ++tap) {
        pIcon->getSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        EXPECT_TRUE(pIcon->isSelected());
        EXPECT_TRUE(pIcon->getImageSelect()->isVisible());
    }
    // The same icon changes from picture to swatch when its type changes; the selection is taken
    // off separately by setSelect.
    pIcon->setPartType(CharacterMake::kPartType_EyeColor);
    EXPECT_FALSE(pIcon->getImagePart()->isVisible());
    EXPECT_TRUE(pIcon->getColorPalette()->isVisible());
    pIcon->setSelect(false);
    EXPECT_FALSE(pIcon->getImageSelect()->isVisible());
}

TEST_F(CharacterMakePartIconTest, ALayoutWithoutItsPartsOrARowMakesNoIcon)
{
    // The confirmation's layout is served under the icon's path, so the file loads but holds none
    // of the parts an icon looks for. Creation then has to give null instead of a half-built icon.
    m_iconLayout = "guiCharacterMakePaymentConfirm";
    startMake();
    const engine::RefPtr<jqv::gui::Group> pRow(jqv::gui::Group::create());
    EXPECT_EQ(CharacterMakePartIcon::create(pRow.get(), CharacterMake::kPartType_Hair, 1), nullptr);
    EXPECT_EQ(CharacterMakePartIcon::create(nullptr, CharacterMake::kPartType_Hair, 1), nullptr);
}

} // namespace
