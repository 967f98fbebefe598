/*
 * Fills protobuf messages for three tables and turns them into named byte buffers that stand in
 * for files. The add helpers append to a message the caller owns and store values as given,
 * without range checks, so the samples can hold odd entries on purpose. Three local builders make
 * one full message per table; each public sample function serializes its message, cuts a copy of
 * those bytes in half, and adds edge cases built from the same helpers. Types and paths are
 * referred to by position, so the order of the add calls is part of the data.
 */
#include "game/testing/flash/TableFixtures.h"

#include <google/protobuf/message_lite.h>

namespace testkit {

namespace {

// Takes its argument by value, so the caller's whole buffer stays intact. The division rounds
// down: 9 bytes leave the first 4.
std::vector<unsigned char> cutInHalf(std::vector<unsigned char> bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Elements name their type and path by position: types run from 0 to 2 and paths from 0 to 3 in
// the order added here, so inserting one in the middle shifts what the later elements mean.
motionTbl::data::Root motionSample()
{
    motionTbl::data::Root root;
    root.set_version(3);
    addMotionType(root, "F_STANDBY", 1);
    addMotionType(root, "B_STANDBY", 8);
    // The attribute combines the bits of the two types above: 2 | 8 is 10.
    addMotionType(root, "B_ATTACK", 2 | 8);
    root.add_paths("anm_099_m_stb_001");
    root.add_paths("enm_001_002_003_stb");
    root.add_paths("enm_001_002_003_atk");
    root.add_paths("npc_011_001_002_f");
    motionTbl::data::MotionObject& human = addMotionObject(root, "anm_099_m", 10, -20, 1);
    addMotionElement(human, 0, 0);
    setMotionRect(human.mutable_drawingrange(), -30, -90, 60, 90);
    setMotionRect(human.mutable_fieldtouchrange(), -20, -80, 40, 80);
    setMotionRect(human.mutable_battletouchrange(), -25, -85, 50, 85);
    human.set_weaponshapecategory(motionTbl::data::MOTION_WEAPON_SHAPE_CATEGORY_7);
    motionTbl::data::MotionObject& enemy = addMotionObject(root, "enm_001", 0, 0, 2);
    addMotionElement(enemy, 1, 1);
    addMotionElement(enemy, 2, 2);
    // Has no elements of its own, only a base object that does.
    motionTbl::data::MotionObject& variant = addMotionObject(root, "enm_001_b", 0, 0, 2);
    variant.set_baseobject("enm_001");
    motionTbl::data::MotionObject& npc = addMotionObject(root, "npc_011", 5, 5, 3);
    addMotionElement(npc, 0, 3);
    // Path 40 lies beyond the four paths added above, so this element points at nothing.
    addMotionElement(npc, 1, 40);
    // The object names itself as its base, the shortest possible cycle.
    npc.set_baseobject("npc_011");
    return root;
}

qxan::table::Table animationSample()
{
    qxan::table::Table table;
    table.set_version(1);
    qxan::table::Document& walk = addAnimation(table, "anm_099_m_stb_001", 45, 30);
    // The three frames join without gaps and fill the animation: 0 to 10, 10 to 15, 15 to 45,
    // which is its duration.
    addAnimationFrame(walk, 0, 10, "start");
    addAnimationFrame(walk, 10, 5, "");
    addAnimationFrame(walk, 15, 30, "end");
    addAnimationFrame(addAnimation(table, "enm_001_002_000_atk", 1, 3), 0, 1, "hit");
    // Repeats the name of the first animation with another duration and time scale, so the table
    // holds a duplicate key.
    addAnimationFrame(addAnimation(table, "anm_099_m_stb_001", 90, 60), 45, 15, "again");
    // Time scale 0 and no frames at all, so dividing the duration by the scale is not possible
    // here.
    addAnimation(table, "no_time_scale", 30, 0);
    return table;
}

prefix_matchtbl::data::Table prefixSample()
{
    prefix_matchtbl::data::Table table = prefixTable("・", {"の", "な", "unused"});
    addPrefixMatch(table, "fire", "wind", 4, "Storm");
    // The pair above with its slots swapped and another result, which tells apart a lookup that
    // heeds the order from one that does not.
    addPrefixMatch(table, "wind", "fire", 9, "Never");
    // The first slot contains the table's own delimiter, so joined text would split in more than
    // one place.
    addPrefixMatch(table, "a・b", "c", 2, "Split");
    return table;
}

} // namespace

std::vector<unsigned char> serializeMessage(const google::protobuf::MessageLite& message)
{
    // The buffer is sized before writing, so the message fills it exactly; a message with no
    // fields set gives an empty vector.
    std::vector<unsigned char> bytes(message.ByteSizeLong());
    // Partial: the tests write messages that lack required fields too.
    message.SerializePartialToArray(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// The returned reference points into the root, which owns the object, and must not be used after
// the root is gone.
motionTbl::data::MotionObject& addMotionObject(motionTbl::data::Root& root, const std::string& name,
                                               int pivotX, int pivotY, std::uint32_t category)
{
    motionTbl::data::MotionObject& object = *root.add_objects();
    object.set_name(name);
    object.set_pivotx(pivotX);
    object.set_pivoty(pivotY);
    object.set_category(category);
    return object;
}

void addMotionElement(motionTbl::data::MotionObject& object, int typeIndex, int pathIndex)
{
    motionTbl::data::ObjectElement& element = *object.add_elems();
    element.set_id(typeIndex);
    element.set_pathindex(pathIndex);
}

void addMotionType(motionTbl::data::Root& root, const std::string& name, std::uint32_t attribute)
{
    motionTbl::data::MotionType& type = *root.add_types();
    type.set_name(name);
    type.set_attribute(attribute);
}

// Callers pass the result of a mutable accessor, which creates the rectangle in its message; the
// pointer is used unchecked and must not be null.
void setMotionRect(motionTbl::data::Rect* pRect, int x, int y, int width, int height)
{
    pRect->set_originx(x);
    pRect->set_originy(y);
    pRect->set_width(width);
    pRect->set_height(height);
}

qxan::table::Document& addAnimation(qxan::table::Table& table, const std::string& name, int duration,
                                    int timeScale)
{
    qxan::table::Document& document = *table.add_documents();
    document.set_name(name);
    document.set_duration(duration);
    document.set_timescale(timeScale);
    return document;
}

void addAnimationFrame(qxan::table::Document& document, int index, int duration, const std::string& label)
{
    qxan::table::Frame& frame = *document.add_frames();
    frame.set_index(index);
    frame.set_duration(duration);
    // Setting even an empty string would mark the label as present, which differs from a frame
    // that has none.
    if (!label.empty()) {
        frame.set_label(label);
    }
}

// Conjunctions keep their order and any duplicates; the table starts without rows, which
// addPrefixMatch appends.
prefix_matchtbl::data::Table prefixTable(const std::string& delimiter,
                                         const std::vector<std::string>& conjunctions)
{
    prefix_matchtbl::data::Table table;
    table.set_delimiter(delimiter);
    for (const std::string& conjunction : conjunctions) {
        table.add_conjunctions(conjunction);
    }
    return table;
}

void addPrefixMatch(prefix_matchtbl::data::Table& table, const std::string& slotOne,
                    const std::string& slotTwo, std::uint32_t rarity, const std::string& suffix)
{
    prefix_matchtbl::data::Data& row = *table.add_data();
    row.set_slotonesuffix(slotOne);
    row.set_slottwosuffix(slotTwo);
    row.set_matchrarity(rarity);
    row.set_matchsuffix(suffix);
}

NamedBytes sampleMotionTables()
{
    const std::vector<unsigned char> whole = serializeMessage(motionSample());
    motionTbl::data::Root cycle;
    cycle.set_version(1);
    addMotionType(cycle, "B_STANDBY", 2);
    cycle.add_paths("enm_1");
    addMotionObject(cycle, "a", 0, 0, 2).set_baseobject("b");
    // Type index 1 is out of range too, since this table has only type 0.
    addMotionElement(addMotionObject(cycle, "b", 0, 0, 2), 1, 0);
    // Closes the loop: object 1 is "b", the second one added, so "a" leads to "b" and "b" back to
    // "a".
    cycle.mutable_objects(1)->set_baseobject("a");
    return {
        {"objects.tbl", whole}, {"cycle.tbl", serializeMessage(cycle)}, {"truncated.tbl", cutInHalf(whole)}};
}

NamedBytes sampleAnimationIndexes()
{
    const std::vector<unsigned char> whole = serializeMessage(animationSample());
    qxan::table::Table large;
    large.set_version(1);
    // Puts the limits of a 32-bit int in one frame. The smallest value is written as a subtraction
    // because 2147483648 does not fit an int before the minus applies.
    addAnimationFrame(addAnimation(large, "long", 2147483647, 1), 2147483647, -2147483647 - 1, "far");
    return {{"documents.tbl", whole},
            {"large.tbl", serializeMessage(large)},
            {"truncated.tbl", cutInHalf(whole)}};
}

NamedBytes samplePrefixTables()
{
    const std::vector<unsigned char> whole = serializeMessage(prefixSample());
    // With an empty delimiter nothing marks where one part of a joined text ends and the next
    // begins.
    prefix_matchtbl::data::Table empty = prefixTable("", {"x", "y"});
    addPrefixMatch(empty, "ab", "cd", 1, "z");
    return {{"pairs.bin", whole},
            {"empty_delimiter.bin", serializeMessage(empty)},
            {"one_conjunction.bin", serializeMessage(prefixTable("_", {"only"}))},
            {"truncated.bin", cutInHalf(whole)}};
}

} // namespace testkit
