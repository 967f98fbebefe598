/*
 * Checks how a skit task plays a script on the skit layer's event scene and how it ends when it
 * finishes, is stopped, is cleared or cannot play. The fixture stores one skit file, addSkit()
 * queues a task, and a queue update starts it. The story player, the creator's callback and the
 * recording tasks all write to one journal, so a single list shows the order between them. Tests
 * call settle() before they read entries that may come after the update returns.
 */
#include "hud/task/SkitEventSceneTask.h"

#include "../FakeSkitPlayer.h"
#include "../HudResourceFixture.h"
#include "QueueFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/effect/EventScene.h"

#include <gtest/gtest.h>

namespace {

using jqv::FieldEffectController;
using jqv::FieldEffectTask;
using jqv::SkitEventSceneTask;
using jqv::testing::RecordingTask;

class SkitEventSceneTaskTest : public HudResourceFixture {
protected:
    SkitEventSceneTaskTest()
    {
        startWith(resourcetest::StorageContents().file("skitevent/abc/abc_r.txt", "the abc skit"));
        m_pSkitWindow = addLayerWindow(jqv::HUDLayoutManager::kLayerType_SkitEvent);
    }

    // Rendering is left to each test, because leaving it out is how the "no event scene" failure
    // is produced.
    void renderSkitLayer() { jqv::LayoutLayerSkitEvent::getInstance().render(m_pSkitWindow); }

    void installStory() { m_pStory = std::make_unique<Story>(std::make_unique<FakeStory>(m_journal, true)); }
    // Valid only after installStory(). The first dereference goes through the unique_ptr and the
    // second through the scoped port.
    FakeStory& story() { return static_cast<FakeStory&>(**m_pStory); }

    std::shared_ptr<SkitEventSceneTask> addSkit(const std::string& name)
    {
        auto pTask = jqv::cc_make_shared(
            SkitEventSceneTask::create(name, [this]() { m_journal.push_back("creator"); }));
        FieldEffectController::addTask(pTask);
        return pTask;
    }

    std::shared_ptr<RecordingTask> addRecording(int priority, const std::string& label)
    {
        auto pTask = RecordingTask::make(m_journal, priority, label);
        FieldEffectController::addTask(pTask);
        return pTask;
    }

    static jqv::EventScene* eventScene()
    {
        // The result is null both when the layer has no scene and when its scene is of another
        // type.
        return dynamic_cast<jqv::EventScene*>(jqv::LayoutLayerSkitEvent::getInstance().getEventScene());
    }

    bool settle(std::size_t count)
    {
        // At least `count` entries are enough to go on; the exact comparison that follows in the
        // tests catches any extra ones.
        return settleUntil([this, count]() { return m_journal.size() >= count; });
    }

    using Story = testkit::ScopedPort<jqv::StoryPort>;

    std::vector<std::string> m_journal;
    std::shared_ptr<jqv::gui::Component> m_pSkitWindow;
    std::unique_ptr<Story> m_pStory;
    // Emptied first, while what its tasks reach still exists.
    QueueGuard m_queue;
};

TEST_F(SkitEventSceneTaskTest, PlaysOnTheSkitLayersEventSceneAndEndsAfterTheCreatorsCallback)
{
    renderSkitLayer();
    installStory();
    auto pTask = addSkit("abc");
    addRecording(4, "next");

    FieldEffectController::update(0.0F);
    ASSERT_NE(nullptr, eventScene());
    EXPECT_EQ(m_pSkitWindow.get(), eventScene()->getParent());
    ASSERT_TRUE(settle(2));
    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play"}), m_journal);

    // No update runs between this call and the checks below, so the callback, the end state and
    // the removal of the scene must all happen inside finish().
    story().last()->finish();

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "creator"}), m_journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ(nullptr, eventScene());
    // The end of the skit does not start the next task by itself; that takes another update.
    FieldEffectController::update(0.0F);
    EXPECT_EQ("begin next", m_journal.back());
}

TEST_F(SkitEventSceneTaskTest, StoppingTheQueueSkipsTheSkitAndEndsTheTask)
{
    renderSkitLayer();
    installStory();
    auto pTask = addSkit("abc");
    FieldEffectController::update(0.0F);
    ASSERT_TRUE(settle(2));

    // The player is skipped before the creator hears of the end, and both happen within this call.
    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "skip", "creator"}), m_journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ(nullptr, eventScene());
    EXPECT_FALSE(FieldEffectController::isExistPlayingTask());
}

TEST_F(SkitEventSceneTaskTest, ClearingTheQueueSkipsTheSkit)
{
    renderSkitLayer();
    installStory();
    // Holding the pointer keeps the task alive through clear(), so the skip and the callback below
    // cannot come from its destruction.
    auto pTask = addSkit("abc");
    FieldEffectController::update(0.0F);
    ASSERT_TRUE(settle(2));

    FieldEffectController::clear();

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "skip", "creator"}), m_journal);
    EXPECT_EQ(nullptr, eventScene());
}

// Each way a skit cannot play ends its task, so that the presentations behind it still play.
struct Failure {
    const char* name;
    bool skitLayer; // whether the skit layer has a window to put the scene in
    bool story;     // whether a skit player can be made
    // Part of the message that the log must contain, not the whole line.
    const char* logged;
};

class SkitEventSceneTaskFailureTest : public SkitEventSceneTaskTest,
                                      public ::testing::WithParamInterface<Failure> {};

TEST_P(SkitEventSceneTaskFailureTest, EndsTheTaskWithTheCreatorsCallbackAndTheQueueGoesOn)
{
    const Failure& failure = GetParam();
    if (failure.skitLayer) {
        renderSkitLayer();
    }
    if (failure.story) {
        installStory();
    }
    auto pTask = addSkit(failure.name);
    addRecording(4, "next");

    FieldEffectController::update(0.0F);
    // Waiting for one entry lets the same test cover failures reported inside the update and
    // failures reported later.
    ASSERT_TRUE(settle(1));

    // An exact match shows that the callback ran once and that no "script" or "play" entry was
    // written, even in the rows where a player is installed.
    EXPECT_EQ((std::vector<std::string>{"creator"}), m_journal);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_TRUE(log().contains(failure.logged));
    FieldEffectController::update(0.0F);
    EXPECT_EQ((std::vector<std::string>{"creator", "begin next"}), m_journal);
}

// The first row lacks the layer and the second lacks the player. The last two have both and fail
// on the name: no skit is stored as "missing", and "../abc" is refused.
INSTANTIATE_TEST_SUITE_P(Failures, SkitEventSceneTaskFailureTest,
                         ::testing::Values(Failure{"abc", false, true, "no event scene for \"abc\""},
                                           Failure{"abc", true, false, "no skit player for \"abc\""},
                                           Failure{"missing", true, true, "missing"},
                                           Failure{"../abc", true, true,
                                                   "refused the scene name \"../abc\""}));

TEST_F(SkitEventSceneTaskTest, ASkitArrivingDuringAnEndEventSceneWaitsForIt)
{
    renderSkitLayer();
    installStory();
    auto pEndEvent = addRecording(13, "end event");
    FieldEffectController::update(0.0F);
    addSkit("abc");

    FieldEffectController::update(0.0F);
    // The running task has priority 13 and the skit 6, so this update leaves the skit waiting and
    // no scene is made.
    EXPECT_EQ(nullptr, eventScene());

    pEndEvent->changeStateEnd();
    FieldEffectController::update(0.0F);
    // Four entries are two from the recording task and two from the skit. "end end event" is the
    // hook "end" followed by the label "end event".
    ASSERT_TRUE(settle(4));
    EXPECT_EQ((std::vector<std::string>{"begin end event", "end end event", "script the abc skit", "play"}),
              m_journal);
}

TEST_F(SkitEventSceneTaskTest, PlaysAtPrioritySix)
{
    auto pTask = jqv::cc_make_shared(SkitEventSceneTask::create("abc", nullptr));
    EXPECT_EQ(6, pTask->getPriority());
    EXPECT_EQ("abc", pTask->getScriptName());
}

} // namespace
