/*
 * Checks the icon left of a player's name that is chosen from a mask of state bits. The fixture
 * serves a JSON setting with four entries and their pictures, loads it and waits until it has
 * arrived, and onName() adds a name with an icon beside it. setPlayerState() then picks, among the
 * enabled entries whose bit is set, the one with the lowest priority number, or empties the icon
 * if there is none. The loaded setting is shared state, so it is unloaded after each test.
 */
#include "WidgetFixture.h"

#include "character/PlayerStateIconSetting.h"
#include "character/widget/PlayerStateIcon.h"
#include "gui/Image.h"

#include <string>

namespace {

namespace icon = jqv::playerstate::icon::setting;
using jqv::PlayerStateIcon;

// Builds one entry of the setting, for example {"enabled": true, "priority": 2, "image":
// "gui/state/battle.png", "state": {"flag": 1, "name": "s"}}. The image is inserted without
// escaping, so it must not contain quotes or backslashes.
std::string entry(bool enabled, int priority, const std::string& image, unsigned int flag)
{
    return R"({"enabled": )" + std::string(enabled ? "true" : "false") + R"(, "priority": )" +
           std::to_string(priority) + R"(, "image": ")" + image + R"(", "state": {"flag": )" +
           std::to_string(flag) + R"(, "name": "s"}})";
}

// Afk (bit 2) 12 x 12 at priority 5, battle (bit 1) 20 x 16 at priority 2, a disabled trade (bit 3)
// at priority 1, and a flag of 40 at priority 0 that never matches.
class PlayerStateIconTest : public WidgetFixture {
protected:
    PlayerStateIconTest()
    {
        const std::string settings = R"({"setting": {"images": [)" + entry(true, 5, "gui/state/afk.png", 2) +
                                     ", " + entry(true, 2, "gui/state/battle.png", 1) + ", " +
                                     entry(false, 1, "gui/state/trade.png", 3) + ", " +
                                     entry(true, 0, "gui/state/far.png", 40) + "]}}";
        // The package has to be in place before load() is called, since the setting is read from
        // it.
        startLayer(resourcetest::StorageContents()
                       .file(icon::kSettingPath, settings)
                       .file("gui/state/afk.png", png(12, 12, engine::Color4B(255, 0, 0, 255)))
                       .file("gui/state/battle.png", png(20, 16, engine::Color4B(0, 255, 0, 255)))
                       .file("gui/state/trade.png", png(8, 8, engine::Color4B(0, 0, 255, 255)))
                       .file("gui/state/far.png", png(8, 8, engine::Color4B(0, 0, 255, 255))));
        EXPECT_TRUE(icon::load());
        // A true result from load() does not mean the setting is there yet; the log line marks
        // that, and the wait gives up at 500.
        EXPECT_TRUE(
            harness().runUntil([this] { return log().contains("[ playerstate icon setting ]"); }, 500));
        harness().step(2);
    }

    ~PlayerStateIconTest() override { icon::unload(); }

    PlayerStateIcon* onName()
    {
        // The name is 50 by 20 around the middle 20, so it spans -5 to 45 and 80 to 100. A 20 by
        // 16 icon on its left therefore starts at -5 - 20 = -25 and 90 - 8 = 82.
        SizedWidget* pName = SizedWidget::create(jqv::kWidgetType_CharacterName, 50, 20);
        EXPECT_NE(nullptr, m_pLayer->add(pName, 1, engine::Vec2()));
        PlayerStateIcon* pIcon = PlayerStateIcon::create();
        EXPECT_NE(nullptr, m_pLayer->add(pIcon, jqv::kWidgetType_CharacterName, 8, engine::Vec2()));
        return pIcon;
    }
};

TEST_F(PlayerStateIconTest, TheEnabledMatchOfLowestPriorityIsShownLeftOfTheName)
{
    // Disabled and unmatchable entries are kept in the setting, so they are passed over when a
    // state is applied.
    ASSERT_EQ(icon::getSetting().images.size(), 4u);
    PlayerStateIcon* pIcon = onName();
    EXPECT_EQ(pIcon->getType(), jqv::kWidgetType_PlayerStateIcon);
    EXPECT_EQ(pIcon->getImage()->getSprite(), nullptr);

    // Bits 1, 2 and 3: trade is disabled, battle comes before afk.
    pIcon->setPlayerState(0b1110);
    EXPECT_EQ(pIcon->getImage()->getResourcePath(), "gui/state/battle.png");
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(20, 16));
    EXPECT_EQ(pIcon->getImage()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(pIcon->getImage()->getPosition(), engine::Vec2(10, 8));
    // Its right edge on the name's left edge, centred on it.
    EXPECT_EQ(boxInRoot(*pIcon), engine::Rect(-25, 82, 20, 16));

    // With bit 2 alone, afk is the match although its priority number is the highest.
    pIcon->setPlayerState(0b0100);
    EXPECT_EQ(pIcon->getImage()->getResourcePath(), "gui/state/afk.png");
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(12, 12));
}

TEST_F(PlayerStateIconTest, NoMatchLeavesTheIconEmpty)
{
    PlayerStateIcon* pIcon = onName();
    pIcon->setPlayerState(0b0010);
    // There must be a picture first, or the empty icon below would prove nothing.
    ASSERT_NE(pIcon->getImage()->getSprite(), nullptr);

    // Only the disabled bit 3, and every bit: none is bit 40.
    pIcon->setPlayerState(1U << 3);
    EXPECT_EQ(pIcon->getImage()->getSprite(), nullptr);
    // A 32-bit mask has no bit 40, so the entry of priority 0 does not match even with every bit
    // set, and battle wins with 2.
    pIcon->setPlayerState(0xFFFFFFFFU);
    EXPECT_EQ(pIcon->getImage()->getResourcePath(), "gui/state/battle.png");
    pIcon->setPlayerState(1U << 3);
    EXPECT_EQ(pIcon->getImage()->getSprite(), nullptr);
    pIcon->setPlayerState(0);
    EXPECT_EQ(pIcon->getImage()->getSprite(), nullptr);
}

} // namespace
