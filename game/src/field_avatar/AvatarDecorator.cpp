/*
 * Claims an item by first match among its loaders, then builds the stack of images for it from
 * fixed tables of bases and sites. An entry's position in its table is its layer number. Before an
 * entry becomes a path it must pass its enabled flag and then either the hidden-base sets, for
 * body art, or a check that its site is not empty. Body art is named by a body, hair or eye
 * number, while other art takes the three IDs of the look on a site. Weapons skip the tables and
 * go straight to layer 0.
 */
#include "field_avatar/AvatarDecorator.h"

#include "base/debug/AssertLog.h"
#include "field_avatar/Avatar.h"

namespace jqv {

namespace {

// Items of this group are claimed by decorate but get no sprite.
constexpr int kShadowGroup = 39;
// The base that loadBody names by the hair number instead of the body number.
constexpr int kHairBack2 = 27;
// The site whose look supplies the IDs in an enemy's image name, whatever site the item itself
// carries.
constexpr int kEnemySite = 11;
// When this base is in the hidden-hair set, loadFaceParts turns off the hair and facial features
// as a group.
constexpr int kFaceBase = 14;

// Part categories as getFilePath switches on them; the value decides which fields go into the
// directory and file names.
constexpr int kBody = 0;
constexpr int kEquip = 1;
constexpr int kWeapon = 2;
constexpr int kShield = 3;
constexpr int kAttachment = 5;
constexpr int kSheath = 6;
constexpr int kEnemy = 7;

// The tables below give categories, bases and sites as plain numbers, and these three casts turn
// them into the types that PartsOrder takes.
PCID pc(int value)
{
    return static_cast<PCID>(value);
}

PBID pb(int value)
{
    return static_cast<PBID>(value);
}

PSID ps(int value)
{
    return static_cast<PSID>(value);
}

// Only a leading empty part is dropped without trace. A later one still adds its underscore, so
// {"a", "", "b"} gives "a__b".
std::string joined(std::initializer_list<std::string> parts)
{
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += "_";
        }
        text += part;
    }
    return text;
}

// Whether the appearance's weapon category shows the weapon part of the base.
bool showsWeapon(int base, int category)
{
    // One category can show at several bases: 3 shows at 48, 54 and 55, whereas 4 shows at 54 and
    // 56 only.
    switch (base) {
    case 48:
        return category == 3;
    case 54:
        return true;
    case 55:
        return category >= 1 && category <= 3;
    case 56:
        return category == 4;
    case 57:
        return category == 5 || category == 6;
    case 58:
    case 59:
        return category == 7;
    default:
        return false;
    }
}

bool isWeaponBase(int base)
{
    // Must cover the same bases as the cases of showsWeapon, because loadWeapons asks this first
    // and a base missing here never reaches that switch.
    return base == 48 || (base >= 54 && base <= 59);
}

// Bases of the three features that change with the expression; the rest of the head is the same
// for all face bases.
struct FaceParts {
    int eyebrow;
    int eye;
    int mouth;
};

// By face base 15 to 22.
constexpr FaceParts kFaceParts[] = {{10, 6, 41}, {10, 5, 41}, {10, 6, 42}, {11, 7, 43},
                                    {12, 8, 44}, {13, 9, 45}, {12, 8, 45}, {13, 9, 42}};
// The row is the base minus 15, so base 18 reads row 3 and gets eyebrow 11, eye 7 and mouth 43.
// The range 15 to 22 needs exactly the eight rows above; widening it without adding rows would
// read past the array.
constexpr int kFirstFace = 15;
constexpr int kLastFace = 22;

} // namespace

AvatarDecorator::AvatarDecorator(Avatar* pAvatar) : m_pAvatar(pAvatar)
{
    // Construction goes on after the log, so the pointer must be valid here: the loaders
    // dereference it with no further check.
    if (!pAvatar) {
        debug::logAssertFailure("null pointer");
    }
}

bool AvatarDecorator::decorate(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    if (item.partGroup == kShadowGroup) {
        return true;
    }
    // The order matters because the tests overlap. Weapons and faces are recognised by base alone,
    // so they must come before the equip and body loaders, which would take the same item by its
    // category. A loader returns true once it claims an item, even if it draws nothing, and that
    // stops the chain.
    return loadEnemy(instance, item, suffix) || loadWeapons(instance, item, suffix) ||
           loadAttachment(instance, item, suffix) || loadFace(instance, item, suffix) ||
           loadEquip(instance, item, suffix) || loadBody(instance, item, suffix);
}

bool AvatarDecorator::loadEnemy(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    if (item.category != kEnemy) {
        return false;
    }
    PartsOrder orders[] = {
        {pc(kEnemy), item.base, item.site, item.base == kHairBack2 ? hairNumber() : kEnemySite, true}};
    // The list has a single entry, so the image lands on layer 0. Nothing is drawn if the look it
    // refers to is an empty site, yet the item still counts as handled.
    drawLayers(instance, item, suffix, orders);
    return true;
}

bool AvatarDecorator::loadWeapons(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    if (!isWeaponBase(item.base)) {
        return false;
    }
    // A weapon the current category does not show is still claimed, so the item cannot fall
    // through to a later loader and be drawn as something else.
    if (showsWeapon(item.base, m_pAvatar->getShapeInfo().getWeaponCategory())) {
        const AvatarTrippleID& look = m_pAvatar->getShapeInfo().getSite(item.site);
        // The category comes from the item, so a shield or sheath item with one of these bases
        // uses its own file prefix.
        const std::string path = getFilePath(item.category, item.site, item.base, suffix, look.getUpperID(),
                                             look.getMiddleID(), look.getLowerID());
        if (!path.empty()) {
            setupSprite(instance, path, 0);
        }
    }
    return true;
}

bool AvatarDecorator::loadAttachment(FlashImageInstance& instance, const Item& item,
                                     const std::string& suffix)
{
    if (item.category != kAttachment) {
        return false;
    }
    // The site appears twice: first as the site named in the file, then as the site whose look
    // supplies the IDs.
    PartsOrder orders[] = {{pc(kAttachment), item.base, item.site, item.site, true}};
    drawLayers(instance, item, suffix, orders);
    return true;
}

bool AvatarDecorator::loadFace(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    if (item.base < kFirstFace || item.base > kLastFace) {
        return false;
    }
    const FaceParts& parts = kFaceParts[item.base - kFirstFace];
    loadFaceParts(instance, pb(parts.eyebrow), pb(parts.eye), pb(parts.mouth), item, suffix);
    return true;
}

bool AvatarDecorator::loadEquip(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    if (item.category != kEquip) {
        return false;
    }
    // Bases with their own case combine several sites or replace the item's base; the others use
    // the plain body-and-garment pair of loadEquip_Default.
    switch (static_cast<int>(item.base)) {
    case 0:
        loadEquip_Arm_hnc(instance, item, suffix);
        break;
    case 1:
        loadEquip_Arm_hno(instance, item, suffix);
        break;
    case 3:
        loadEquip_Arm_up(instance, item, suffix);
        break;
    case 38:
        loadEquip_Leg_dw(instance, item, suffix);
        break;
    case 39:
        loadEquip_Leg_up(instance, item, suffix);
        break;
    case 40:
        loadEquip_Lower(instance, item, suffix);
        break;
    case 49:
        loadEquip_Skirt_bk(instance, item, suffix);
        break;
    case 53:
        loadEquip_Upper(instance, item, suffix);
        break;
    default:
        loadEquip_Default(instance, item, suffix);
        break;
    }
    return true;
}

bool AvatarDecorator::loadBody(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    if (item.category != kBody) {
        return false;
    }
    // The number chosen here becomes the ID in the body image's directory, so base 27 follows the
    // hair and other bases follow the body.
    PartsOrder orders[] = {
        {pc(kBody), item.base, item.site, item.base == kHairBack2 ? hairNumber() : bodyNumber(), true}};
    drawLayers(instance, item, suffix, orders);
    return true;
}

void AvatarDecorator::loadEquipArm(FlashImageInstance& instance, const Item& item, const std::string& suffix,
                                   PBID hand)
{
    // Body arm and hand take layers 0 and 1, then the hand and arm from site 4 and site 2 follow.
    // Site 4 is used again for base 2 on layer 4, and only that last entry can be switched off by
    // the hidden-layer set.
    PartsOrder orders[] = {{pc(kBody), pb(2), item.site, bodyNumber(), true},
                           {pc(kBody), hand, item.site, bodyNumber(), true},
                           {pc(kEquip), hand, ps(4), 4, true},
                           {pc(kEquip), pb(2), ps(2), 2, true},
                           {pc(kEquip), pb(2), ps(4), 4, !isLayerHidden(pb(2))}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadEquip_Arm_hnc(FlashImageInstance& instance, const Item& item,
                                        const std::string& suffix)
{
    // The item's own base 0 is not drawn; base 33 stands in as the hand, and base 2 as the arm.
    loadEquipArm(instance, item, suffix, pb(33));
}

void AvatarDecorator::loadEquip_Arm_hno(FlashImageInstance& instance, const Item& item,
                                        const std::string& suffix)
{
    // Same stack as for base 0, with hand base 34.
    loadEquipArm(instance, item, suffix, pb(34));
}

void AvatarDecorator::loadEquip_Arm_up(FlashImageInstance& instance, const Item& item,
                                       const std::string& suffix)
{
    // Has no hand entries, so the stack is three layers: body, site 2, then site 4 unless base 3
    // is a hidden layer.
    PartsOrder orders[] = {{pc(kBody), pb(3), item.site, bodyNumber(), true},
                           {pc(kEquip), pb(3), ps(2), 2, true},
                           {pc(kEquip), pb(3), ps(4), 4, !isLayerHidden(pb(3))}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadEquipLeg(FlashImageInstance& instance, const Item& item, const std::string& suffix)
{
    // The item's base is used throughout, so bases 38 and 39 share this table and each is hidden
    // separately. Site 5 always precedes site 8.
    PartsOrder orders[] = {{pc(kBody), item.base, item.site, bodyNumber(), true},
                           {pc(kEquip), item.base, ps(5), 5, true},
                           {pc(kEquip), item.base, ps(8), 8, !isLayerHidden(item.base)}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadEquip_Leg_dw(FlashImageInstance& instance, const Item& item,
                                       const std::string& suffix)
{
    loadEquipLeg(instance, item, suffix);
}

void AvatarDecorator::loadEquip_Leg_up(FlashImageInstance& instance, const Item& item,
                                       const std::string& suffix)
{
    loadEquipLeg(instance, item, suffix);
}

void AvatarDecorator::loadEquip_Lower(FlashImageInstance& instance, const Item& item,
                                      const std::string& suffix)
{
    // Site 5 comes before site 2 here, and the attachment from site 7 takes the last layer, 3.
    PartsOrder orders[] = {{pc(kBody), pb(40), item.site, bodyNumber(), true},
                           {pc(kEquip), pb(40), ps(5), 5, true},
                           {pc(kEquip), pb(40), ps(2), 2, !isLayerHidden(pb(40))},
                           {pc(kAttachment), pb(51), ps(7), 7, true}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadEquip_Skirt_bk(FlashImageInstance& instance, const Item& item,
                                         const std::string& suffix)
{
    // The sites run in the reverse order of loadEquip_Lower: 7, 2, 5. Its site 2 entry is also
    // looked up under base 40 rather than 49, so hiding that layer removes site 2 from both
    // stacks.
    PartsOrder orders[] = {{pc(kAttachment), pb(52), ps(7), 7, true},
                           {pc(kEquip), pb(49), ps(2), 2, !isLayerHidden(pb(40))},
                           {pc(kEquip), pb(49), ps(5), 5, true}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadEquip_Upper(FlashImageInstance& instance, const Item& item,
                                      const std::string& suffix)
{
    // Site 2 comes before site 5, the opposite of loadEquip_Lower, and here it is site 5 that can
    // be hidden.
    PartsOrder orders[] = {{pc(kBody), pb(53), item.site, bodyNumber(), true},
                           {pc(kEquip), pb(53), ps(2), 2, true},
                           {pc(kEquip), pb(53), ps(5), 5, !isLayerHidden(pb(53))}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadEquip_Default(FlashImageInstance& instance, const Item& item,
                                        const std::string& suffix)
{
    // One body image with the garment of the item's own site after it; neither depends on the
    // hidden-layer set.
    PartsOrder orders[] = {{pc(kBody), item.base, item.site, bodyNumber(), true},
                           {pc(kEquip), item.base, item.site, item.site, true}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::loadFaceParts(FlashImageInstance& instance, PBID eyebrow, PBID eye, PBID mouth,
                                    const Item& item, const std::string& suffix)
{
    // With base 14 hidden, f is false and switches off every body entry, eyebrow, eye and mouth
    // included, plus the site 1 image of base 24. Eight of the 19 entries stay enabled, all of
    // them equipment.
    const bool f = m_pAvatar->getAvatarInfoTable().getHideHairs().count(pb(kFaceBase)) == 0;
    const PSID site = item.site;
    const int hair = hairNumber();
    const int eyes = eyeNumber();
    // The position in this list is the layer, so moving an entry changes what it overlaps.
    // Eyebrow, eye and mouth sit at 10, 11 and 12. Sites 2 and 3 appear at base 46 in that order
    // and at base 47 in reverse.
    PartsOrder orders[] = {{pc(kBody), pb(26), site, hair, f},   {pc(kEquip), pb(24), ps(1), 1, f},
                           {pc(kBody), pb(31), site, hair, f},   {pc(kEquip), pb(46), ps(2), 2, true},
                           {pc(kEquip), pb(46), ps(3), 3, true}, {pc(kEquip), pb(35), ps(0), 0, true},
                           {pc(kBody), pb(14), site, hair, f},   {pc(kBody), pb(28), site, hair, f},
                           {pc(kEquip), pb(36), ps(0), 0, true}, {pc(kBody), pb(29), site, hair, f},
                           {pc(kBody), eyebrow, site, eyes, f},  {pc(kBody), eye, site, eyes, f},
                           {pc(kBody), mouth, site, eyes, f},    {pc(kEquip), pb(37), ps(0), 0, true},
                           {pc(kEquip), pb(23), ps(1), 1, true}, {pc(kEquip), pb(47), ps(3), 3, true},
                           {pc(kEquip), pb(47), ps(2), 2, true}, {pc(kBody), pb(30), site, hair, f},
                           {pc(kBody), pb(32), site, hair, f}};
    drawLayers(instance, item, suffix, orders);
}

void AvatarDecorator::eachLoadLayerdPartsTop(FlashImageInstance& instance, const Item& item,
                                             const std::string& suffix, PartsOrder* pOrders, unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        // Numbered before any test, so a skipped entry leaves a gap instead of shifting the rest:
        // if entry 3 of five is disabled, the last one still gets layer 4.
        pOrders[i].setOrder(static_cast<int>(i));
        loadLayeredPartsTop(instance, item, pOrders[i], suffix);
    }
}

void AvatarDecorator::loadLayeredPartsTop(FlashImageInstance& instance, const Item& item,
                                          const PartsOrder& order, const std::string& suffix)
{
    if (!order.isEnabled()) {
        return;
    }
    const ShapeInfo& shape = m_pAvatar->getShapeInfo();
    const AvatarInfoTable& hidden = m_pAvatar->getAvatarInfoTable();
    std::string path;
    if (order.getCategoryID() == kBody) {
        // Despite the set's name, this applies to any body base, not just hair.
        if (hidden.getHideHairs().count(order.getBaseID()) != 0) {
            return;
        }
        // An upper ID of 999 counts as nothing worn. Skin hidden by clothing is therefore dropped
        // only for an equip item whose site holds something else, and the bare body stays visible
        // otherwise.
        const bool worn = shape.getSite(order.getMainSiteID()).getUpperID() != 999;
        if (worn && item.category == kEquip && hidden.getHideSkins().count(order.getBaseID()) != 0) {
            return;
        }
        // For body entries the sub-site field holds a body, hair or eye number, not a site. The
        // two zeros do not reach the name, since the body case ignores the middle and lower IDs.
        path = getFilePath(pc(kBody), order.getMainSiteID(), order.getBaseID(), suffix, order.getSubSiteID(),
                           0, 0);
    } else {
        // Here the same field is a site, and its look supplies all three IDs.
        const AvatarTrippleID& look = shape.getSite(ps(order.getSubSiteID()));
        if (look.isEmptySite()) {
            return;
        }
        path = getFilePath(order.getCategoryID(), order.getMainSiteID(), order.getBaseID(), suffix,
                           look.getUpperID(), look.getMiddleID(), look.getLowerID());
    }
    if (!path.empty()) {
        setupSprite(instance, path, order.getOrder());
    }
}

std::string AvatarDecorator::getFilePath(PCID pcid, PSID psid, PBID pbid, const std::string& sex,
                                         const std::string& suffix, int upper, int middle, int lower)
{
    const std::string& prefix = LinkageTbl::getFilePrefix(pcid);
    const std::string u = AvatarID::getStringFromS32(upper);
    const std::string m = AvatarID::getStringFromS32(middle);
    const std::string l = AvatarID::getStringFromS32(lower);
    const std::string& base = LinkageTbl::getShortName(pbid);
    std::string directory;
    std::string file;
    // Equip and attachment files add the site and base to their directory's name, giving
    // prefix_upper_middle_lower_sex_site_base_suffix. Weapon, shield and sheath names leave out
    // both base and sex, so one look gives the same image at each base that shows it.
    switch (static_cast<int>(pcid)) {
    case kBody:
        directory = joined({prefix, u, sex});
        file = joined({directory, base, suffix});
        break;
    case kEquip:
    case kAttachment:
        directory = joined({prefix, u, m, l, sex});
        file = joined({directory, LinkageTbl::getSiteShortName(psid), base, suffix});
        break;
    case kWeapon:
    case kShield:
    case kSheath:
        directory = joined({prefix, u});
        file = joined({prefix, u, m, l, suffix});
        break;
    case kEnemy:
        directory = joined({prefix, u, m, l});
        file = joined({directory, base, suffix});
        break;
    default:
        // Callers test for an empty path and then request no sprite.
        return std::string();
    }
    return Avatar::getResourcePath(directory, file);
}

std::string AvatarDecorator::getFilePath(PCID pcid, PSID psid, PBID pbid, const std::string& suffix,
                                         int upper, int middle, int lower) const
{
    return getFilePath(pcid, psid, pbid, m_pAvatar->getShapeInfo().getSexStr(), suffix, upper, middle, lower);
}

void AvatarDecorator::setupSprite(FlashImageInstance& instance, const std::string& path, int order)
{
    m_pAvatar->setupSpriteFromDecorator(instance, path, order);
}

bool AvatarDecorator::isLayerHidden(PBID base) const
{
    // Affects only the entries that ask for it in their enabled flag; the hair and skin sets are
    // checked separately in loadLayeredPartsTop.
    return m_pAvatar->getAvatarInfoTable().getHideLayers().count(base) != 0;
}

int AvatarDecorator::bodyNumber() const
{
    return m_pAvatar->getShapeInfo().getBody().getID();
}

int AvatarDecorator::hairNumber() const
{
    return m_pAvatar->getShapeInfo().getHair().getID();
}

int AvatarDecorator::eyeNumber() const
{
    return m_pAvatar->getShapeInfo().getEye().getID();
}

} // namespace jqv
