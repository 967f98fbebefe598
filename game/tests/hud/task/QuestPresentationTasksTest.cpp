/*
 * Plays the quest productions on the real field effect queue and checks which task belongs to
 * which quest state, what it shows and what ends it. State messages move the quest model,
 * createTask turns the active quest's state into a task, and the queue starts it. Most of these
 * tasks then wait for the end event of their own state, which the tests raise by hand. Recording
 * ports, layer windows and a scripted server connection make the effects visible. The last tests
 * cover the telop tasks, which end with their animation instead of a quest event.
 */
#include "hud/task/QuestPresentationTasks.h"

#include "../../quest/QuestTestMessages.h"
#include "../BackHudFixture.h"
#include "QueueFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "base/object/CCMakeShared.h"
#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "hud/LayoutLayerBackEffect.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/effect/NoticeEffect.h"
#include "hud/port/QuestWindowsPort.h"
#include "hud/port/StoryPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/NoticeEffectTelopTask.h"
#include "hud/task/QuestBeginEventSceneTask.h"
#include "hud/task/QuestEndEventSceneTask.h"
#include "hud/task/QuestIntermissionTask.h"
#include "hud/task/QuestProgressStartTask.h"
#include "hud/task/QuestResultTask.h"
#include "hud/task/QuestResultTrophyOpenTask.h"
#include "hud/task/QuestReturnTask.h"
#include "hud/task/QuestStampRewardTask.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using jqv::FieldEffectController;
using jqv::FieldEffectTask;

// The base message and the state messages use the same value, so the states reach the quest that
// was just created.
constexpr int kQuestLow = 900;
// The request the scene tests wait for at the scripted peer; its arrival shows that the client has
// asked for the next state.
constexpr std::uint32_t kNextStateRequest = 0x111cd41c;
constexpr int kTimeScale = 30;
// The begin telop of the fixture quest, as the quest's begin sign names it.
constexpr const char* kBeginTelop = "motion/telop/telop_001_001_00001.qxan";

// An animation of one second.
std::string telopDocument()
{
    // The layer and its frame last 30 units at 30 units per second, which makes one second. Tests
    // therefore find the telop playing after 0.5 seconds and finished after 1.5.
    qxan::data::Document document = testkit::flashDocument(200, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // Built from a range and not from a C string, so zero bytes inside the serialized document
    // don't cut it short.
    return std::string(bytes.begin(), bytes.end());
}

// The base message comes first, as it gives the model the quest whose state the second message
// sets.
void enterQuestState(int state)
{
    jqv::QuestManager& quests = jqv::QuestManager::getInstance();
    quests.recvQuestInfoBase(questtest::base(kQuestLow, 1001));
    quests.recvState(questtest::stateMessage(state, kQuestLow, 1700000300), state);
}

// Records what the quest tasks ask of the quest screens and the story productions.
class RecordedQuestScreens : public jqv::QuestWindowsPort, public jqv::StoryPort {
public:
    explicit RecordedQuestScreens(std::vector<std::string>& journal) : m_journal(journal) {}

    // Returns a real component, because the intermission task places it in the back effect layer,
    // where a test looks for it.
    jqv::gui::Component* createQuestIntermissionHUD() override
    {
        m_journal.emplace_back("intermission HUD");
        return jqv::gui::Component::create();
    }
    void preloadQuestResultFlash() override { m_journal.emplace_back("preload"); }
    bool createQuestResultSuccess(const engine::Rect&) override
    {
        m_journal.emplace_back("result");
        return true;
    }
    bool createQuestResultStamp() override
    {
        m_journal.emplace_back("stamp");
        return true;
    }
    bool createQuestResultTrophyOpen(const engine::Rect&) override
    {
        m_journal.emplace_back("trophy");
        return true;
    }
    void addQuestEndWipeEffect() override { m_journal.emplace_back("end wipe"); }
    void terminateQuestEndWipeEffect() override { m_journal.emplace_back("end wipe over"); }

private:
    // A reference, so that two recorders can write to one journal and the order of calls across
    // both ports is kept.
    std::vector<std::string>& m_journal;
};

// Fires the event directly, in place of the screen that would announce its end. The quest model's
// state doesn't change through this helper.
void raise(jqv::QuestEventType type)
{
    jqv::QuestManager::event[type].dispatch(nullptr);
}

// The quest productions on the real queue, fed by the quest model as the server's state messages
// move it; the back HUD carries the notice effect and the caption, and the game connection goes to
// a scripted peer.
class QuestPresentationTasksTest : public BackHudFixture {
protected:
    QuestPresentationTasksTest() { jqv::flash::Engine::initialize(); }

    // The queue is reset before the flash engine goes, so a telop task still playing can end while
    // the engine exists.
    ~QuestPresentationTasksTest() override
    {
        QueueGuard::reset();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    void startTasks()
    {
        package().file(kBeginTelop, telopDocument());
        // A fatal assertion leaves just this function, and the calling test carries on. The telop
        // file is added beforehand so that the package already holds it when the HUD starts.
        ASSERT_TRUE(startHud());
        // The field view provides the notice effect the telops play on. In the battle view the
        // same tasks end at once.
        hud().updateView(jqv::DefaultFrontHUD::kViewMode_Field);
    }

    // The task of the active quest's state, started by the queue.
    std::shared_ptr<FieldEffectTask> startTaskOfState(int state)
    {
        // The state has to be set before createTask, which reads it from the active quest.
        enterQuestState(state);
        std::shared_ptr<FieldEffectTask> pTask =
            jqv::QuestPresentationTasks().createTask(*jqv::QuestManager::getInstance().getActiveQuestOne());
        FieldEffectController::addTask(pTask);
        // One update is enough when nothing else is playing. The returned task may already have
        // ended, as the progress start does without a notice effect.
        FieldEffectController::update(0.0f);
        return pTask;
    }

    QueueGuard m_queue;
};

struct KindCase {
    int state;
    const std::type_info* kind;
    int priority;
};

// The priorities follow the course of a quest and not the state numbers. State 10 has priority 9
// and so plays between state 6 with 10 and state 7 with 8 when they wait together.
TEST_F(QuestPresentationTasksTest, EachQuestStateHasItsTaskKindWithItsPriority)
{
    startTasks();
    const std::vector<KindCase> cases = {
        {2, &typeid(jqv::QuestBeginEventSceneTask), 15}, {3, &typeid(jqv::QuestProgressStartTask), 14},
        {4, &typeid(jqv::QuestEndEventSceneTask), 13},   {5, &typeid(jqv::QuestIntermissionTask), 11},
        {6, &typeid(jqv::QuestResultTask), 10},          {10, &typeid(jqv::QuestStampRewardTask), 9},
        {7, &typeid(jqv::QuestResultTrophyOpenTask), 8}, {8, &typeid(jqv::QuestReturnTask), 7},
    };
    for (const KindCase& c : cases) {
        enterQuestState(c.state);
        const std::shared_ptr<FieldEffectTask> pTask =
            jqv::QuestPresentationTasks().createTask(*jqv::QuestManager::getInstance().getActiveQuestOne());
        ASSERT_NE(nullptr, pTask) << c.state;
        // typeid gives the dynamic type only for an expression of a polymorphic class, so it is
        // applied to the task and not to the pointer.
        const FieldEffectTask& task = *pTask;
        EXPECT_EQ(*c.kind, typeid(task)) << c.state;
        EXPECT_EQ(c.priority, pTask->getPriority()) << c.state;
    }
    // State 1 has no production. A null result is valid here, and addTask refuses null, so a
    // caller needs no special case.
    enterQuestState(1);
    EXPECT_EQ(nullptr, jqv::QuestPresentationTasks().createTask(
                           *jqv::QuestManager::getInstance().getActiveQuestOne()));
}

// Pairs a quest state with the one event that may end its task.
struct WaitCase {
    int state;
    jqv::QuestEventType endEvent;
};

class QuestStateEndTest : public QuestPresentationTasksTest,
                          public ::testing::WithParamInterface<WaitCase> {};

// The listener count is taken before the task starts, because other objects may listen to the same
// event. Returning to that count shows that the task has removed its own listener.
TEST_P(QuestStateEndTest, TheTaskWaitsForItsOwnStatesEndOnly)
{
    startTasks();
    const std::size_t othersListening = jqv::QuestManager::event[GetParam().endEvent].getListenerCount();
    const std::shared_ptr<FieldEffectTask> pTask = startTaskOfState(GetParam().state);
    ASSERT_EQ(FieldEffectTask::kTaskState_Play, pTask->getState());

    // Walks the enum values from the begin event's end to the return's end, so these must stay
    // consecutive. A new end event inside that range is covered without a change here.
    for (int event = jqv::kQuestEventBeginEventEnd; event <= jqv::kQuestEventReturnEnd; ++event) {
        if (event != GetParam().endEvent) {
            raise(static_cast<jqv::QuestEventType>(event));
        }
    }
    EXPECT_EQ(FieldEffectTask::kTaskState_Play, pTask->getState());
    raise(GetParam().endEvent);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    // Raises the event once more after the task has ended, which must do no harm and leave no
    // listener behind.
    raise(GetParam().endEvent);
    EXPECT_EQ(othersListening, jqv::QuestManager::event[GetParam().endEvent].getListenerCount());
}

// States 2 and 4 are left to the scene tests, which need a server connection. State 3 ends with
// its telop and not with an event.
INSTANTIATE_TEST_SUITE_P(States, QuestStateEndTest,
                         ::testing::Values(WaitCase{5, jqv::kQuestEventIntermissionEnd},
                                           WaitCase{6, jqv::kQuestEventResultEnd},
                                           WaitCase{10, jqv::kQuestEventStampRewardEnd},
                                           WaitCase{7, jqv::kQuestEventResultTrophyEnd},
                                           WaitCase{8, jqv::kQuestEventReturnEnd}));

// "shown" lists the port calls in order, from the start of the task to its end.
struct ShowCase {
    int state;
    jqv::QuestEventType endEvent;
    std::vector<std::string> shown;
};

class QuestStateShowTest : public QuestPresentationTasksTest, public ::testing::WithParamInterface<ShowCase> {
protected:
    // Declared before the two ports, since members are built in this order and destroyed in
    // reverse. The recorders refer to the journal during their whole life.
    std::vector<std::string> m_journal;
    // Each port owns its own recorder, although one class serves both. They share m_journal, so a
    // story call can be placed between two screen calls.
    testkit::ScopedPort<jqv::QuestWindowsPort> m_screens{std::make_unique<RecordedQuestScreens>(m_journal)};
    testkit::ScopedPort<jqv::StoryPort> m_story{std::make_unique<RecordedQuestScreens>(m_journal)};
};

// The journal is read after the end event, so it also holds what the task does on ending. For
// state 6 the wipe added at first has to be followed by "end wipe over".
TEST_P(QuestStateShowTest, EachStateShowsItsScreensAndTakesWhatItHoldsAwayAtItsEnd)
{
    startTasks();
    startTaskOfState(GetParam().state);
    raise(GetParam().endEvent);

    EXPECT_EQ(GetParam().shown, m_journal);
}

// A plain test on a fixture with parameters: it uses the recording ports but must not call
// GetParam, because no parameter is set for it.
TEST_F(QuestStateShowTest, TheIntermissionHudStaysInTheBackEffectLayerUntilTheIntermissionEnds)
{
    startTasks();
    // The layer needs a window of its own to hold the HUD. Without a rendered layer there is no
    // parent to check.
    auto pLayerWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
    jqv::HUDLayoutManager::add(pLayerWindow, jqv::HUDLayoutManager::kLayerType_BackEffect);
    jqv::LayoutLayerBackEffect& layer = jqv::LayoutLayerBackEffect::getInstance();
    layer.render(pLayerWindow);
    startTaskOfState(5);

    ASSERT_NE(nullptr, layer.getQuestIntermissionHUD());
    EXPECT_EQ(pLayerWindow.get(), layer.getQuestIntermissionHUD()->getParent());
    raise(jqv::kQuestEventIntermissionEnd);
    // The window had no children before the task, so an empty list means that the HUD was taken
    // away again.
    EXPECT_TRUE(pLayerWindow->getChildren().empty());
    // The layer is a singleton, so it is terminated here to keep this window from reaching into
    // later tests.
    layer.terminate();
}

// State 8 calls neither port, so its row expects an empty journal: the return task just waits for
// its event.
INSTANTIATE_TEST_SUITE_P(
    States, QuestStateShowTest,
    ::testing::Values(
        ShowCase{5, jqv::kQuestEventIntermissionEnd, {"preload", "intermission HUD", "end wipe"}},
        ShowCase{6, jqv::kQuestEventResultEnd, {"end wipe", "result", "end wipe over"}},
        ShowCase{10, jqv::kQuestEventStampRewardEnd, {"stamp"}},
        ShowCase{7, jqv::kQuestEventResultTrophyEnd, {"trophy"}},
        ShowCase{8, jqv::kQuestEventReturnEnd, {}}));

// The four tasks belong to states 2, 5, 6 and 8, while the quest is in state 3. Each compares its
// state with the quest's when it begins and must end there, or it would wait for an event that has
// already gone by.
TEST_F(QuestPresentationTasksTest, ATaskWhoseStateHasPassedEndsAtOnceWithoutShowingAnything)
{
    startTasks();
    const std::vector<std::shared_ptr<FieldEffectTask>> tasks = {
        jqv::cc_make_shared<FieldEffectTask>(jqv::QuestBeginEventSceneTask::create()),
        jqv::cc_make_shared<FieldEffectTask>(jqv::QuestIntermissionTask::create()),
        jqv::cc_make_shared<FieldEffectTask>(jqv::QuestResultTask::create()),
        jqv::cc_make_shared<FieldEffectTask>(jqv::QuestReturnTask::create())};
    enterQuestState(3);
    for (const std::shared_ptr<FieldEffectTask>& pTask : tasks) {
        // Calls the task directly, so the queue's order and its limit of one start per update play
        // no part.
        pTask->executePlay();
        EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    }
    EXPECT_EQ(nullptr, jqv::LayoutLayerBackEffect::getInstance().getQuestIntermissionHUD());
}

// The intermission's end event is never raised here. The stop alone takes the task to End and not
// to Stop, so running the queue again can't resume it, and its listener is gone as well.
TEST_F(QuestPresentationTasksTest, StoppingTheQueueEndsAWaitingQuestTask)
{
    startTasks();
    const std::size_t othersListening =
        jqv::QuestManager::event[jqv::kQuestEventIntermissionEnd].getListenerCount();
    const std::shared_ptr<FieldEffectTask> pTask = startTaskOfState(5);

    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ(othersListening, jqv::QuestManager::event[jqv::kQuestEventIntermissionEnd].getListenerCount());
}

// The two states with an event scene, each with the event that ends it.
struct SceneCase {
    int state;
    jqv::QuestEventType endEvent;
};

class QuestEventSceneTest : public QuestPresentationTasksTest,
                            public ::testing::WithParamInterface<SceneCase> {
protected:
    // Uses the fixture's harness, which belongs to the base class and so exists before this member
    // and after it.
    testkit::LoggedInGame m_server{harness()};
};

// No skit layer is rendered, so there is nowhere to put a scene. The task still sends its request,
// or the quest would hang in this state, and then plays on until the end event comes.
TEST_P(QuestEventSceneTest, WithoutAnEventSceneTheQuestStillMovesOnAndTheStatesEndEndsTheTask)
{
    startTasks();
    m_server.login();
    const std::shared_ptr<FieldEffectTask> pTask = startTaskOfState(GetParam().state);

    ASSERT_TRUE(m_server.awaitSent(kNextStateRequest, 1));
    EXPECT_EQ(FieldEffectTask::kTaskState_Play, pTask->getState());
    raise(GetParam().endEvent);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
}

// The skit layer gets a window first, so this time a scene can be created. The request doesn't end
// the task; the event does, and the scene must go with it.
TEST_P(QuestEventSceneTest, AnEventSceneThatEndsAsksForTheNextStateAndIsRemovedWithTheTask)
{
    startTasks();
    m_server.login();
    auto pSkitLayer = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
    jqv::HUDLayoutManager::add(pSkitLayer, jqv::HUDLayoutManager::kLayerType_SkitEvent);
    jqv::LayoutLayerSkitEvent::getInstance().render(pSkitLayer);
    const std::shared_ptr<FieldEffectTask> pTask = startTaskOfState(GetParam().state);

    ASSERT_NE(nullptr, jqv::LayoutLayerSkitEvent::getInstance().getEventScene());
    ASSERT_TRUE(m_server.awaitSent(kNextStateRequest, 1));
    raise(GetParam().endEvent);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ(nullptr, jqv::LayoutLayerSkitEvent::getInstance().getEventScene());
    // Lets go of the window given to the singleton layer, as the next case renders its own.
    jqv::LayoutLayerSkitEvent::getInstance().terminate();
}

INSTANTIATE_TEST_SUITE_P(Scenes, QuestEventSceneTest,
                         ::testing::Values(SceneCase{2, jqv::kQuestEventBeginEventEnd},
                                           SceneCase{4, jqv::kQuestEventEndEventEnd}));

// The button is hidden beforehand, so that its being visible afterwards can only come from the
// task.
TEST_F(QuestPresentationTasksTest, TheProgressStartShowsTheMenuButtonAndEndsWithTheBeginTelop)
{
    startTasks();
    hud().visibleMenuButton(false);
    const std::shared_ptr<FieldEffectTask> pTask = startTaskOfState(3);

    EXPECT_TRUE(hud().getMenuButton()->isVisible());
    harness().runFor(0.5);
    EXPECT_EQ(FieldEffectTask::kTaskState_Play, pTask->getState());
    // The effect is known by its name alone. The file path adds the directory, a "telop_" prefix
    // and the extension to it.
    EXPECT_EQ("001_001_00001", hud().getNoticeEffect()->getInfo().name);
    // Brings the total to 1.5 seconds, past the one second of the telop, and the task ends without
    // any quest event.
    harness().runFor(1.0);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
}

// Changing to the battle view takes away what the telop would play on. The task must then end
// within the update that starts it, or it would block the queue.
TEST_F(QuestPresentationTasksTest, TheProgressStartEndsAtOnceWithoutANoticeEffect)
{
    startTasks();
    hud().updateView(jqv::DefaultFrontHUD::kViewMode_Battle);

    EXPECT_EQ(FieldEffectTask::kTaskState_End, startTaskOfState(3)->getState());
}

// This task is made directly from a telop name, so no quest state is involved. The player exists
// while the telop runs, and the task ends once the second is over.
TEST_F(QuestPresentationTasksTest, ANoticeTelopPlaysOnTheBackHudAndEndsWithIt)
{
    startTasks();
    auto pTask = jqv::cc_make_shared<FieldEffectTask>(
        jqv::NoticeEffectTelopTask::create("001_001_00001", jqv::MultiID()));
    FieldEffectController::addTask(pTask);
    FieldEffectController::update(0.0f);

    harness().runFor(0.5);
    EXPECT_EQ(FieldEffectTask::kTaskState_Play, pTask->getState());
    EXPECT_NE(nullptr, hud().getNoticeEffect()->getPlayer());
    harness().runFor(1.0);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
}

// Stops the queue halfway through the telop. The task ends instead of pausing, and it has to
// remove the player itself, since the animation hasn't reached its own end.
TEST_F(QuestPresentationTasksTest, AStoppedNoticeTelopEndsAndTakesItsTelopAway)
{
    startTasks();
    auto pTask = jqv::cc_make_shared<FieldEffectTask>(
        jqv::NoticeEffectTelopTask::create("001_001_00001", jqv::MultiID()));
    FieldEffectController::addTask(pTask);
    FieldEffectController::update(0.0f);
    harness().runFor(0.5);

    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
    EXPECT_EQ(nullptr, hud().getNoticeEffect()->getPlayer());
}

// Covers two ways of having nothing to play. The second task has a name that plays well in the
// field view, so its immediate end comes from the battle view alone.
TEST_F(QuestPresentationTasksTest, ANoticeTelopWithNothingToPlayEndsAtOnce)
{
    startTasks();
    auto pEmpty =
        jqv::cc_make_shared<FieldEffectTask>(jqv::NoticeEffectTelopTask::create("", jqv::MultiID()));
    pEmpty->executePlay();
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pEmpty->getState());

    hud().updateView(jqv::DefaultFrontHUD::kViewMode_Battle);
    auto pTask = jqv::cc_make_shared<FieldEffectTask>(
        jqv::NoticeEffectTelopTask::create("001_001_00001", jqv::MultiID()));
    pTask->executePlay();
    EXPECT_EQ(FieldEffectTask::kTaskState_End, pTask->getState());
}

} // namespace
