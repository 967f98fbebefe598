/*
 * Tests the static tutorial manager, which passes each call on to a player for its topic or to the
 * sealer, both supplied by a factory. The recording classes write the calls they receive into
 * lists owned by the test. This shows which piece was reached, in what order, and that a call
 * without its piece does nothing.
 */
#include "quest/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::TutorialManager;

class RecordingPlayer : public jqv::TutorialPlayer {
public:
    // The list is held by reference, because the manager owns and destroys the player while the
    // test still reads the calls. The list must outlive the player.
    explicit RecordingPlayer(std::vector<std::string>& calls) : m_calls(calls) {}
    void start(engine::Node* /*target*/) override { m_calls.emplace_back("start"); }
    void close() override { m_calls.emplace_back("close"); }
    void startStep(int step, engine::Node* /*target*/) override
    {
        m_calls.push_back("step " + std::to_string(step));
    }
    // Answers true so that a false from isBattleTutorialHold proves that neither recording player
    // was asked.
    bool isHold() const override { return true; }

private:
    std::vector<std::string>& m_calls;
};

class RecordingSealer : public jqv::TutorialSeals {
public:
    explicit RecordingSealer(std::vector<std::string>& calls) : m_calls(calls) {}
    void checkIconSealByFlag(int flag, jqv::gui::Component* /*icon*/, const std::string& cover) override
    {
        m_calls.push_back("seal " + std::to_string(flag) + " " + cover);
    }
    void checkIconSealByFlag(int flag, jqv::gui::Component* /*icon*/) override
    {
        m_calls.push_back("seal " + std::to_string(flag));
    }
    void startPopUpUnsealWindow() override { m_calls.emplace_back("unseal"); }
    void wipeSealMap() override { m_calls.emplace_back("wipe"); }

private:
    std::vector<std::string>& m_calls;
};

class TutorialManagerTest : public ::testing::Test {
protected:
    ~TutorialManagerTest() override
    {
        TutorialManager::terminate();
        // The factory refers to local lists of a finished test, so it must be gone before another
        // test calls initialize.
        TutorialManager::setPartsFactory(nullptr);
    }
};

TEST_F(TutorialManagerTest, EveryOperationDoesNothingWithoutItsPieces)
{
    // These calls come before initialize, so the manager has no instance yet and must answer with
    // false or null.
    EXPECT_FALSE(TutorialManager::isShowingUseSkill());
    TutorialManager::startHunterQuestTutorial(nullptr);
    EXPECT_EQ(TutorialManager::createTutorialLayer(true), nullptr);

    // Without a factory the manager still initializes, but has no players and no sealer, so the
    // same kinds of call are repeated in that state.
    ASSERT_TRUE(TutorialManager::initialize());
    EXPECT_TRUE(TutorialManager::isInitialized());
    TutorialManager::startApproachEnemyTurtorial(nullptr);
    TutorialManager::checkIconSealByFlag(40, nullptr);
    EXPECT_FALSE(TutorialManager::isBattleTutorialHold());
    EXPECT_FALSE(TutorialManager::isDeviceChangeConfirmTutorialFinished());
    EXPECT_EQ(TutorialManager::createUITutorialLayer(), nullptr);
}

TEST_F(TutorialManagerTest, ForwardsEachTopicToItsOwnPlayerAndTheSealer)
{
    std::vector<std::string> hunter;
    std::vector<std::string> equip;
    std::vector<std::string> sealer;
    // Set before initialize, which runs the factory and takes ownership of the parts it returns.
    TutorialManager::setPartsFactory([&] {
        TutorialManager::Parts parts;
        parts.players[TutorialManager::kHunterQuest] = std::make_unique<RecordingPlayer>(hunter);
        parts.players[TutorialManager::kEquip] = std::make_unique<RecordingPlayer>(equip);
        parts.pSealer = std::make_unique<RecordingSealer>(sealer);
        return parts;
    });
    ASSERT_TRUE(TutorialManager::initialize());

    TutorialManager::startHunterQuestTutorial(nullptr);
    TutorialManager::closeHunterQuestTutorial();
    // No player was supplied for this topic, so the call must leave no trace in any of the three
    // lists.
    TutorialManager::startSpecQuestTutorial(nullptr);
    // Arrives at the equip player as a step, not as start, with kEquipToSlot as its number.
    TutorialManager::startEquipToToSlotTutorial(nullptr);
    TutorialManager::checkIconSealByFlag(13, nullptr, "cover.png");
    TutorialManager::startPopUpUnsealWindow();
    EXPECT_FALSE(TutorialManager::isBattleTutorialHold());
    // Called before the lists are compared, because terminate makes the sealer record its final
    // wipe.
    TutorialManager::terminate();

    EXPECT_EQ(hunter, (std::vector<std::string>{"start", "close"}));
    EXPECT_EQ(equip, (std::vector<std::string>{"step " + std::to_string(TutorialManager::kEquipToSlot)}));
    EXPECT_EQ(sealer, (std::vector<std::string>{"seal 13 cover.png", "unseal", "wipe"}));
    EXPECT_FALSE(TutorialManager::isInitialized());
}

} // namespace
