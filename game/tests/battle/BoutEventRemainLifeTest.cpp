// Lives on the name plates: the plate's counter from the server's lives information, and the
// remain-life event changing it.
#include "CharacterFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/BattleReceiver.h"
#include "battle/BoutEventRemainLife.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/RemainingLivesCounter.h"
#include "network/port/OwnPort.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::RemainingLivesCounter;

// Supplies every file the counter asks for in these tests, so that hasTextures() can come true.
// The three count pictures share one texture because the tests read numbers and flags, not pixels.
void livesFiles(resourcetest::StorageContents& files)
{
    DdsFileWriter file = DdsFileWriter::rgba8(8, 8);
    // Four bytes for each of the 8 x 8 pixels make 256 bytes. The value 220 fills the alpha byte
    // too, so the picture is not fully transparent.
    file.pixels.assign(4 * 8 * 8, 220);
    const std::string texture = resourcetest::textOf(file.bytes());
    qxan::data::Document document = testkit::flashDocument(16, 16, 30);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "loss", 15),
                      qxan::data::FRAME_TYPE_STATIC, 0, 15, 30);
    files.file("gui/Battle/life_count_02.dds", texture)
        .file("gui/Battle/life_count_00.dds", texture)
        .file("gui/Battle/life_count_01.dds", texture)
        .file(RemainingLivesCounter::kHudAnimationPath, resourcetest::textOf(testkit::serialize(document)));
}

// Makes CUID 1 the player's own. A character appearing as 1 is therefore the own one, and 2 is
// somebody else.
class OwnHero : public jqv::OwnPort {
public:
    std::uint64_t getLoginCUID() const override { return 1; }
};

class BoutEventRemainLifeTest : public battletest::CharacterFixture {
protected:
    BoutEventRemainLifeTest() : CharacterFixture(nullptr, false, &livesFiles) {}

    // Waits for the textures before handing the counter out, so that later visibility checks do
    // not depend on loading. The character must have appeared, since the lookup is dereferenced
    // unchecked. A plate without a counter gives null, which the tests assert against.
    RemainingLivesCounter* livesOf(std::uint64_t uid)
    {
        jqv::CharacterInfoView* pView = characters().getCharacterByCUID(uid)->getCharacterInfoView();
        RemainingLivesCounter* pLives = pView->getRemainingLivesCounter();
        if (pLives) {
            m_harness.runUntil([pLives] { return pLives->hasTextures(); }, 200);
        }
        return pLives;
    }

    // Executes the event directly, without a sequencer, at clock 0. The result is the event's own
    // answer, true meaning that it is finished.
    bool run(std::uint64_t uid, int maximum, int remaining)
    {
        const engine::RefPtr<jqv::BoutEventRemainLife> pEvent(
            new jqv::BoutEventRemainLife(*m_pBout, 1, 0, 0, uid, maximum, remaining));
        return pEvent->execute(0, 1.0f);
    }

    // Declared before the receiver, so the port is in place when the receiver is built and is
    // still there when it is destroyed.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<OwnHero>()};
    jqv::BattleReceiver m_receiver;
};

TEST_F(BoutEventRemainLifeTest, AnotherCharactersLivesShowOnItsPlateAndTheEventChangesThem)
{
    appear(2, 20, true, 700, 200, 2);
    m_receiver.setRemainingLives(2, 3, 3);
    RemainingLivesCounter* pLives = livesOf(2);
    ASSERT_NE(pLives, nullptr);
    EXPECT_TRUE(pLives->isActive()) << "the name was shown already";
    EXPECT_FLOAT_EQ(pLives->getScale(), 0.5f);
    EXPECT_TRUE(run(2, 3, 1));
    EXPECT_EQ(pLives->getLives(), 1u);
    // The count is read back as an unsigned number, so -5 has to be clamped to 0 rather than wrap
    // to a huge value.
    EXPECT_TRUE(run(2, 3, -5)) << "a negative count is none";
    EXPECT_EQ(pLives->getLives(), 0u);
    EXPECT_TRUE(run(99, 3, 1)) << "an unknown character finishes the event too";
}

TEST_F(BoutEventRemainLifeTest, LivesSetBeforeTheNamePresentationWaitForIt)
{
    // The trailing false leaves the name presentation still to come, so the counter holds its
    // lives but stays inactive.
    jqv::BoutCharacter* pCharacter = appear(2, 20, true, 700, 200, 2, 100, 100, false);
    pCharacter->setRemainingLives(2, 2);
    RemainingLivesCounter* pLives = livesOf(2);
    ASSERT_NE(pLives, nullptr);
    EXPECT_FALSE(pLives->isActive());
    // Starting the presentation activates the counter at once, yet it remains invisible until its
    // delay has passed.
    pCharacter->getCharacterInfoView()->fadeOutName(true);
    EXPECT_TRUE(pLives->isActive());
    EXPECT_FALSE(pLives->isVisible());
    m_harness.runFor(3.3);
    EXPECT_TRUE(pLives->isVisible()) << "an enemy's lives show after 3.25 s";
}

TEST_F(BoutEventRemainLifeTest, TheOwnCharactersLivesGoToTheFrontHudNotThePlate)
{
    appear(1, 10, false, 200, 250, 1);
    m_receiver.setRemainingLives(1, 2, 2);
    RemainingLivesCounter* pLives = livesOf(1);
    ASSERT_NE(pLives, nullptr);
    // The event finishes although the plate does not take the new count: 1 life remains, but the
    // plate still reads 2.
    EXPECT_TRUE(run(1, 2, 1));
    EXPECT_EQ(pLives->getLives(), 2u) << "the plate keeps its count; without a front HUD nothing shows";
}

} // namespace
