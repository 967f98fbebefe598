/*
 * Builds item records from the web API's JSON. The private readers and toBasicStatus throw on a
 * missing, mistyped or unknown value, and the optional-returning converters turn that into a
 * logged error and an empty result, so a caller of those gets a whole record or none. An item
 * passes through toItemOne to readItem, which takes the catalogue half from readSrc, then the
 * owned values, the cores and three skill lists. Damage inside a skill list is contained there,
 * while a bad value elsewhere rejects the item. Nothing is kept between calls.
 */
#include "item/NetworkClient.h"

#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "item/ItemElement.h"

#include <limits>
#include <stdexcept>

namespace jqv::item {
namespace {

using json::tryGetJson11Value;

// The protocol's names of the eight elements; another name fails as the protocol enum does.
ItemElementType readElement(const json11::Json& value)
{
    const std::string name = tryGetJson11Value<std::string>(value);
    for (int code = 0; code < GmClProto::element_type::kCount; ++code) {
        if (name == GmClProto::element_type::kNames[code]) {
            return convertElementType(GmClProto::element_type(code));
        }
    }
    // The match is exact, including case. The exception leaves readSrc as well, so an unknown
    // element rejects the whole item instead of leaving it with a default.
    throw std::invalid_argument("ValidationErrorException");
}

// Digits only, within the type's range; anything else fails the conversion.
template <class Unsigned> Unsigned readDecimal(const std::string& text)
{
    // Twenty digits is the length of the largest 64-bit value, 18446744073709551615. Leading zeros
    // count towards the limit, and an empty text is refused because the loop below would return 0
    // for it.
    if (text.empty() || text.size() > 20) {
        throw std::invalid_argument("Not decimal Type");
    }
    Unsigned value = 0;
    for (const char character : text) {
        if (character < '0' || character > '9') {
            throw std::invalid_argument("Not decimal Type");
        }
        const auto digit = static_cast<Unsigned>(character - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. For 32 bits
        // with value 429496729, digit 5 passes because (4294967295 - 5) / 10 is 429496729 and
        // gives exactly the maximum; digit 6 lowers the bound to 429496728 and throws.
        if (value > (std::numeric_limits<Unsigned>::max() - digit) / 10) {
            throw std::invalid_argument("Not decimal Type");
        }
        value = static_cast<Unsigned>(value * 10 + digit);
    }
    return value;
}

MultiID readID(const json11::Json& value)
{
    return MultiID::convert(tryGetJson11Value<std::string>(value));
}

// "upper_middle_lower" to upper × 1000000 + middle × 1000 + lower, each part modulo 1000.
std::int32_t readIconID(const json11::Json& value)
{
    const std::string text = tryGetJson11Value<std::string>(value);
    const std::size_t first = text.find('_');
    // A missing first underscore carries npos over to the second position, so the single test
    // below refuses both "5" and "5_6".
    const std::size_t second = first == std::string::npos ? first : text.find('_', first + 1);
    if (second == std::string::npos) {
        throw std::invalid_argument("Not id Type");
    }
    // "12_345_6" becomes 12345006 and "1001_2_3" becomes 1002003. The modulo keeps each part in
    // its own three digits and the result at most 999999999, which fits the signed return type. A
    // third underscore ends up in the lower part, where readDecimal refuses it.
    const auto upper = readDecimal<std::uint32_t>(text.substr(0, first)) % 1000;
    const auto middle = readDecimal<std::uint32_t>(text.substr(first + 1, second - first - 1)) % 1000;
    const auto lower = readDecimal<std::uint32_t>(text.substr(second + 1)) % 1000;
    return static_cast<std::int32_t>(upper * 1000000 + middle * 1000 + lower);
}

// At most `maximum` elements of an array; the rest is ignored with a Warning.
std::vector<json11::Json> capped(const json11::Json& array, std::size_t maximum, const char* pWhat)
{
    // A value that is not an array yields an empty list here, so callers that must tell the two
    // apart check is_array first. Elements past the maximum are never parsed and so cannot fail
    // the conversion.
    std::vector<json11::Json> items = array.array_items();
    if (items.size() > maximum) {
        log::push(log::Item, log::Warning, "[item] %u %s in a web-API item, the first %u are read",
                  static_cast<unsigned>(items.size()), pWhat, static_cast<unsigned>(maximum));
        items.resize(maximum);
    }
    return items;
}

void logFailure(const char* pOperation, const std::exception& error)
{
    log::push(log::Item, log::Error, "[%s]failed to itemInfo apply from json. error:%s", pOperation,
              error.what());
}

} // namespace

// Serves both an item's own status and each core's share, as the two use the same keys. All twenty
// values are required; one missing key throws and no partial status comes back.
common::gmcl::BasicStatus NetworkClient::toBasicStatus(const json11::Json& json)
{
    common::gmcl::BasicStatus status;
    status.hitPoint = tryGetJson11Value<std::int32_t>(json["vitality"]);
    status.hitRate = tryGetJson11Value<std::int32_t>(json["hit_rate"]);
    status.avoidRate = tryGetJson11Value<std::int32_t>(json["avoidance_rate"]);
    status.criticalRate = tryGetJson11Value<std::int32_t>(json["critical_hit_rate"]);
    status.attack = tryGetJson11Value<std::int32_t>(json["physical"]["strength"]);
    status.defense = tryGetJson11Value<std::int32_t>(json["physical"]["diffense"]);
    status.magicAttack = tryGetJson11Value<std::int32_t>(json["magical"]["strength"]);
    status.magicDefense = tryGetJson11Value<std::int32_t>(json["magical"]["defence"]);
    // Indexing a missing key gives a shared null value, not a dangling reference, so an absent
    // group is only noticed, and thrown on, when its first number is read.
    const json11::Json& elemental = json["elemental"];
    const auto read = [&](const char* pName, std::int32_t& attack, std::int32_t& resistance) {
        attack = tryGetJson11Value<std::int32_t>(elemental[pName]["strength"]);
        resistance = tryGetJson11Value<std::int32_t>(elemental[pName]["resistance"]);
    };
    read("fire", status.fireAttack, status.fireResistance);
    read("water", status.waterAttack, status.waterResistance);
    read("wind", status.windAttack, status.windResistance);
    read("earth", status.earthAttack, status.earthResistance);
    read("light", status.lightAttack, status.lightResistance);
    read("dark", status.darkAttack, status.darkResistance);
    return status;
}

// Reads the catalogue half of an item, the part that does not depend on who owns it. Keys tested
// with is_null are optional and leave the field's default; the others throw when absent.
ItemSrcOne NetworkClient::readSrc(const json11::Json& json)
{
    ItemSrcOne src;
    src.id = readID(json["id"]);
    src.iconID = readIconID(json["icon_id"]);
    src.name = tryGetJson11Value<std::string>(json["name"]);
    src.kana = tryGetJson11Value<std::string>(json["ruby"]);
    if (!json["description"].is_null()) {
        src.caption = tryGetJson11Value<std::string>(json["description"]);
    }
    src.rarity = tryGetJson11Value<std::int32_t>(json["rarelity"]);
    src.category = tryGetJson11Value<std::uint32_t>(json["category"]);
    src.element = static_cast<std::int32_t>(readElement(json["element"]));
    // The group may be absent, but once present it must hold both job and level.
    if (!json["available_for"].is_null()) {
        src.job = tryGetJson11Value<std::uint32_t>(json["available_for"]["job"]);
        src.level = tryGetJson11Value<std::uint32_t>(json["available_for"]["level"]);
    }
    src.equipRegion = tryGetJson11Value<std::uint32_t>(json["where_to_equip"]);
    if (!json["recommended_for"].is_null()) {
        src.recommendEquip = tryGetJson11Value<std::int64_t>(json["recommended_for"]) != 0;
    }
    std::size_t powers = 0;
    // Keys are levels written as text and come in string order, so "10" is visited before "9". The
    // table therefore isn't sorted by number, and the cap drops the entries that are last as text,
    // not the highest levels.
    for (const auto& [name, value] : json["potential_power_table"].object_items()) {
        if (powers++ == kMaxJsonPotentialPowers) {
            log::push(log::Item, log::Warning, "[item] potential powers past %u are ignored",
                      static_cast<unsigned>(kMaxJsonPotentialPowers));
            break;
        }
        src.potentialPowerTable.push_back(PotentialPower{readDecimal<std::uint32_t>(name), readID(value)});
    }
    // Called last, when every field taken from the JSON is in place.
    fillSrc(src);
    return src;
}

std::optional<ItemSrcOne> NetworkClient::toItemSrcOne(const json11::Json& json)
{
    try {
        return readSrc(json);
    } catch (const std::exception& error) {
        logFailure("toItemSrcOne", error);
        return std::nullopt;
    }
}

std::optional<SkillOne> NetworkClient::toSkillOne(const json11::Json& json)
{
    try {
        SkillOne skill;
        skill.skillID = readID(json["id"]);
        skill.level = tryGetJson11Value<std::int32_t>(json["level"]);
        skill.name = tryGetJson11Value<std::string>(json["name"]);
        return skill;
    } catch (const std::exception& error) {
        logFailure("toSkillOne", error);
        return std::nullopt;
    }
}

// One unreadable skill discards the whole list. An empty array is still a success and gives an
// empty list, unlike a value that isn't an array.
std::optional<std::vector<SkillOne>> NetworkClient::toSkillArray(const json11::Json& json)
{
    if (!json.is_array()) {
        return std::nullopt;
    }
    std::vector<SkillOne> skills;
    for (const json11::Json& element : capped(json, kMaxJsonSkills, "skills")) {
        std::optional<SkillOne> skill = toSkillOne(element);
        if (!skill) {
            return std::nullopt;
        }
        skills.push_back(std::move(*skill));
    }
    return skills;
}

std::optional<CoreSkill> NetworkClient::toCoreSkill(const json11::Json& json)
{
    try {
        CoreSkill skill;
        skill.name = tryGetJson11Value<std::string>(json["name"]);
        skill.skillID = readID(json["id"]);
        if (!json["level"].is_null()) {
            skill.level = tryGetJson11Value<std::int32_t>(json["level"]);
        }
        return skill;
    } catch (const std::exception& error) {
        logFailure("toCoreSkill", error);
        return std::nullopt;
    }
}

// Adds up the status of the cores and collects their details. Errors are thrown to toItemOne,
// which drops the half-filled item, so nothing has to be undone here. Without cores, coreInfo's
// status and skills stay as they were.
void NetworkClient::readCores(const json11::Json& json, ItemOne& item)
{
    bool first = true;
    for (const json11::Json& core : capped(json["cores"], kMaxJsonCores, "cores")) {
        CoreDetail detail;
        detail.id = readID(core["id"]);
        detail.name = tryGetJson11Value<std::string>(core["name"]);
        detail.rarity = tryGetJson11Value<std::int32_t>(core["rarelity"]);
        detail.statusBonus = tryGetJson11Value<float>(core["status_bonus"]);
        detail.auxBonus = tryGetJson11Value<float>(core["aux_bonus"]);
        item.coreDetails.push_back(detail);
        const common::gmcl::BasicStatus status = toBasicStatus(core);
        // The first core assigns and later ones add, so whatever the item held before does not
        // enter the sum: hit points of 10, 5 and 2 give 17.
        if (first) {
            item.coreInfo.status = status;
        } else {
            item.coreInfo.status += status;
        }
        first = false;
        const json11::Json& skills = core["skills"];
        if (skills.is_array() && !skills.array_items().empty()) {
            // Skills are replaced, not added up as the status is: the last core with a non-empty
            // list decides them, and a core without skills leaves the earlier list alone.
            item.coreInfo.skills.clear();
            for (const json11::Json& skill : capped(skills, kMaxJsonCoreSkills, "core skills")) {
                // An unreadable core skill is logged by toCoreSkill and left out, while its
                // neighbours are kept.
                if (std::optional<CoreSkill> read = toCoreSkill(skill)) {
                    item.coreInfo.skills.push_back(std::move(*read));
                }
            }
        }
    }
}

ItemOne NetworkClient::readItem(const json11::Json& json)
{
    ItemOne item(std::make_shared<ItemSrcOne>(readSrc(json)));
    // The uid travels as text because a JSON number held as a double is exact only up to 2^53, and
    // a rounded uid would name another item.
    item.itemUID = readDecimal<std::uint64_t>(tryGetJson11Value<std::string>(json["uid"]));
    item.stackCount = tryGetJson11Value<std::uint32_t>(json["quantity"]);
    item.level = tryGetJson11Value<std::int32_t>(json["level"]);
    item.levelCap = tryGetJson11Value<std::uint32_t>(json["level_cap"]);
    item.levelCapStep = tryGetJson11Value<std::uint32_t>(json["level_cap_step"]);
    readElement(json["element"]);
    item.exp = tryGetJson11Value<std::uint32_t>(json["exp"]);
    item.status = toBasicStatus(json["status"]);
    item.coreInfo.uniformBonus = tryGetJson11Value<float>(json["core_uniform_bonus"]);
    readCores(json, item);
    const json11::Json& skills = json["skills"];
    // A missing or unreadable list becomes an empty one, so a bad skill costs the item that list
    // but not the item itself.
    const auto slot = [&](const char* pName) {
        return toSkillArray(skills[pName]).value_or(std::vector<SkillOne>());
    };
    item.nativeSkills = slot("native");
    item.distributableSkills = slot("distributable");
    item.rewritableSkills = slot("rewritable");
    // Has to follow the three assignments above, as it works on the skill lists they fill.
    item.initSkillSlotKind();
    return item;
}

std::optional<ItemOne> NetworkClient::toItemOne(const json11::Json& json)
{
    // A first pass over the catalogue half, whose result is dropped. A fault there is logged under
    // toItemSrcOne and ends the conversion, so an error logged below as toItemOne points to the
    // owned values. readItem then parses the same half again.
    if (!toItemSrcOne(json)) {
        return std::nullopt;
    }
    try {
        return readItem(json);
    } catch (const std::exception& error) {
        logFailure("toItemOne", error);
        return std::nullopt;
    }
}

} // namespace jqv::item
