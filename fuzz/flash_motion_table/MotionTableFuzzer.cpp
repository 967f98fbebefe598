// Reads arbitrary bytes as the motion table and asks every lookup at the first indices, the last
// ones, -1 and the count. An index outside the table must give its missing answer; a name must be
// one of the table's motion names (or its shared-variant form) and lay out into a flash path.
#include "flash/table/MotionTbl.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using jqv::MotionTbl;

// Lookups beyond this many indices from each end add time, not paths.
constexpr int kIndicesFromEachEnd = 24;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Gives both out-of-range neighbours, then pairs from the two ends. A count of 3 yields -1, 3, 0,
// 2, 1, 1, 2, 0; the repeats are harmless. A count of 100 yields 50 indices and skips the middle.
std::vector<int> indicesOf(int count)
{
    std::vector<int> indices{-1, count};
    for (int i = 0; i < std::min(count, kIndicesFromEachEnd); ++i) {
        indices.push_back(i);
        indices.push_back(count - 1 - i);
    }
    return indices;
}

// Twelve is the 7 characters of the prefix plus the 5 of the suffix, so the two cannot overlap and
// size() - 5 cannot wrap below zero.
bool isPath(const std::string& path)
{
    return path.size() >= 12 && path.compare(0, 7, "motion/") == 0 &&
           path.compare(path.size() - 5, 5, ".qxan") == 0;
}

void checkObject(const MotionTbl& table, int index)
{
    const bool inside = index >= 0 && index < table.getObjectCount();
    if (!inside) {
        // Compares addresses: the missing answer must be the shared constant itself, since the
        // lookup returns a reference.
        require(&table.indexToObjectString(index) == &MotionTbl::INVALID_OBJECT_NAME);
        require(table.getPivotX(index) == 0.0f && table.getPivotY(index) == 0.0f);
        require(table.getMotionObjectCategory(index) == 0 && !table.isEnemyObject(index));
        require(table.getDrawingRect(index) == engine::Rect() &&
                table.getFieldTouchRect(index) == engine::Rect() &&
                table.getBattleTouchRect(index) == engine::Rect());
        require(table.getWeaponShapeCategory(index) == 0);
        return;
    }
    // Names may repeat, so a lookup by name may land on an earlier index: if 2 and 5 share a name,
    // 2 is accepted for 5, but a later index is not.
    require(table.objectStringToIndex(table.indexToObjectString(index)) <= index);
    require(table.getWeaponShapeCategory(index) >= 0 && table.getWeaponShapeCategory(index) <= 7);
    require(table.isEnemyObject(index) ==
            (table.getMotionObjectCategory(index) == MotionTbl::kEnemyCategory));
}

void checkMotion(const MotionTbl& table, int objectIndex, int typeIndex)
{
    const std::string name = table.getFileName(objectIndex, typeIndex, false);
    const std::string kept = table.getFileName(objectIndex, typeIndex, true);
    const bool inside = objectIndex >= 0 && objectIndex < table.getObjectCount() && typeIndex >= 0 &&
                        typeIndex < table.getTypeCount();
    if (!inside) {
        require(name.empty() && kept.empty() && table.getFilePath(objectIndex, typeIndex).empty());
        return;
    }
    require(name.size() == kept.size());
    // The two forms are equal, or they share their first 12 characters and the one asked with
    // false has "000" next. Testing equality first keeps empty names away from compare(12, ...),
    // which throws when the offset is past the end.
    require(name == kept || (name.compare(12, 3, "000") == 0 && name.compare(0, 12, kept, 0, 12) == 0));
    const std::string path = table.getFilePath(objectIndex, typeIndex);
    // A pair inside the table may still have no name, and then it must have no path.
    require(name.empty() ? path.empty() : isPath(path));
    require(table.getPlayTime(objectIndex, typeIndex) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MotionTbl table;
    table.onLoad(data, size);
    // Each list holds at most 2 + 2 * 24 = 50 indices, which bounds the nested loop at 2500 motion
    // checks however large the table claims to be.
    const std::vector<int> objects = indicesOf(table.getObjectCount());
    const std::vector<int> types = indicesOf(table.getTypeCount());
    for (const int object : objects) {
        checkObject(table, object);
        for (const int type : types) {
            checkMotion(table, object, type);
        }
    }
    for (const int type : types) {
        const bool inside = type >= 0 && type < table.getTypeCount();
        // Only indices outside the table, here -1 and the count, are held to the answer 0.
        require(inside || table.getTypeAttribute(type) == 0);
    }
    require(table.getMotionTypeNames().size() == static_cast<std::size_t>(table.getTypeCount()));
    require(table.typeStringToIndex("") >= -1);
    // The path layout is tried on raw input too: up to 64 bytes as a name, which may be empty or
    // contain zero bytes.
    require(isPath(MotionTbl::makeFilePath(
        std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64)))));
    return 0;
}
