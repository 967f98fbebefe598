// The equipment select screen fading back to the music its sixth-sense workbench found.
#include "startup/adapters/item/ItemSixthSense.h"

#include "../../item_select/SelectEquipmentFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "sixth_sense/SixthSense.h"
#include "system/sound/SoundManager.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

const MultiID kHomeMusic(1, 0, 10);
const MultiID kGroupMusic(1, 0, 20);

// Runs the screen with the real sixth-sense adapter and sound manager, and watches the music when
// the screen is removed.
class EquipmentScreenMusicTest : public selecttest::SelectEquipmentFixture {
protected:
    ~EquipmentScreenMusicTest() override
    {
        // Removing the screen can start a fade, so the windows go before the sound manager does.
        gui::WindowManager::terminateAllWindowSync();
        sixth_sense::terminate();
        SoundManager::terminate();
    }

    void SetUp() override
    {
        SoundManager::initialize();
        sixth_sense::initialize();
        // The home music is requested before the screen opens, so that it is what the workbench
        // finds.
        SoundManager::playMusicAfterFade(kHomeMusic, 0.5F, true);
        startScreen();
        m_pScreen = open();
        ASSERT_TRUE(m_pScreen);
        ASSERT_TRUE(m_pScreen->getNormalDataSet()->workbench);
        // The opening fade is waited out; a later isFade then tells of the screen's leaving alone.
        ASSERT_TRUE(harness().runUntil([] { return !SoundManager::isFade(); }));
    }

    testkit::ScopedPort<EquipmentSixthSensePort> m_sixthSense{std::make_unique<ItemSixthSense>()};
    std::shared_ptr<SelectEquipment> m_pScreen;
};

TEST_F(EquipmentScreenMusicTest, LeavingAfterAnotherMusicFadesBackToTheWorkbenchesMusic)
{
    SoundManager::playMusicAfterFade(kGroupMusic, 0.5F, true);
    ASSERT_TRUE(harness().runUntil([] { return !SoundManager::isFade(); }));
    gui::WindowManager::removeWindow(m_pScreen);
    EXPECT_TRUE(SoundManager::isFade());
    // The target music already counts as the current one while its fade is still running.
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kHomeMusic);
}

TEST_F(EquipmentScreenMusicTest, LeavingWithTheSameMusicLeavesItPlaying)
{
    gui::WindowManager::removeWindow(m_pScreen);
    EXPECT_EQ(SoundManager::getCurrentPlayingBGM(), kHomeMusic);
    EXPECT_FALSE(SoundManager::isFade());
}

} // namespace
} // namespace jqv
