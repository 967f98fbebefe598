#pragma once

#include "../resource/ResourceManagerFixture.h"
#include "game/testing/flash/TableFixtures.h"

#include "battle/BattleSystem.h"
#include "flash/table/MotionTbl.h"

#include <cstdint>

namespace battletest {

// Frames of 1/60 s in a 1.5 s result wait.
constexpr int kResultWaitFrames = 90;

// A resource root with a one-type motion table (and the test's own files), loaded as the bouts expect it, on
// the harness's manual clock; the battle singleton is torn down after each test.
class BattleFixture : public resourcetest::ResourceManagerFixture {
protected:
    explicit BattleFixture(const engine::Size& frameSize = engine::Size(720, 1280),
                           resourcetest::StorageContents contents = {})
        : resourcetest::ResourceManagerFixture(frameSize)
    {
        motionTbl::data::Root root;
        root.set_version(1);
        testkit::addMotionType(root, "B_STANDBY", 8);
        root.add_paths("pc_standby");
        testkit::addMotionElement(testkit::addMotionObject(root, "player", 0, 0, 1), 0, 0);
        startWith(contents.file("system/motion.tbl", resourcetest::textOf(testkit::serializeMessage(root))));
        jqv::MotionTbl::initialize("./");
    }

    ~BattleFixture() override
    {
        jqv::BattleSystem::deleteBout();
        jqv::BattleSystem::terminate();
        jqv::MotionTbl::terminate();
    }

    // Moves the monotonic and the wall clock on without running a frame.
    void advanceMilliseconds(std::uint64_t milliseconds) { m_harness.clock().advance(milliseconds / 1000.0); }
};

} // namespace battletest
