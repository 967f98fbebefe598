/*
 * Drives the warp mediator with dispatched server messages and stepped frames, and compares the
 * calls that result with exact sequences. Observers and scenes write into one shared call list, so
 * a single comparison covers both who was told and in which order. Observers hear of a message
 * while it is being dispatched, whereas the bound scene is offered a state only when the harness
 * steps. A state that a scene refuses stays with the warp and is offered again to the scene bound
 * next. Taking the calls empties the list, so an expectation covers what happened since the
 * previous take.
 */
#include "WarpFixture.h"

#include "scene/warp/WarpObject.h"
#include "scene/warp/WarpState.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using warptest::RecordingObserver;
using warptest::RecordingWarpScene;

class WarpMediatorTest : public warptest::WarpFixture {
protected:
    // The order of these two registrations is what puts own before effects in the expected
    // sequences. Both observers are members, so they are fully built before this body takes their
    // addresses.
    WarpMediatorTest()
    {
        mediator().addObserver(&m_own);
        mediator().addObserver(&m_effects);
    }

    unsigned frontStateType() const
    {
        // The 99 comes back when no warp is queued, so an empty queue shows up as a failed
        // comparison instead of a call to front() on an empty container.
        unsigned type = 99;
        if (!mediator().getWarps().empty()) {
            mediator().getWarps().front()->getFrontStateType(type);
        }
        return type;
    }

    RecordingObserver m_own{"own", m_calls};
    RecordingObserver m_effects{"effects", m_calls};
};

TEST_F(WarpMediatorTest, AFieldToFieldWarpIsTakenByTheSceneAfterTheOneThatSawItBegin)
{
    // Both scenes exist from the start, but only the one passed to enter is offered anything, so
    // new stays silent until it replaces old.
    engine::RefPtr<RecordingWarpScene> pOld(RecordingWarpScene::create("old", m_calls));
    engine::RefPtr<RecordingWarpScene> pNew(RecordingWarpScene::create("new", m_calls));
    enter(pOld.get());

    sendWarp(5);
    EXPECT_THAT(takeCalls(), ElementsAre("own.began(5)", "effects.began(5)"));
    EXPECT_TRUE(mediator().isDuringWarp());

    m_harness.step();
    EXPECT_THAT(takeCalls(), ElementsAre("old.began(5)=taken"));

    sendAreaEnter(5);
    EXPECT_THAT(takeCalls(), ElementsAre("own.info(5,local,,0)", "effects.info(5,local,,0)"));
    // The old scene saw this warp begin, so it refuses the destination. The refusal leaves the
    // warp waiting, and the next scene can still take the information.
    m_harness.step();
    EXPECT_THAT(takeCalls(), ElementsAre("old.info(5)=refused"));

    leave(pOld.get());
    enter(pNew.get());
    m_harness.step();
    EXPECT_THAT(takeCalls(), ElementsAre("new.info(5)=taken"));

    sendFinish();
    EXPECT_THAT(takeCalls(), ElementsAre("own.ended(5)", "effects.ended(5)"));
    // The observers heard the end at dispatch, but the scene hears it on a later frame. The warp
    // counts as under way until the scene has taken it.
    m_harness.step(2);
    EXPECT_THAT(takeCalls(), ElementsAre("new.ended(5)=taken"));
    EXPECT_FALSE(mediator().isDuringWarp());
    EXPECT_TRUE(m_log.contains("[ warp ] receive warp request. wuid:WarpUID{ high: 0, low: 5 }"));
    EXPECT_TRUE(m_log.contains("received warp ended."));
    leave(pNew.get());
}

TEST_F(WarpMediatorTest, AFinishBeforeAnyNewSceneWaitsAndTheNextSceneHearsInfoThenEnded)
{
    engine::RefPtr<RecordingWarpScene> pStaying(RecordingWarpScene::create("staying", m_calls));
    engine::RefPtr<RecordingWarpScene> pNew(RecordingWarpScene::create("new", m_calls));
    // Makes this scene accept the destination too, where a scene that saw the beginning would
    // otherwise refuse it. That separates taking the information from being allowed the end.
    pStaying->setTakesAll(true);
    enter(pStaying.get());
    sendWarp(1);
    m_harness.step();
    sendAreaEnter(1);
    m_harness.step();
    sendFinish();
    // Five frames give the mediator ample chance to offer the end to the wrong scene. The warp is
    // held in kWarpOut instead.
    m_harness.step(5);
    // The scene that saw the warp begin is never offered its end.
    EXPECT_THAT(takeCalls(), ElementsAre("own.began(1)", "effects.began(1)", "staying.began(1)=taken",
                                         "own.info(1,local,,0)", "effects.info(1,local,,0)",
                                         "staying.info(1)=taken", "own.ended(1)", "effects.ended(1)"));
    EXPECT_EQ(frontStateType(), jqv::warp::WarpState::kWarpOut);

    leave(pStaying.get());
    enter(pNew.get());
    // The new scene is given the information again although the staying one took it, because a
    // scene must know the destination before it hears the end.
    m_harness.step(3);
    EXPECT_THAT(takeCalls(), ElementsAre("new.info(1)=taken", "new.ended(1)=taken"));
    EXPECT_FALSE(mediator().isDuringWarp());
    leave(pNew.get());
}

TEST_F(WarpMediatorTest, ASecondRequestDuringWarpInStopsTheFirst)
{
    engine::RefPtr<RecordingWarpScene> pOld(RecordingWarpScene::create("old", m_calls));
    enter(pOld.get());
    sendWarp(1);
    m_harness.step();
    // The scene has taken the beginning but no area enter has come, and this is the state in which
    // a newer request may stop the warp.
    EXPECT_EQ(frontStateType(), jqv::warp::WarpState::kWarpIn);
    sendWarp(2);
    // Stopping does not remove the warp at once: both are queued here, and the stopped one goes
    // while frames are stepped.
    EXPECT_EQ(mediator().getWarpCount(), 2u);
    EXPECT_TRUE(m_log.contains("[ warp ] stop warp. wuid:WarpUID{ high: 0, low: 1 }"));
    EXPECT_THAT(takeCalls(), ElementsAre("own.began(1)", "effects.began(1)", "old.began(1)=taken",
                                         "own.began(2)", "effects.began(2)"));

    m_harness.step(3);
    EXPECT_THAT(takeCalls(), ElementsAre("old.began(2)=taken"));
    // Asserted rather than expected, because the next line reads front() and needs a warp in the
    // queue.
    ASSERT_EQ(mediator().getWarpCount(), 1u);
    EXPECT_EQ(mediator().getWarps().front()->getWarpUID().low, 2);
    // The stopped warp takes no finish.
    sendFinish();
    // Warp 2 has had no area enter yet, so a finish that falls to it is held back and tells no
    // observer either.
    EXPECT_THAT(takeCalls(), IsEmpty());
    leave(pOld.get());
}

TEST_F(WarpMediatorTest, ASecondRequestAfterTheDestinationWaitsForTheFirstToEnd)
{
    engine::RefPtr<RecordingWarpScene> pOld(RecordingWarpScene::create("old", m_calls));
    enter(pOld.get());
    sendWarp(1);
    m_harness.step();
    sendAreaEnter(1);
    m_harness.step();
    // With the destination known the first warp is past the point where it can be stopped, so
    // request 2 queues behind it and uid 1 stays in front.
    EXPECT_EQ(frontStateType(), jqv::warp::WarpState::kWarpInfoReceived);
    sendWarp(2);
    EXPECT_FALSE(m_log.contains("[ warp ] stop warp."));
    EXPECT_EQ(mediator().getWarpCount(), 2u);
    EXPECT_EQ(mediator().getWarps().front()->getWarpUID().low, 1);
    leave(pOld.get());
}

TEST_F(WarpMediatorTest, TwoFinishesGoToTheTwoOldestWarpsInQueueOrder)
{
    // No scene is bound and no frame is stepped, so everything recorded here comes from the
    // dispatches alone. Each area enter precedes the following request, which keeps warp 1 from
    // being stopped by warp 2.
    sendWarp(1);
    sendAreaEnter(1);
    sendWarp(2);
    sendAreaEnter(2);
    takeCalls();
    sendFinish();
    sendFinish();
    EXPECT_THAT(takeCalls(),
                ElementsAre("own.ended(1)", "effects.ended(1)", "own.ended(2)", "effects.ended(2)"));
    // Both warps have already had their finish, so a third finds no receiver even though the two
    // were never handed to a scene.
    sendFinish();
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_TRUE(
        m_log.contains("[ warp ][ error ] receive warp finish, but not exist warp object for receiving."));
}

TEST_F(WarpMediatorTest, AnUnmatchedAreaEnterStillReachesTheObservers)
{
    jqv::WarpRequest* pRequest = jqv::WarpRequest::create();
    pRequest->wuid.low = 3;
    // The request is built by hand because this one must be switched and carry an address and
    // port, which later come back in the observers' information as zoning.
    pRequest->switched = true;
    pRequest->strIPAddr = "10.0.0.2";
    pRequest->iPort = 9000;
    jqv::NetworkManager::event[jqv::S_GMCL_WARP].dispatch(pRequest);
    // Uid 4 belongs to no queued warp, so the observers get local with no address. Uid 3 matches,
    // and its information is filled from the request above.
    sendAreaEnter(4);
    sendAreaEnter(3);
    EXPECT_THAT(takeCalls(), ElementsAre("own.began(3)", "effects.began(3)", "own.info(4,local,,0)",
                                         "effects.info(4,local,,0)", "own.info(3,zoning,10.0.0.2,9000)",
                                         "effects.info(3,zoning,10.0.0.2,9000)"));
    EXPECT_TRUE(
        m_log.contains("[ warp ][ error ] receive area enter, but not exist warp object for receiving."));
    EXPECT_TRUE(m_log.contains("[ warp ] zoing warp started. IP Address:10.0.0.2 Port:9000"));
    EXPECT_EQ(mediator().getWarpCount(), 1u);
}

TEST_F(WarpMediatorTest, AFinishBeforeItsAreaEnterTellsNobodyUntilTheDestinationComes)
{
    engine::RefPtr<RecordingWarpScene> pOld(RecordingWarpScene::create("old", m_calls));
    engine::RefPtr<RecordingWarpScene> pNew(RecordingWarpScene::create("new", m_calls));
    enter(pOld.get());
    sendWarp(6);
    m_harness.step();
    takeCalls();

    // The finish is remembered by the warp, not dropped: neither observers nor scenes hear of it
    // while the destination is unknown.
    sendFinish();
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_TRUE(m_log.contains("[ warp ][ error ] receive warp finish before area enter."));
    leave(pOld.get());
    enter(pNew.get());
    m_harness.step(2);
    EXPECT_THAT(takeCalls(), IsEmpty());

    // One dispatch now yields both calls, information first and the remembered end right behind
    // it. The scene then gets the same two in the same order on the following frames.
    sendAreaEnter(6);
    EXPECT_THAT(takeCalls(), ElementsAre("own.info(6,local,,0)", "effects.info(6,local,,0)", "own.ended(6)",
                                         "effects.ended(6)"));
    m_harness.step(3);
    EXPECT_THAT(takeCalls(), ElementsAre("new.info(6)=taken", "new.ended(6)=taken"));
    EXPECT_FALSE(mediator().isDuringWarp());
    leave(pNew.get());
}

TEST_F(WarpMediatorTest, MessagesOfTheWrongClassAreLoggedAndDropped)
{
    // Each event carries a message of another type, so the mediator's cast fails. Nothing may be
    // queued or passed on from such a message.
    jqv::NetworkManager::event[jqv::S_GMCL_WARP].dispatch(jqv::WarpFinish::create());
    jqv::NetworkManager::event[jqv::S_GMCL_AREA_ENTER].dispatch(jqv::WarpFinish::create());
    jqv::NetworkManager::event[jqv::S_GMCL_WARP_FINISH].dispatch(jqv::AreaEnter::create());
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_FALSE(mediator().isDuringWarp());
    EXPECT_TRUE(m_log.contains("[ warp ][ error ] receive warp request bad cast."));
    EXPECT_TRUE(m_log.contains("[ warp ][ error ] receive area enter bad cast."));
    EXPECT_TRUE(m_log.contains("[ warp ][ error ] receive warp finish bad cast."));
}

TEST_F(WarpMediatorTest, BindingOverABoundSceneOrUnbindingAnotherWarnsAndGoesAhead)
{
    engine::RefPtr<RecordingWarpScene> pFirst(RecordingWarpScene::create("first", m_calls));
    engine::RefPtr<RecordingWarpScene> pSecond(RecordingWarpScene::create("second", m_calls));
    // Counts are compared with this starting value, so bindings made before the test do not
    // matter.
    const std::uint32_t before = mediator().getBindCount();
    mediator().bindScene(pFirst.get(), pFirst.get());
    mediator().bindScene(pSecond.get(), pSecond.get());
    EXPECT_TRUE(m_log.contains("[ warp ][ warning ] Scene has already been binded."));
    EXPECT_EQ(mediator().getBoundScene(), pSecond.get());
    EXPECT_EQ(mediator().getBindCount(), before + 2);
    // The second scene is the bound one, yet unbinding the first still clears the binding. The
    // mismatch is only logged.
    mediator().unbindScene(pFirst.get(), pFirst.get());
    EXPECT_TRUE(m_log.contains("[ warp ][ warning ] Scenes to be unbinded are not the same."));
    EXPECT_EQ(mediator().getBoundScene(), nullptr);
    // A null scene is ignored and does not raise the bind count, which stays at the two real
    // bindings.
    mediator().bindScene(nullptr, pFirst.get());
    EXPECT_EQ(mediator().getBindCount(), before + 2);
}

TEST_F(WarpMediatorTest, ObserversAreToldInRegistrationOrderAndRemovedOnce)
{
    RecordingObserver late("late", m_calls);
    mediator().addObserver(&late);
    // A null observer must not disturb the list: the dispatch below would otherwise fail or tell
    // someone extra.
    mediator().addObserver(nullptr);
    mediator().removeObserver(&m_own);
    sendWarp(9);
    EXPECT_THAT(takeCalls(), ElementsAre("effects.began(9)", "late.began(9)"));
    // This observer is a local that dies before the fixture does, so it has to be taken off the
    // list while it still exists.
    mediator().removeObserver(&late);
}

TEST_F(WarpMediatorTest, TheBaseSceneTakesTheBeginningAndThenRefusesTheRest)
{
    engine::RefPtr<RecordingWarpScene> pScene(RecordingWarpScene::create("scene", m_calls));
    const jqv::warp::WarpDestinationData destination;
    // The scene is called directly here, without the mediator. Until it has seen a beginning it
    // accepts both the destination and the end, as a freshly entered scene must.
    EXPECT_TRUE(pScene->onWarpInfoReceived(destination));
    EXPECT_TRUE(pScene->onWarpEnded(destination));
    EXPECT_TRUE(pScene->onWarpBegan(jqv::warp::WarpData()));
    EXPECT_TRUE(pScene->isWarpBegan());
    // After onWarpBegan the same two calls are refused, which is what makes the mediator wait for
    // another scene.
    EXPECT_FALSE(pScene->onWarpInfoReceived(destination));
    EXPECT_FALSE(pScene->onWarpEnded(destination));
    EXPECT_TRUE(pScene->onWarpBeganAtDuringWarp(jqv::warp::WarpData()));
}

TEST_F(WarpMediatorTest, TheUidTextNamesBothSignedWords)
{
    jqv::warp::uidWarpUID uid;
    uid.high = -1;
    uid.low = 42;
    EXPECT_EQ(uid.toString(), "WarpUID{ high: -1, low: 42 }");
    jqv::warp::uidWarpUID other = uid;
    EXPECT_EQ(uid, other);
    // The low words still agree, so differing high words alone must make two uids unequal.
    other.high = 0;
    EXPECT_NE(uid, other);
}

} // namespace
