#pragma once

#include "../../resource/ResourceManagerFixture.h"
#include "game/testing/flash/TableFixtures.h"

#include "flash/table/MotionTbl.h"

#include <string>

namespace charactertest {

// Motion objects of the table below.
constexpr int kPlayerObject = 0;
constexpr int kNpcObject = 1;
// Enemies: the first with a list image, the second without.
constexpr int kListedEnemyObject = 2;
constexpr int kUnlistedEnemyObject = 3;
// The listed enemy's list image, as the sprite loader asks for it.
constexpr const char* kEnemyListImagePath = "motion/enemy_list.dds";

// Types 0 F_STAND_FRONT, 1 F_STAND_REAR, 2 F_RUN_FRONT, 3 F_RUN_REAR and 4 F_FRIENDLIST_WAIT, which
// only the listed enemy has ("enemy_list"). The player's files are single-layered ("pc_..."), the
// NPC's layered ("npc_..."), with the NPC's pivot (6, -9).
class MotionTableFixture : public resourcetest::ResourceManagerFixture {
protected:
    // The package holds the table and the given files.
    explicit MotionTableFixture(resourcetest::StorageContents contents = resourcetest::StorageContents())
    {
        motionTbl::data::Root root;
        root.set_version(1);
        for (const char* pName :
             {"F_STAND_FRONT", "F_STAND_REAR", "F_RUN_FRONT", "F_RUN_REAR", "F_FRIENDLIST_WAIT"}) {
            testkit::addMotionType(root, pName, 1);
        }
        for (const char* pPath :
             {"pc_stand_front", "pc_stand_rear", "pc_run_front", "pc_run_rear", "npc_stand_front",
              "npc_stand_rear", "npc_run_front", "npc_run_rear", "enemy_list"}) {
            root.add_paths(pPath);
        }
        motionTbl::data::MotionObject& player = testkit::addMotionObject(root, "player", 3, 4, 1);
        motionTbl::data::MotionObject& npc = testkit::addMotionObject(root, "npc", 6, -9, 3);
        for (int type = 0; type < 4; ++type) {
            testkit::addMotionElement(player, type, type);
            testkit::addMotionElement(npc, type, type + 4);
        }
        testkit::addMotionElement(
            testkit::addMotionObject(root, "enemy", 0, 0, jqv::MotionTbl::kEnemyCategory), 4, 8);
        testkit::addMotionObject(root, "unlisted", 0, 0, jqv::MotionTbl::kEnemyCategory);
        testkit::setMotionRect(player.mutable_fieldtouchrange(), -20, -80, 40, 80);
        testkit::setMotionRect(player.mutable_drawingrange(), -30, -90, 60, 90);
        startWith(contents.file("system/motion.tbl", resourcetest::textOf(testkit::serializeMessage(root))));
        jqv::MotionTbl::initialize("./");
    }

    ~MotionTableFixture() override { jqv::MotionTbl::terminate(); }
};

} // namespace charactertest
