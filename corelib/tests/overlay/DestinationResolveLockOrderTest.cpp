/*
 * Exercises the overlay stage when its factory was given the manager directly. The first test
 * parks one thread on the scheduler's mutex while another sends with the send work buffer locked,
 * and requires the send to finish meanwhile. The second marks the manager finished and expects a
 * received unit to end in an error log.
 */
#include "OverlayTestSupport.h"

#include "corelib/net/NetworkService.h"
#include "corelib/overlay/OverlayChannelFactory.h"
#include "corelib/task/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace {

using overlaytest::overlayHeader;
using overlaytest::RecordingConnection;
using tavol::SmartPtr;

const unsigned int kAppContract = 0x1234;

// A sender holds the send work buffer while the stage runs; the scheduler's lock comes before
// that one, so the stage must not need it.
TEST(DestinationResolveLockOrderTest, ForwardDoesNotWaitForTheSchedulersLock)
{
    tavol::testing::EngineFixture engine;
    tavol::Scheduler scheduler(10);
    SmartPtr<tavol::OverlayManager> manager = new tavol::OverlayManager(2, false);
    manager->addNode(overlaytest::makeNode(2, "two"));
    manager->addNode(overlaytest::makeNode(3, "three"));
    manager->addEdge(2, 3, 1.0f);
    ASSERT_TRUE(
        scheduler.add(tavol::NetworkService::TASK_ID_OVERLAY_MANAGER, SmartPtr<tavol::Task>(manager), 0));
    SmartPtr<RecordingConnection> link =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>(manager));
    ASSERT_TRUE(scheduler.add(101, SmartPtr<tavol::Task>(link), 0));
    manager->setConnection("three", link.get());

    std::promise<void> held;
    std::promise<void> release;
    // The holder signals held once it owns the mutex and keeps it until release is set, so the
    // send below starts with the lock surely taken.
    std::thread holder([&scheduler, &held, released = release.get_future()] {
        std::lock_guard<tavol::foundation::Mutex> lock(scheduler.getMutex());
        held.set_value();
        released.wait();
    });
    held.get_future().wait();
    std::future<void> sending = std::async(std::launch::async, [&link] {
        std::lock_guard<tavol::foundation::Mutex> lock(link->getSendWorkBuffer().getMutex());
        tavol::TransactionData unit = nettest::makeUnit(kAppContract, "x");
        link->sendData(&unit);
    });
    // Sampled before the release: a ready future proves that the send finished while the mutex was
    // still held. The one-second limit turns a blocked send into a failed expectation and not a
    // hang.
    const bool sentWhileHeld = sending.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    // The release must come before the join, since the holder waits for it. It also lets a blocked
    // sender finish, so that get can return and sent can be read without a race.
    release.set_value();
    holder.join();
    sending.get();

    EXPECT_TRUE(sentWhileHeld);
    ASSERT_EQ(1u, link->sent.size());
    // No targets were set, so the header names the sole neighbour, 3.
    EXPECT_EQ(overlayHeader(false, 2, {3}) + "x", nettest::payloadOf(link->sent[0]));
}

// Once its task has finished, the manager a stage was built with counts as missing.
TEST(DestinationResolveLockOrderTest, AFinishedManagerIsNotFound)
{
    tavol::testing::EngineFixture engine;
    tavol::Scheduler scheduler(10);
    SmartPtr<tavol::OverlayManager> manager = new tavol::OverlayManager(2, false);
    manager->setTaskState(tavol::Task::STATE_FINISHED);
    SmartPtr<RecordingConnection> link =
        new RecordingConnection(std::make_unique<tavol::OverlayChannelFactory>(manager));
    ASSERT_TRUE(scheduler.add(101, SmartPtr<tavol::Task>(link), 0));
    tavol::TransactionData unit = nettest::makeUnit(kAppContract, overlayHeader(false, 1, {2}) + "body");
    link->getSerializer().executeBackward(&unit);
    EXPECT_TRUE(engine.log().contains("[ERROR] [DESTINATION RESOLVE] not found OverlayManager!\n"));
}

} // namespace
