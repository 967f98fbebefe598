/*
 * Turns an object index and a motion type index into a motion name, a file path or a play time.
 * Loading decodes the motion table into objects, types and path names, links objects to their base
 * objects by index, and then loads the animation index. A lookup checks both indexes, searches the
 * object and its bases for the type's path index, and takes the name from the path list. File
 * paths and play times are both derived from that name, with an enemy's variant number already
 * replaced where its variants share the motion.
 */
#include "flash/table/MotionTbl.h"

#include "base/logging/Log.h"
#include "flash/table/TableFile.h"
#include "flash/table/motionTbl.pb.h"

#include <cctype>
#include <cstddef>
#include <unordered_map>

namespace jqv {

const std::string MotionTbl::INVALID_OBJECT_NAME;
std::unique_ptr<MotionTbl> MotionTbl::s_pInstance;

namespace {

constexpr int kUnreadable = -100;
constexpr const char* kMotionTablePath = "system/motion.tbl";
constexpr const char* kAnimationIndexPath = "motion/motionList.tbl";

// The characters of an enemy motion name ("enm_AAA_BBB_CCC_...") that hold its variant number.
constexpr std::size_t kVariantStart = 12;
constexpr std::size_t kVariantLength = 3;

struct PathTemplate {
    const char* prefix;
    const char* layout;
};

// Tried in this order; "{i}" stands for part i of the name.
constexpr PathTemplate kPathTemplates[] = {
    {"anm_", "{1}/{1}_{2}/{0}"}, {"enm_", "{1}/{1}_{2}_{3}/{0}"}, {"npc_", "{1}/{1}_{2}/{0}"},
    {"efc_", "{1}/{1}_{2}/{0}"}, {"tre_", "{1}/{1}_{2}/{0}"},
};

// Part 0 is the whole name; with an "_" in it, the pieces between underscores follow, an empty
// piece between two underscores included, nothing after a final one.
std::vector<std::string> splitName(const std::string& name)
{
    std::vector<std::string> parts{name};
    if (name.find('_') == std::string::npos) {
        return parts;
    }
    std::size_t start = 0;
    // Stops once a final underscore is consumed: "a_" gives "a_", "a", while "a__b" gives "a__b",
    // "a", "", "b".
    while (start < name.size()) {
        const std::size_t end = name.find('_', start);
        if (end == std::string::npos) {
            parts.push_back(name.substr(start));
            break;
        }
        parts.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Only the template's own placeholders, "{0}" to "{9}", are replaced, so a name never lays itself
// out again; a placeholder without its part stays in the text.
std::string layOut(const std::string& layout, const std::vector<std::string>& parts)
{
    std::string result;
    std::size_t position = 0;
    while (position < layout.size()) {
        // The length test comes first, so the two characters read after the brace lie inside the
        // layout.
        if (layout[position] == '{' && position + 2 < layout.size() &&
            std::isdigit(static_cast<unsigned char>(layout[position + 1])) != 0 &&
            layout[position + 2] == '}') {
            const auto part = static_cast<std::size_t>(layout[position + 1] - '0');
            // For the name "anm_" the parts are "anm_" and "anm", so "{2}" has no part and is
            // copied as text: "anm/anm_{2}/anm_".
            if (part < parts.size()) {
                result += parts[part];
                position += 3;
                continue;
            }
        }
        result += layout[position];
        ++position;
    }
    return result;
}

engine::Rect toRect(const motionTbl::data::Rect& rect)
{
    return engine::Rect(static_cast<float>(rect.originx()), static_cast<float>(rect.originy()),
                        static_cast<float>(rect.width()), static_cast<float>(rect.height()));
}

} // namespace

int MotionTbl::initialize(const char* baseDir)
{
    const std::string base = baseDir != nullptr ? baseDir : "";
    terminate();
    // In place before the file is read, so after a failed read getInstance still returns an
    // object, an empty one for which isInitialied is false.
    s_pInstance = std::make_unique<MotionTbl>();
    TableFile file;
    if (!file.read(base + kMotionTablePath)) {
        return kUnreadable;
    }
    s_pInstance->onLoad(file.data(), file.size());
    if (!s_pInstance->m_pQxanTbl) {
        s_pInstance->m_pQxanTbl = std::make_unique<qxan::QxanTbl>();
    }
    // The motion table is already filled here, so a failure code from the index can come with
    // working name and path lookups, while play times read 0.
    return s_pInstance->m_pQxanTbl->initialize((base + kAnimationIndexPath).c_str());
}

MotionTbl* MotionTbl::getInstance()
{
    return s_pInstance.get();
}

bool MotionTbl::isInitialied()
{
    return s_pInstance && s_pInstance->m_initialized;
}

void MotionTbl::terminate()
{
    s_pInstance.reset();
}

void MotionTbl::onLoad(const void* data, std::size_t size)
{
    motionTbl::data::Root root;
    if (!TableFile::parse(root, data, size)) {
        log::push(log::Flash, log::Error,
                  "[MotionTbl] the motion table did not parse whole; its decoded part is used.");
    }
    m_types.clear();
    for (const motionTbl::data::MotionType& type : root.types()) {
        m_types.push_back(MotionType{type.name(), type.attribute()});
    }
    m_paths.assign(root.paths().begin(), root.paths().end());
    // The first object of each name, which base objects refer to.
    std::unordered_map<std::string, int> firstByName;
    // All names are indexed before any object is built, because a base object may stand later in
    // the file than the object that refers to it. For a duplicate name try_emplace keeps the
    // lowest index, the same one objectStringToIndex finds.
    for (int i = 0; i < root.objects_size(); ++i) {
        firstByName.try_emplace(root.objects(i).name(), i);
    }
    m_objects.clear();
    m_objects.reserve(static_cast<std::size_t>(root.objects_size()));
    for (const motionTbl::data::MotionObject& source : root.objects()) {
        MotionObject& object = m_objects.emplace_back();
        object.name = source.name();
        object.pivotX = static_cast<float>(source.pivotx());
        object.pivotY = static_cast<float>(source.pivoty());
        if (!source.name().empty()) {
            const auto found = firstByName.find(source.baseobject());
            object.baseObject = found != firstByName.end() ? found->second : -1;
        }
        object.category = source.category();
        object.drawingRect = toRect(source.drawingrange());
        object.fieldTouchRect = toRect(source.fieldtouchrange());
        object.battleTouchRect = toRect(source.battletouchrange());
        object.weaponShapeCategory = static_cast<int>(source.weaponshapecategory());
        object.elements.reserve(static_cast<std::size_t>(source.elems_size()));
        // Elements are stored in file order and not sorted here; findPathIndex relies on ascending
        // type ids, and an entry out of order could be missed.
        for (const motionTbl::data::ObjectElement& element : source.elems()) {
            object.elements.emplace_back(static_cast<std::uint16_t>(element.id()),
                                         static_cast<std::uint16_t>(element.pathindex()));
        }
    }
    // Set even when the parse was incomplete: it tells that the file was read and decoded as far
    // as possible, not that every record arrived.
    m_initialized = true;
}

int MotionTbl::objectStringToIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i].name == name) {
            return static_cast<int>(i);
        }
    }
    // A caller cannot tell an unknown name from the first object by this result. With an empty
    // table the 0 is itself out of range, and the lookups then give their out-of-range answers.
    return 0;
}

int MotionTbl::typeStringToIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < m_types.size(); ++i) {
        if (m_types[i].name == name) {
            return static_cast<int>(i);
        }
    }
    // typeAt refuses -1, so an unknown type passed on to getFileName ends in an empty name.
    return -1;
}

const std::string& MotionTbl::indexToObjectString(int index) const
{
    const MotionObject* pObject = objectAt(index);
    // Returns a reference, so the fallback must be a lasting string and not a temporary. A found
    // name is valid only until the table is replaced.
    return pObject != nullptr ? pObject->name : INVALID_OBJECT_NAME;
}

std::uint32_t MotionTbl::getTypeAttribute(int typeIndex) const
{
    const MotionType* pType = typeAt(typeIndex);
    // With no bit set, a test for any attribute flag fails for an unknown type.
    return pType != nullptr ? pType->attribute : 0;
}

std::uint32_t MotionTbl::getMotionObjectCategory(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->category : 0;
}

bool MotionTbl::isEnemyObject(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr && pObject->category == kEnemyCategory;
}

float MotionTbl::getPivotX(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->pivotX : 0.0f;
}

float MotionTbl::getPivotY(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->pivotY : 0.0f;
}

engine::Rect MotionTbl::getDrawingRect(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->drawingRect : engine::Rect();
}

engine::Rect MotionTbl::getFieldTouchRect(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->fieldTouchRect : engine::Rect();
}

engine::Rect MotionTbl::getBattleTouchRect(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->battleTouchRect : engine::Rect();
}

int MotionTbl::getWeaponShapeCategory(int index) const
{
    const MotionObject* pObject = objectAt(index);
    return pObject != nullptr ? pObject->weaponShapeCategory : 0;
}

std::string MotionTbl::getFileName(int objectIndex, int typeIndex, bool keepVariant) const
{
    const MotionObject* pObject = objectAt(objectIndex);
    const MotionType* pType = typeAt(typeIndex);
    if (pObject == nullptr || pType == nullptr) {
        return std::string();
    }
    const int pathIndex = findPathIndex(objectIndex, typeIndex);
    // Path indexes are not checked when the table is loaded, so the upper bound is tested here,
    // together with the -1 for no motion.
    if (pathIndex < 0 || static_cast<std::size_t>(pathIndex) >= m_paths.size()) {
        return std::string();
    }
    const std::string& name = m_paths[static_cast<std::size_t>(pathIndex)];
    // The category is that of the object asked for, even when the path was found on one of its
    // base objects.
    if (!keepVariant && pObject->category == kEnemyCategory &&
        (pType->attribute & kAttributeSharedByVariants) != 0) {
        return withSharedVariant(name);
    }
    return name;
}

std::string MotionTbl::makeFilePath(const std::string& name)
{
    for (const PathTemplate& pathTemplate : kPathTemplates) {
        if (name.compare(0, std::char_traits<char>::length(pathTemplate.prefix), pathTemplate.prefix) == 0) {
            // "enm_001_002_003" splits into itself, "enm", "001", "002" and "003", which gives
            // "motion/enm/enm_001_002/enm_001_002_003.qxan".
            return "motion/" + layOut(pathTemplate.layout, splitName(name)) + ".qxan";
        }
    }
    return "motion/" + name + ".qxan";
}

std::string MotionTbl::getFilePath(int objectIndex, int typeIndex) const
{
    const std::string name = getFileName(objectIndex, typeIndex, false);
    // Without this test an empty name would become the path "motion/.qxan".
    return name.empty() ? std::string() : makeFilePath(name);
}

int MotionTbl::getPlayTime(int objectIndex, int typeIndex) const
{
    if (!m_pQxanTbl) {
        return 0;
    }
    // Asks with keepVariant false, as getFilePath does, so the time belongs to the same motion as
    // the path. The temporary name lives until the call returns.
    return m_pQxanTbl->getPlayTime(getFileName(objectIndex, typeIndex, false).c_str());
}

std::vector<std::string> MotionTbl::getObjectNamesByCategory(std::uint32_t category) const
{
    std::vector<std::string> names;
    for (const MotionObject& object : m_objects) {
        if (object.category == category) {
            names.push_back(object.name);
        }
    }
    return names;
}

std::vector<std::string> MotionTbl::getMotionTypeNames() const
{
    std::vector<std::string> names;
    // Names keep the table's order, so position i holds the name of type index i.
    names.reserve(m_types.size());
    for (const MotionType& type : m_types) {
        names.push_back(type.name);
    }
    return names;
}

const MotionTbl::MotionObject* MotionTbl::objectAt(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_objects.size()
               ? &m_objects[static_cast<std::size_t>(index)]
               : nullptr;
}

const MotionTbl::MotionType* MotionTbl::typeAt(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_types.size()
               ? &m_types[static_cast<std::size_t>(index)]
               : nullptr;
}

int MotionTbl::findPathIndex(int objectIndex, int typeIndex) const
{
    // A chain of base objects longer than the table has a cycle: it ends there.
    int current = objectIndex;
    // Only a negative index is tested here, so objectIndex must already be below the object count;
    // getFileName makes sure of it through objectAt. The object's own entry wins over its bases.
    // In a table of 10 objects where 3 and 7 are each other's base, the search gives up after 10
    // steps and returns -1.
    for (std::size_t step = 0; current >= 0 && step < m_objects.size(); ++step) {
        const MotionObject& object = m_objects[static_cast<std::size_t>(current)];
        for (const auto& [type, path] : object.elements) {
            if (type == typeIndex) {
                return path;
            }
            // Types ascend, so a greater one proves the wanted type absent here: looking for 3
            // among 1, 4 and 9 stops at 4 and goes on to the base object.
            if (type > typeIndex) {
                break;
            }
        }
        current = object.baseObject;
    }
    return -1;
}

std::string MotionTbl::withSharedVariant(const std::string& name)
{
    // A name too short to hold the variant is left as it is.
    if (name.size() < kVariantStart + kVariantLength) {
        return name;
    }
    // Characters 12 to 14 are replaced and the rest is kept: "enm_001_002_015_run" becomes
    // "enm_001_002_000_run".
    return name.substr(0, kVariantStart) + "000" + name.substr(kVariantStart + kVariantLength);
}

} // namespace jqv
