/*
 * Holds the fixed table of avatar parts, finds parts by number or by linkage name, and turns base,
 * site and category numbers into the short names used for image files. init() copies the constant
 * rows into s_items, which the item lookups read, so before init() and after term() they find
 * nothing. The pointers they return point into s_items and end with the next init() or term(). The
 * short-name arrays are constants and need no init().
 */
#include "flash/linkage/LinkageTbl.h"

#include <array>
#include <cstddef>

namespace jqv {

namespace {

// The compile-time form of one part: plain numbers and a character pointer keep the table
// constexpr, and init() makes the enum values and strings from them.
struct ItemRow {
    const char* name;
    int kind;
    int category;
    int site;
    int partGroup;
    int base;
};

// Must equal the number of rows below: more rows do not compile, and fewer would leave rows with a
// null name, from which no string can be built.
constexpr std::size_t kItemCount = 82;

// In table order: an item's UID is its row number.
constexpr std::array<ItemRow, kItemCount> kItemRows{{
    {"hum.Arm_hnc", 0, 1, 2, 0, 0},      {"hum.Arm_hno", 0, 1, 2, 0, 1},
    {"hum.Arm_dw", 0, 1, 2, 1, 2},       {"hum.Arm_up", 0, 1, 2, 2, 3},
    {"hum.Back", 0, 5, 6, 3, 4},         {"hum.Eye_cl", 0, 0, 11, 4, 5},
    {"hum.Eye_op", 0, 0, 11, 4, 6},      {"hum.Eye_la", 0, 0, 11, 4, 7},
    {"hum.Eye_ag", 0, 0, 11, 4, 8},      {"hum.Eye_so", 0, 0, 11, 4, 9},
    {"hum.Eyebrow_cm", 0, 0, 11, 5, 10}, {"hum.Eyebrow_la", 0, 0, 11, 5, 11},
    {"hum.Eyebrow_ag", 0, 0, 11, 5, 12}, {"hum.Eyebrow_so", 0, 0, 11, 5, 13},
    {"hum.Face", 0, 0, 11, 6, 14},       {"hum.Face_ceo", 0, 0, 11, 6, 15},
    {"hum.Face_cec", 0, 0, 11, 6, 16},   {"hum.Face_cmo", 0, 0, 11, 6, 17},
    {"hum.Face_lmc", 0, 0, 11, 6, 18},   {"hum.Face_amc", 0, 0, 11, 6, 19},
    {"hum.Face_smc", 0, 0, 11, 6, 20},   {"hum.Face_hmc", 0, 0, 11, 6, 21},
    {"hum.Face_dmc", 0, 0, 11, 6, 22},   {"hum.Face_eq", 0, 1, 1, 7, 23},
    {"hum.Face_eqb", 0, 1, 1, 8, 24},    {"hum.Foot", 0, 1, 8, 9, 25},
    {"hum.Hair_bk", 0, 0, 11, 10, 26},   {"hum.Hair_bk2", 0, 0, 11, 11, 27},
    {"hum.Hair_fr", 0, 0, 11, 12, 28},   {"hum.Hair_top", 0, 0, 11, 13, 29},
    {"hum.Hair_sf", 0, 0, 11, 14, 30},   {"hum.Hair_sb", 0, 0, 11, 15, 31},
    {"hum.Hair_tf", 0, 0, 11, 16, 32},   {"hum.Hand_cl", 0, 1, 4, 17, 33},
    {"hum.Hand_op", 0, 1, 4, 17, 34},    {"hum.Head_bk", 0, 1, 0, 18, 35},
    {"hum.Head_fr", 0, 1, 0, 19, 36},    {"hum.Head_top", 0, 1, 0, 20, 37},
    {"hum.Leg_dw", 0, 1, 5, 21, 38},     {"hum.Leg_up", 0, 1, 5, 22, 39},
    {"hum.Lower", 0, 1, 5, 23, 40},      {"hum.Mouth_cl", 0, 0, 11, 24, 41},
    {"hum.Mouth_op", 0, 0, 11, 24, 42},  {"hum.Mouth_la", 0, 0, 11, 24, 43},
    {"hum.Mouth_ag", 0, 0, 11, 24, 44},  {"hum.Mouth_so", 0, 0, 11, 24, 45},
    {"hum.Neck_bk", 0, 1, 11, 25, 46},   {"hum.Neck_fr", 0, 1, 11, 26, 47},
    {"hum.Shield", 0, 3, 9, 27, 48},     {"hum.Skirt_bk", 0, 1, 5, 28, 49},
    {"hum.Tail", 0, 5, 7, 29, 50},       {"hum.Tail_fr", 0, 5, 7, 30, 51},
    {"hum.Tail_bk", 0, 5, 7, 31, 52},    {"hum.Upper", 0, 1, 2, 32, 53},
    {"hum.Weapon", 0, 2, 9, 33, 54},     {"hum.Weapon_s", 0, 2, 9, 34, 55},
    {"hum.Weapon_b", 0, 2, 9, 35, 56},   {"hum.Weapon_f", 0, 2, 9, 36, 57},
    {"hum.Weapon_sm", 0, 2, 9, 37, 58},  {"hum.Sheath", 0, 6, 9, 38, 59},
    {"hum.Shadow", 0, 0, 11, 39, 60},    {"hum.Encount_s", 0, 0, 11, 40, 61},
    {"enm.Upper", 1, 7, 11, 32, 53},     {"enm.Lower", 1, 7, 11, 23, 40},
    {"enm.Head", 1, 7, 11, 41, 62},      {"enm.Hair_bk2", 1, 7, 11, 11, 27},
    {"enm.Hand_cl", 1, 7, 11, 42, 33},   {"enm.Hand_op", 1, 7, 11, 43, 34},
    {"enm.Arm_dw", 1, 7, 11, 1, 2},      {"enm.Arm_up", 1, 7, 11, 2, 3},
    {"enm.Foot", 1, 7, 11, 9, 25},       {"enm.Leg_dw", 1, 7, 11, 21, 38},
    {"enm.Leg_up", 1, 7, 11, 22, 39},    {"enm.Jaw", 1, 7, 11, 44, 63},
    {"enm.Wep", 1, 7, 11, 45, 64},       {"enm.Shd", 1, 7, 11, 46, 65},
    {"enm.Option", 1, 7, 11, 47, 66},    {"enm.Efc", 1, 7, 11, 48, 67},
    {"enm.Neck", 1, 7, 11, 49, 68},      {"enm.Tail", 1, 7, 11, 29, 50},
    {"enm.Shadow", 1, 7, 11, 39, 60},    {"enm.Encount_s", 1, 7, 11, 40, 61},
}};

} // namespace

std::vector<LinkageTbl::ItemObject> LinkageTbl::s_items;

// Indexed by PBID, so the order must follow the base column of the rows: base 33 of "hum.Hand_cl"
// gives "hnc". Names may repeat (bases 54 to 58 all give "wpn"), so a short name does not lead
// back to one base.
const std::array<std::string, 69> LinkageTbl::pShortName{
    "",        "",        "ard",     "aru", "bak", "eyc",     "eyo",     "eyl",     "eya",     "eys",
    "ebr",     "ebl",     "eba",     "ebs", "fac", "fac_ceo", "fac_cec", "fac_cmo", "fac_lmc", "fac_amc",
    "fac_smc", "fac_hmc", "fac_dmc", "fcq", "fqb", "fot",     "hab",     "hb2",     "haf",     "hat",
    "hsf",     "hsb",     "htf",     "hnc", "hno", "hdb",     "hdf",     "hdt",     "lgd",     "lgu",
    "low",     "moc",     "moo",     "mol", "moa", "mos",     "nkb",     "nkf",     "shd",     "skt",
    "tal",     "taf",     "tab",     "upr", "wpn", "wpn",     "wpn",     "wpn",     "wpn",     "shth",
    "",        "",        "hed",     "jaw", "wep", "shd",     "opt",     "efc",     "nek"};

// Indexed by PSID: site 8, which "hum.Foot" has, gives "f".
const std::array<std::string, 12> LinkageTbl::pSiteShortName{"h", "e", "u", "n", "a", "l",
                                                             "b", "t", "f", "",  "",  ""};

const std::array<std::string, 8> LinkageTbl::pFilePrefix{"bod", "eqp", "wpn",  "shd",
                                                         "",    "eqp", "shth", "enm"};

namespace {

// The test for a negative index comes before the cast to an unsigned type. An index such as -1 or
// N yields a static string, so the returned reference stays valid after the call.
template <std::size_t N> const std::string& entryOf(const std::array<std::string, N>& names, int index)
{
    static const std::string kNone;
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : kNone;
}

} // namespace

const std::string& LinkageTbl::getShortName(PBID pbid)
{
    return entryOf(pShortName, pbid);
}

const std::string& LinkageTbl::getSiteShortName(PSID psid)
{
    return entryOf(pSiteShortName, psid);
}

const std::string& LinkageTbl::getFilePrefix(PCID pcid)
{
    return entryOf(pFilePrefix, pcid);
}

void LinkageTbl::init()
{
    // Clearing first lets a repeated call rebuild the table instead of appending to it, which
    // keeps UIDs and positions in step. Row 0 gets UID 1, row 81 gets UID 82.
    s_items.clear();
    s_items.reserve(kItemCount);
    for (std::size_t row = 0; row < kItemCount; ++row) {
        const ItemRow& item = kItemRows[row];
        s_items.push_back(ItemObject{
            item.kind, static_cast<PCID>(item.category), static_cast<PSID>(item.site), item.partGroup,
            static_cast<PBID>(item.base), static_cast<unsigned int>(row + 1), item.name});
    }
}

void LinkageTbl::term()
{
    s_items.clear();
}

const LinkageTbl::ItemObject* LinkageTbl::getItemFromUID(unsigned int uid)
{
    // UID 0 is ruled out before the subtraction below, which would wrap around; with 82 items the
    // highest accepted UID is 82, at index 81.
    if (uid == 0 || uid > s_items.size()) {
        return nullptr;
    }
    return &s_items[uid - 1];
}

const LinkageTbl::ItemObject* LinkageTbl::findItem(const std::string& name)
{
    if (name.empty()) {
        return nullptr;
    }
    for (const ItemObject& item : s_items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

const LinkageTbl::ItemObject* LinkageTbl::getItemFromFullName(const std::string& name)
{
    // Drops one suffix only: "hum.Face_ceo_12" is looked up as "hum.Face_ceo", but
    // "hum.Face_ceo_1_2" as "hum.Face_ceo_1", which is no item.
    const std::size_t cut = name.rfind('_');
    if (cut == std::string::npos) {
        return nullptr;
    }
    return findItem(name.substr(0, cut));
}

const LinkageTbl::ItemObject* LinkageTbl::getItemFromName(const std::string& name)
{
    // The whole name has to be tried first, because part names contain "_" themselves: cut at
    // once, "hum.Face_ceo" would find "hum.Face" instead of its own item.
    if (const ItemObject* item = findItem(name)) {
        return item;
    }
    return getItemFromFullName(name);
}

} // namespace jqv
