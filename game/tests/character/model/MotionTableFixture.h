#pragma once

#include "../../resource/ResourceManagerFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/flash/TableFixtures.h"

#include "flash/table/MotionTbl.h"

#include "engine/math/Color4B.h"
#include "engine/testing/PictureFiles.h"

#include <array>
#include <cstdint>

#include <string>
#include <vector>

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
inline std::string motionTable()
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
    testkit::addMotionElement(testkit::addMotionObject(root, "enemy", 0, 0, jqv::MotionTbl::kEnemyCategory),
                              4, 8);
    testkit::addMotionObject(root, "unlisted", 0, 0, jqv::MotionTbl::kEnemyCategory);
    testkit::setMotionRect(player.mutable_fieldtouchrange(), -20, -80, 40, 80);
    testkit::setMotionRect(player.mutable_drawingrange(), -30, -90, 60, 90);
    return resourcetest::textOf(testkit::serializeMessage(root));
}

// The colour of the player figure's body.
constexpr engine::Color4B kFigureBody(40, 80, 220, 255);

// A one-frame motion of a body under a head, centred across the document and standing on its bottom;
// the clips have no items, so the document's own bitmaps show.
inline std::string figureMotion()
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(24, 40, kTimeScale);
    qxan::data::Frame& frame =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "figure", kTimeScale),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const struct {
        const char* pName;
        float x;
        float y;
    } parts[] = {{"body", 4.0f, 12.0f}, {"head", 6.0f, 0.0f}};
    for (const auto& part : parts) {
        testkit::addImage(document, part.pName, std::string("png/pc_") + part.pName + ".png");
        testkit::setMatrix(testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_SYMBOL, part.pName), 1.0f,
                           0.0f, 0.0f, 1.0f, part.x, part.y);
        qxan::data::SymbolItem& item = testkit::addSymbol(document, part.pName, "");
        qxan::data::Frame& inside =
            testkit::addFrame(testkit::addLayer(*item.mutable_movieclip(), part.pName, kTimeScale),
                              qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
        testkit::addInstance(inside, qxan::data::INSTANCE_TYPE_IMAGE, part.pName);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The table with the player's motions as that figure: a blue body of 16 x 28 under a skin-coloured
// head of 12 x 12, standing on the motion's origin.
inline resourcetest::StorageContents playerFigureFiles()
{
    resourcetest::StorageContents files;
    files.file("system/motion.tbl", motionTable());
    for (const char* pPath : {"pc_stand_front", "pc_stand_rear", "pc_run_front", "pc_run_rear"}) {
        files.file(jqv::MotionTbl::makeFilePath(pPath), figureMotion());
    }
    const auto picture = [](int width, int height, std::array<std::uint8_t, 4> rgba) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.insert(pixels.end(), rgba.begin(), rgba.end());
        }
        const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
        return std::string(bytes.begin(), bytes.end());
    };
    files
        .file("motion/png/pc_body.png",
              picture(16, 28, {kFigureBody.r, kFigureBody.g, kFigureBody.b, kFigureBody.a}))
        .file("motion/png/pc_head.png", picture(12, 12, {250, 210, 170, 255}));
    return files;
}

class MotionTableFixture : public resourcetest::ResourceManagerFixture {
protected:
    // The package holds the table and the given files.
    explicit MotionTableFixture(resourcetest::StorageContents contents = resourcetest::StorageContents())
    {
        startWith(contents.file("system/motion.tbl", motionTable()));
        jqv::MotionTbl::initialize("./");
    }

    ~MotionTableFixture() override { jqv::MotionTbl::terminate(); }
};

} // namespace charactertest
