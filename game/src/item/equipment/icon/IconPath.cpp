/*
 * Turns a sex, an icon id and a category into the parts of a picture path and picks the function
 * that joins them. getIconPath sorts the category with the category filters and stores the
 * generator in the result, so a caller need not know which layout applies. An unknown category
 * yields an IconPath without a generator.
 */
#include "item/equipment/icon/IconPath.h"

#include "field_avatar/AvatarTrippleID.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"

namespace jqv {

namespace {

namespace filter = item::category::filter;

// An entry with id 0 counts as unknown and becomes null, which the callers must test before they
// use a filter.
const item::category::CategoryInfo* findKnown(item::category::ID category)
{
    const item::category::CategoryInfo& info = item::category::CategoryTable::findCategory(category);
    return info.getID() == 0 ? nullptr : &info;
}

bool isFusionMaterial(const item::category::CategoryInfo& info)
{
    return filter::FusionMaterialExtend(info) || filter::FusionMaterialGrow(info) ||
           filter::FusionMaterialSkillGrow(info);
}

std::string sexPart(int sex)
{
    switch (sex) {
    case 0:
        return "m";
    case 1:
        return "f";
    default:
        return {};
    }
}

std::string bodyPart(const item::category::CategoryInfo& info)
{
    const std::pair<const item::category::Predicate*, const char*> kParts[] = {
        {&filter::Upper, "upper"}, {&filter::Lower, "lower"}, {&filter::Head, "head"},
        {&filter::Arm, "hand"},    {&filter::Leg, "foot"},
    };
    // The first matching filter wins; a category matching none gives an empty part.
    for (const auto& part : kParts) {
        if ((*part.first)(info)) {
            return part.second;
        }
    }
    return {};
}

std::string stem(const IconPath& path)
{
    return path.shortName + "_" + path.idText;
}

std::string tail(const IconPath& path)
{
    return (path.variant.empty() ? std::string() : "_" + path.variant) + "_icon.png";
}

} // namespace

std::string getCategoryShortName(item::category::ID category)
{
    const item::category::CategoryInfo* pInfo = findKnown(category);
    if (!pInfo) {
        return {};
    }
    // Materials are tested first, so a category that also passes a later filter still counts as
    // material. getIconPath repeats this order, and the two must stay in step.
    if (isFusionMaterial(*pInfo)) {
        return "fusion/mat";
    }
    if (filter::Weapon(*pInfo)) {
        return "wpn";
    }
    if (filter::Protector(*pInfo) || filter::Accessory(*pInfo)) {
        return "eqp";
    }
    return {};
}

IconPath getIconPath(int sex, int iconId, item::category::ID category)
{
    const item::category::CategoryInfo* pInfo = findKnown(category);
    if (!pInfo) {
        return {};
    }
    IconPath path;
    path.idText = AvatarTrippleID::getStringFromS32(iconId);
    if (isFusionMaterial(*pInfo)) {
        path.shortName = "fusion/mat";
        // Materials use the flat layout: id text "12" gives "icon/item/fusion/mat_12_icon.png".
        path.generator = regenerateOldIconPath;
    } else if (filter::Weapon(*pInfo)) {
        path.shortName = "wpn";
        path.generator = generateIconPath;
    } else if (filter::Protector(*pInfo) || filter::Accessory(*pInfo)) {
        path.shortName = "eqp";
        // Sex 0 with an upper body category gives "m_upper", which tail() turns into
        // "_m_upper_icon.png".
        path.variant = sexPart(sex) + "_" + bodyPart(*pInfo);
        path.generator = generateIconPath;
    } else {
        return {};
    }
    return path;
}

std::string generateIconPath(const IconPath& path)
{
    // The stem names both the folder and the file: a weapon with id text "12" gives
    // "icon/item/wpn_12/wpn_12_icon.png".
    return "icon/item/" + stem(path) + "/" + stem(path) + tail(path);
}

std::string regenerateOldIconPath(const IconPath& path)
{
    return "icon/item/" + stem(path) + tail(path);
}

} // namespace jqv
