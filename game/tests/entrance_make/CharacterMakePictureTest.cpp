// The paid character make window on the software device: its buttons, the chosen tab and the hair
// icons drawn where the layout puts them.
#include "CharacterMakeFixture.h"

#include "entrance_make/CharacterMakePartIcon.h"
#include "gui/Button.h"
#include "gui/Image.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using jqv::CharacterMake;

class CharacterMakePictureTest : public CharacterMakeFixture {
protected:
    // Reads the pixel at the component's middle after turning its local centre into screen
    // coordinates: a 90 by 90 picture is read at its local (45, 45). Whatever is drawn on top
    // there is what comes back, which is how the selection mark is seen.
    engine::Color4B centreOf(const jqv::gui::Component& component)
    {
        const engine::Size& size = component.getContentSize();
        const engine::Vec2 centre =
            component.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    // Writes a picture just when the environment names a directory; otherwise the test leaves no
    // file behind.
    void shot(const char* name)
    {
        if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
            EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/" + name));
        }
    }
};

TEST_F(CharacterMakePictureTest, ThePaidWindowDrawsBothButtonsAndTheHairIcons)
{
    // Pixels are asked for before startMake starts the game, since centreOf and the golden
    // comparison both read them.
    harness().usePixels();
    startMake();
    const std::shared_ptr<CharacterMake> pWindow = jqv::gui::WindowManager::createWindowDirect<CharacterMake>(
        engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f), GmClProto::t_ScriptUID(kScriptHigh, kScriptLow),
        CharacterMake::kPaymentWindow);
    ASSERT_NE(pWindow, nullptr);
    harness().step(2);
    shot("character_make_paid.png");
    EXPECT_EQ(centreOf(*pWindow->getYesButton()), engine::Color4B(60, 160, 80, 255));
    EXPECT_EQ(centreOf(*pWindow->getNoButton()), engine::Color4B(160, 60, 60, 255));
    const auto& pOwnHair = pWindow->getPartIcons().at(kOwnHair - 1);
    // The fill of the fixture's hair pictures. The selection picture has green 230 at alpha 120,
    // so plain blending lifts green from 120 to about 172: 120 + 110 * 120 / 255.
    const engine::Color4B plain(200, 120, 40, 255);
    EXPECT_EQ(centreOf(*pWindow->getPartIcons().at(0)->getImagePart()), plain);
    const engine::Color4B marked = centreOf(*pOwnHair->getImagePart());
    EXPECT_NE(marked, plain) << "the selection mark over the own hair";
    EXPECT_GT(marked.g, plain.g);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/character_make_paid.png")));
}

} // namespace
