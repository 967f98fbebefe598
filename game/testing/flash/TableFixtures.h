#pragma once

#include "flash/table/motionTbl.pb.h"
#include "flash/table/prefix_matchtbl.pb.h"
#include "flash/table/qxan.table.pb.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace testkit {

using NamedBytes = std::vector<std::pair<std::string, std::vector<unsigned char>>>;

// Also a message that lacks required fields.
std::vector<unsigned char> serializeMessage(const google::protobuf::MessageLite& message);

// The motion table "system/motion.tbl", written through the generated classes.
motionTbl::data::MotionObject& addMotionObject(motionTbl::data::Root& root, const std::string& name,
                                               int pivotX, int pivotY, std::uint32_t category = 0);
void addMotionElement(motionTbl::data::MotionObject& object, int typeIndex, int pathIndex);
void addMotionType(motionTbl::data::Root& root, const std::string& name, std::uint32_t attribute);
void setMotionRect(motionTbl::data::Rect* pRect, int x, int y, int width, int height);

// The animation index "motion/motionList.tbl".
qxan::table::Document& addAnimation(qxan::table::Table& table, const std::string& name, int duration,
                                    int timeScale);
// An empty label leaves the frame without one.
void addAnimationFrame(qxan::table::Document& document, int index, int duration, const std::string& label);

// The prefix match table "system/prefixmatchtable.bin".
prefix_matchtbl::data::Table prefixTable(const std::string& delimiter,
                                         const std::vector<std::string>& conjunctions);
void addPrefixMatch(prefix_matchtbl::data::Table& table, const std::string& slotOne,
                    const std::string& slotTwo, std::uint32_t rarity, const std::string& suffix);

// Small files of each table, by file name, that reach every field, with a damaged one each.
NamedBytes sampleMotionTables();
NamedBytes sampleAnimationIndexes();
NamedBytes samplePrefixTables();

} // namespace testkit
