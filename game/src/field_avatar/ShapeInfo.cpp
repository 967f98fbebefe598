/*
 * Holds a character's appearance as ten numbers, a scale and a list of sites, and fills it from a
 * protocol record, from either of two JSON types or from an enemy's motion name. The readers all
 * pass through the long setShapeInfo, which also derives the weapon category from the motion
 * object. Numbers and sites carry change marks: isDirty asks for them and apply clears them once
 * the caller has taken the change over. The site list grows to fit its source and shrinks only
 * when another ShapeInfo is copied.
 */
#include "field_avatar/ShapeInfo.h"

#include "base/logging/Log.h"
#include "flash/table/MotionTbl.h"

#include "base/json11/Json.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace jqv {

namespace {

constexpr const char* kEnemyStandby = "B_STANDBY";
// "enm_" and three groups of three digits joined by "_".
constexpr std::size_t kEnemyGroupStarts[] = {4, 8, 12};
// Three digits at most keep each group within 0 to 999, the range of one part of AvatarTrippleID.
constexpr std::size_t kEnemyGroupLength = 3;

// Index 0 is also the answer when the motion table does not exist, so callers cannot tell the two
// apart.
int objectIndexOf(const std::string& name)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    return pTable ? pTable->objectStringToIndex(name) : 0;
}

// The leading decimal digits of the three characters at `start`; 0 without any, or past the end.
int leadingNumber(const std::string& text, std::size_t start, bool& complete)
{
    if (start >= text.size()) {
        // Cleared only when the group lies wholly past the end of the text. The flag is never set
        // to true here, so one variable can collect the outcome of several calls.
        complete = false;
        return 0;
    }
    const std::string group = text.substr(start, kEnemyGroupLength);
    int value = 0;
    for (char c : group) {
        // Reading stops at the first character that is not a digit, so "05x" gives 5 and "x05"
        // gives 0.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

int intOf(const tavol::JSON::Value& value)
{
    if (value.getType() != tavol::JSON::Value::NumberType) {
        return 0;
    }
    const double number = value.getNumber<double>();
    // Infinity and NaN have no int value, and converting them would be undefined, so they read as
    // 0.
    return std::isfinite(number) ? value.getNumber<int>() : 0;
}

// The sites a "shape" object writes: as many as it has members, and up to its highest numbered member
// when that lies further on within the sites a record can carry; numbers beyond are not sites.
std::size_t numberedSiteCount(const std::vector<std::string>& names)
{
    // The limit keeps a single large member name from growing the site list: "999" in a small
    // object is ignored unless kSiteCount exceeds 999.
    const std::size_t limit = std::max(names.size(), ShapeInfo::kSiteCount);
    std::size_t count = names.size();
    for (const std::string& name : names) {
        // Names longer than three characters are passed over before std::stoi, which therefore
        // cannot overflow and throw.
        if (name.empty() || name.size() > 3 || !std::all_of(name.begin(), name.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            })) {
            continue;
        }
        const auto number = static_cast<std::size_t>(std::stoi(name));
        if (number < limit) {
            // Members "0" and "2" are two names, but the highest number asks for three sites,
            // provided kSiteCount is above 2.
            count = std::max(count, number + 1);
        }
    }
    return count;
}

// Tells whether a "shape" value counts as present: null, false, zero and empty text do not, while
// objects and arrays do, even when empty.
bool isTruthy(const tavol::JSON::Value& value)
{
    switch (value.getType()) {
    case tavol::JSON::Value::NullType:
        return false;
    case tavol::JSON::Value::BooleanType:
        return value.getBoolean();
    case tavol::JSON::Value::NumberType:
        return value.getNumber<double>() != 0.0;
    case tavol::JSON::Value::StringType:
        return !value.getString().empty();
    default:
        return true;
    }
}

} // namespace

// The sites are copies of one temporary, and the copy constructor of AvatarTrippleID clears the
// mark, so a new appearance starts with unmarked sites.
ShapeInfo::ShapeInfo() : m_sites(kSiteCount, AvatarTrippleID(AvatarTrippleID::kEmptySite))
{
}

// Starts without any site, so that the constructors delegating here get their site count from
// their source and not from kSiteCount.
ShapeInfo::ShapeInfo(EmptySites)
{
}

ShapeInfo::ShapeInfo(const ShapeInfo& other) : ShapeInfo(EmptySites{})
{
    *this = other;
}

ShapeInfo& ShapeInfo::operator=(const ShapeInfo& other)
{
    if (this != &other) {
        // The numbers go through setID and are marked by comparison with the values held so far.
        // The sites are assigned whole in copySitesFrom and take over the marks of the source.
        setShapeInfo(other.m_sex.getID(), other.m_motionObject.getID(), other.m_skinColor.getID(),
                     other.m_hairColor.getID(), other.m_eyeColor.getID(), other.m_body.getID(),
                     other.m_hair.getID(), other.m_hair2.getID(), other.m_eye.getID(), other.m_eye2.getID(),
                     other.m_scale);
        copySitesFrom(other);
    }
    return *this;
}

ShapeInfo::ShapeInfo(int sex, int motionObject, int skinColor, int hairColor, int eyeColor, int body,
                     int hair, int hair2, int eye, int eye2, float scale,
                     const GmClProto::arrCharShape& sites)
    : ShapeInfo(EmptySites{})
{
    setShapeInfo(sex, motionObject, skinColor, hairColor, eyeColor, body, hair, hair2, eye, eye2, scale);
    setSites(sites);
}

ShapeInfo::ShapeInfo(const GmClProto::t_CharShape& shape) : ShapeInfo(EmptySites{})
{
    setShapeInfo(shape);
}

void ShapeInfo::copySitesFrom(const ShapeInfo& other)
{
    // The one place where the list can become shorter; equals relies on both lists having the same
    // length.
    m_sites.resize(other.m_sites.size());
    std::copy(other.m_sites.begin(), other.m_sites.end(), m_sites.begin());
}

void ShapeInfo::growSites(std::size_t count)
{
    if (m_sites.size() < count) {
        // Added sites are 0, which counts as an empty site, and are unmarked. Existing sites keep
        // their numbers and marks.
        m_sites.resize(count, AvatarTrippleID(0));
    }
}

void ShapeInfo::setShapeInfo(int sex, int motionObject, int skinColor, int hairColor, int eyeColor, int body,
                             int hair, int hair2, int eye, int eye2, float scale)
{
    m_sex.setID(sex);
    m_motionObject.setID(motionObject);
    m_skinColor.setID(skinColor);
    m_hairColor.setID(hairColor);
    m_eyeColor.setID(eyeColor);
    m_body.setID(body);
    m_hair.setID(hair);
    m_hair2.setID(hair2);
    m_eye.setID(eye);
    m_eye2.setID(eye2);
    m_scale = scale;
    // Has to follow setID above, because it uses the stored motion object, already reduced modulo
    // 1000, and not the argument.
    m_weaponCategory = convertFromMotionObjectID(m_motionObject.getID());
}

void ShapeInfo::setShapeInfo(const GmClProto::t_CharShape& shape)
{
    const std::string objectName(shape.strMotionObjectName.begin(), shape.strMotionObjectName.end());
    // The motion object is looked up by its name, not taken from the record's number. The record's
    // single hair and single eye each fill both of their fields here.
    setShapeInfo(shape.iSex, objectIndexOf(objectName), shape.iSkinColor, shape.iHairColor, shape.iEyeColor,
                 shape.iBody, shape.iHair, shape.iHair, shape.iEye, shape.iEye, shape.fScale);
    setSites(shape.arrData);
}

void ShapeInfo::setSites(const GmClProto::arrCharShape& sites)
{
    const auto& numbers = sites.get();
    // The list is only enlarged, so sites beyond the end of a shorter record keep what they had.
    growSites(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        m_sites[i].setID(numbers[i]);
    }
}

// Writes the motion object as a number and leaves the name in the record as the caller had it.
// Only the first hair and the first eye are written.
void ShapeInfo::toCharShape(GmClProto::t_CharShape& shape) const
{
    shape.iSex = m_sex.getID();
    shape.iMotionObjectID = m_motionObject.getID();
    shape.iSkinColor = m_skinColor.getID();
    shape.iHairColor = m_hairColor.getID();
    shape.iEyeColor = m_eyeColor.getID();
    shape.iBody = m_body.getID();
    shape.iHair = m_hair.getID();
    shape.iEye = m_eye.getID();
    shape.fScale = m_scale;
    auto& numbers = shape.arrData.get();
    // The record gets exactly kSiteCount entries: added ones start at 0, and sites of this object
    // beyond that count are left out.
    numbers.resize(kSiteCount, 0);
    const std::size_t count = std::min(kSiteCount, m_sites.size());
    for (std::size_t i = 0; i < count; ++i) {
        numbers[i] = m_sites[i].getID();
    }
}

void ShapeInfo::setShapeInfo(const json11::Json& json)
{
    const json11::Json& shape = json["shape"];
    // Without a "shape" object the sites stay as they are, while the numbers below are still
    // replaced.
    if (shape.is_object()) {
        std::vector<std::string> names;
        for (const auto& member : shape.object_items()) {
            names.push_back(member.first);
        }
        const std::size_t count = numberedSiteCount(names);
        growSites(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up by number because json11 keeps members in text order, where "10" comes
            // before "2". A gap is written as 0: with only "0" and "2" present, site 1 becomes 0.
            const auto found = shape.object_items().find(std::to_string(i));
            m_sites[i].setID(found != shape.object_items().end() ? found->second.int_value() : 0);
        }
    }
    // json11 returns 0 or an empty string for a missing member or one of another type, so absent
    // fields reset their numbers, and an absent scale becomes 0, not 1.
    const int hair = json["hair"].int_value();
    const int eye = json["eye"].int_value();
    setShapeInfo(json["sex"].int_value(), objectIndexOf(json["motionObjectName"].string_value()),
                 json["skincolor"].int_value(), json["haircolor"].int_value(), json["eyecolor"].int_value(),
                 json["body"].int_value(), hair, hair, eye, eye,
                 static_cast<float>(json["scale"].number_value()));
}

void ShapeInfo::setShapeInfo(const tavol::JSON::Value& json)
{
    const tavol::JSON::Value& shape = json.get("shape");
    if (isTruthy(shape)) {
        const tavol::JSON::Value::Object& members = shape.getObject();
        std::vector<std::string> names;
        for (const auto& member : members) {
            names.emplace_back(member.first.c_str());
        }
        const std::size_t count = numberedSiteCount(names);
        growSites(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = std::to_string(i);
            // Written through intOf, so a value that is not a number clears the site to 0.
            m_sites[i].setID(intOf(shape.get(tavol::string(key.begin(), key.end()))));
        }
    }
    const tavol::JSON::Value& name = json.get("motionObjectName");
    const std::string objectName = name.getType() == tavol::JSON::Value::StringType
                                       ? std::string(name.getString().c_str())
                                       : std::string();
    const tavol::JSON::Value& scale = json.get("scale");
    // Checked by type before reading, since asking for a number from another type would not give
    // one; the fallback is 0, as in the json11 reader.
    const float scaleValue =
        scale.getType() == tavol::JSON::Value::NumberType ? scale.getNumber<float>() : 0.0f;
    const int hair = intOf(json.get("hair"));
    const int eye = intOf(json.get("eye"));
    setShapeInfo(intOf(json.get("sex")), objectIndexOf(objectName), intOf(json.get("skincolor")),
                 intOf(json.get("haircolor")), intOf(json.get("eyecolor")), intOf(json.get("body")), hair,
                 hair, eye, eye, scaleValue);
}

// Derives the whole look from the file name of the enemy's standby motion. "enm_053_002_007" gives
// 53, 2 and 7: the body becomes 53 and each site becomes (53, 2, 7), or 53002007 as one number.
// Without a motion table the name is empty and all three are 0.
void ShapeInfo::setEnemyShape(int motionObject)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    const std::string name =
        pTable ? pTable->getFileName(motionObject, pTable->typeStringToIndex(kEnemyStandby), true)
               : std::string();
    bool complete = true;
    const int a = leadingNumber(name, kEnemyGroupStarts[0], complete);
    const int b = leadingNumber(name, kEnemyGroupStarts[1], complete);
    const int c = leadingNumber(name, kEnemyGroupStarts[2], complete);
    if (!complete) {
        // Static, so the warning appears once per run and names only the first motion that was too
        // short.
        static bool s_warned = false;
        if (!s_warned) {
            s_warned = true;
            log::push(log::Channel::Avatar, log::SeverityLevel::Warning,
                      "enemy motion name too short for its body number. name:%s", name.c_str());
        }
    }
    setShapeInfo(0, motionObject, 0, 0, 0, a, 0, 0, 0, 0, 1.0f);
    // Only sites already in the list are written; the list is not enlarged here.
    for (AvatarTrippleID& site : m_sites) {
        site.setID(a, b, c);
    }
}

// Compares values only; change marks do not matter, so an applied and an unapplied appearance can
// be equal.
bool ShapeInfo::equals(const ShapeInfo& other) const
{
    const auto same = [](const AvatarID& left, const AvatarID& right) {
        return left.getID() == right.getID();
    };
    if (!same(m_sex, other.m_sex) || !same(m_motionObject, other.m_motionObject) ||
        !same(m_skinColor, other.m_skinColor) || !same(m_hairColor, other.m_hairColor) ||
        !same(m_eyeColor, other.m_eyeColor) || !same(m_body, other.m_body) || !same(m_hair, other.m_hair) ||
        !same(m_hair2, other.m_hair2) || !same(m_eye, other.m_eye) || !same(m_eye2, other.m_eye2)) {
        return false;
    }
    // The record compares its scale exactly.
    if (m_scale != other.m_scale || m_weaponCategory != other.m_weaponCategory ||
        m_sites.size() != other.m_sites.size()) {
        return false;
    }
    // The size check above has to come first, because this form of std::equal reads as many
    // elements from the second list as the first one has. Parts are compared one by one, not
    // through getID, which would treat an upper part of 1053 as 53.
    return std::equal(m_sites.begin(), m_sites.end(), other.m_sites.begin(),
                      [](const AvatarTrippleID& left, const AvatarTrippleID& right) {
                          return left.getUpperID() == right.getUpperID() &&
                                 left.getMiddleID() == right.getMiddleID() &&
                                 left.getLowerID() == right.getLowerID();
                      });
}

// Scale and weapon category carry no mark and take no part in this answer.
bool ShapeInfo::isDirty() const
{
    const AvatarID* numbers[] = {&m_sex,  &m_motionObject, &m_skinColor, &m_hairColor, &m_eyeColor,
                                 &m_body, &m_hair,         &m_hair2,     &m_eye,       &m_eye2};
    return std::any_of(std::begin(numbers), std::end(numbers),
                       [](const AvatarID* pId) { return pId->isChanged(); }) ||
           std::any_of(m_sites.begin(), m_sites.end(),
                       [](const AvatarTrippleID& site) { return site.isChanged(); });
}

// Clears the same ten numbers and all sites that isDirty looks at; a number listed in only one of
// the two would stay dirty for good or never be noticed.
void ShapeInfo::apply()
{
    AvatarID* numbers[] = {&m_sex,  &m_motionObject, &m_skinColor, &m_hairColor, &m_eyeColor,
                           &m_body, &m_hair,         &m_hair2,     &m_eye,       &m_eye2};
    for (AvatarID* pId : numbers) {
        pId->apply();
    }
    for (AvatarTrippleID& site : m_sites) {
        site.apply();
    }
}

std::string ShapeInfo::getSexStr() const
{
    switch (m_sex.getID()) {
    case 0:
        return "m";
    case 1:
        return "f";
    default:
        return std::string();
    }
}

// Gives category 0 when the motion table does not exist.
int ShapeInfo::convertFromMotionObjectID(int motionObject)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    return pTable ? pTable->getWeaponShapeCategory(motionObject) : 0;
}

const AvatarTrippleID& ShapeInfo::getSite(PSID site) const
{
    // Static so that a reference can be returned for an index outside the list. A reference to a
    // real site, in contrast, lasts only until the list is resized.
    static const AvatarTrippleID s_emptySite(AvatarTrippleID::kEmptySite);
    const auto index = static_cast<std::size_t>(site);
    return site >= 0 && index < m_sites.size() ? m_sites[index] : s_emptySite;
}

} // namespace jqv
