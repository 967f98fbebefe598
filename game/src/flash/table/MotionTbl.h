#pragma once

#include "flash/table/QxanTbl.h"

#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

// The motion objects of characters, enemies and NPCs from "system/motion.tbl": for an object index
// and a motion type index, the motion's name, its flash file and its play time from the animation
// index, which the table owns. Loaded at start-up and, after a patch run, by a call posted to the
// main thread; loaded and read on the main thread only, so a reload never meets a lookup. An index
// outside the table gives the answer each lookup names.
class MotionTbl {
public:
    struct MotionType {
        std::string name;
        std::uint32_t attribute = 0;
    };

    struct MotionObject {
        std::string name;
        float pivotX = 0.0f;
        float pivotY = 0.0f;
        // -1 for none.
        int baseObject = -1;
        std::uint32_t category = 0;
        engine::Rect drawingRect;
        engine::Rect fieldTouchRect;
        engine::Rect battleTouchRect;
        int weaponShapeCategory = 0;
        // (type index, path index), in file order, which is ascending type order.
        std::vector<std::pair<std::uint16_t, std::uint16_t>> elements;
    };

    static const std::string INVALID_OBJECT_NAME;
    static constexpr std::uint32_t kEnemyCategory = 2;
    // For an enemy, the motion is shared by all of its variants.
    static constexpr std::uint32_t kAttributeSharedByVariants = 2;
    // The motion belongs to the set a battle character prepares when it is set up.
    static constexpr std::uint32_t kAttributeBattleSetup = 8;

    // Replaces the table with one read from baseDir + "system/motion.tbl" and its animation index
    // from baseDir + "motion/motionList.tbl". 0 on success; -100 when the motion table cannot be
    // read (the new, empty table stays, not initialised); otherwise the animation index's result.
    static int initialize(const char* baseDir);
    // Null before `initialize` and after `terminate`.
    static MotionTbl* getInstance();
    static bool isInitialied();
    static void terminate();

    // 0, the first object's index, for a name that no object has.
    int objectStringToIndex(const std::string& name) const;
    // -1 for a name that no type has.
    int typeStringToIndex(const std::string& name) const;
    const std::string& indexToObjectString(int index) const;
    // 0 out of range.
    std::uint32_t getTypeAttribute(int typeIndex) const;
    std::uint32_t getMotionObjectCategory(int index) const;
    // False out of range.
    bool isEnemyObject(int index) const;
    float getPivotX(int index) const;
    float getPivotY(int index) const;
    // All zeros out of range.
    engine::Rect getDrawingRect(int index) const;
    engine::Rect getFieldTouchRect(int index) const;
    engine::Rect getBattleTouchRect(int index) const;
    int getWeaponShapeCategory(int index) const;

    // The motion's name, found on the object or along its chain of base objects; empty for an index
    // out of range, a type that no object of the chain has, or a path index outside the names. For
    // an enemy and a type shared by its variants the variant number becomes "000", unless
    // keepVariant is true.
    std::string getFileName(int objectIndex, int typeIndex, bool keepVariant) const;
    // "motion/" + the name laid out by the template of its prefix + ".qxan".
    static std::string makeFilePath(const std::string& name);
    // Empty when there is no name.
    std::string getFilePath(int objectIndex, int typeIndex) const;
    // Milliseconds; 0 when the animation index does not know the motion.
    int getPlayTime(int objectIndex, int typeIndex) const;
    std::vector<std::string> getObjectNamesByCategory(std::uint32_t category) const;
    std::vector<std::string> getMotionTypeNames() const;

    // Fills the table from the bytes of "system/motion.tbl", as far as they decode.
    void onLoad(const void* data, std::size_t size);

    int getObjectCount() const { return static_cast<int>(m_objects.size()); }
    int getTypeCount() const { return static_cast<int>(m_types.size()); }

private:
    const MotionObject* objectAt(int index) const;
    const MotionType* typeAt(int index) const;
    // The path index of the type's motion on the object or its base objects; -1 when there is none.
    int findPathIndex(int objectIndex, int typeIndex) const;
    static std::string withSharedVariant(const std::string& name);

    static std::unique_ptr<MotionTbl> s_pInstance;

    bool m_initialized = false;
    std::vector<MotionObject> m_objects;
    std::vector<MotionType> m_types;
    std::vector<std::string> m_paths;
    std::unique_ptr<qxan::QxanTbl> m_pQxanTbl;
};

} // namespace jqv
