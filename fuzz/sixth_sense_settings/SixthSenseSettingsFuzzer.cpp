// Reads arbitrary text as one of the three sixth-sense tables (the first byte picks which), loads
// the settings and asks every getter, the coin path over ids, the badge choice over levels and every
// downloaded format through the checked formatter's signature form. Accepted formats hold only the
// allowed conversions and fill exactly like the standard formatter; every path handed out is a safe
// relative resource path. The same bytes are read as a stored list setting.
#include "base/utility/CheckedFormat.h"
#include "resource/ListPath.h"
#include "resource/ResourceManager.h"
#include "sixth_sense/ListSetting.h"
#include "sixth_sense/ui/ui_common.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace ui = jqv::sixth_sense::ui_common;
namespace checked = jqv::checked_format;

// The first input byte modulo 3 indexes this array, so reordering it changes which table an input
// already saved is read as, and a fourth entry would not be reached until the 3 in the entry point
// changes too.
const char* const kTables[] = {ui::kSettingsTable, ui::kFilterLabelsTable, ui::kSortLabelsTable};

const testkit::TemporaryDirectory& packageRoot()
{
    // Both statics are made on the first call and last for the whole run, so every input shares
    // one directory. The second exists only for its initializer, which needs the directory and
    // therefore comes after it.
    static const testkit::TemporaryDirectory s_root("fuzz-sixth-sense-settings");
    static const bool s_rooted = [] {
        engine::FileUtils::getInstance().setPackageRoot(s_root.path());
        // The empty file agrees with the size 0 that storeTable lists for it.
        s_root.writeFile("binfilelist.txt", "");
        return true;
    }();
    static_cast<void>(s_rooted);
    return s_root;
}

// Makes the given text the package's only listed table. A table stored by an earlier input stays
// on disk, but the list is rewritten without it.
void storeTable(const std::string& name, const std::string& table)
{
    const testkit::TemporaryDirectory& root = packageRoot();
    const std::string path = "json_resource/" + name + ".json";
    root.writeFile(path, table);
    // The second field is the table's size in bytes, so the list has to be rewritten with each
    // table: the two bytes "{}" are listed with 2.
    root.writeFile("filelist.txt", "0123abcd " + std::to_string(table.size()) + " ./" + path +
                                       " 1400000000\n0123abcd 0 ./binfilelist.txt 1400000000\n");
    jqv::ResourceManager::initialize();
    jqv::LocalizeText::initialize({"./" + path});
}

// An empty path passes, so a getter with no path to give does not stop the run.
void requireSafe(const std::string& path)
{
    if (!path.empty() && !jqv::resource::IsSafeListPath(path)) {
        std::abort();
    }
}

// The conversions of an accepted format are "%s" or d, i, u with the allowed flags and two digits.
bool onlyAllowedConversions(const std::string& format)
{
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            continue;
        }
        // A doubled percent sign is literal text; skipping its second half keeps "%%d" from being
        // read as a conversion.
        if (at + 1 < format.size() && format[at + 1] == '%') {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        // A leading zero counts as a flag and not as a width digit, so "%012d" has the two-digit
        // width 12 and passes.
        while (end < format.size() && std::string("-+ 0").find(format[end]) != std::string::npos) {
            ++end;
        }
        // The first pass reads the width and, only if a point follows, the second reads the
        // precision. "%-8.3d" gives 8 and then 3; "%123d" fails on its third digit; a second point
        // is left for the letter test below, which refuses it.
        for (int part = 0; part < 2; ++part) {
            int digits = 0;
            while (end < format.size() && format[end] >= '0' && format[end] <= '9') {
                ++end;
                ++digits;
            }
            if (digits > 2) {
                return false;
            }
            if (part == 0 && end < format.size() && format[end] == '.') {
                ++end;
            } else {
                break;
            }
        }
        // Also refuses a format that ends inside a conversion, such as a lone "%" or "%5".
        if (end == format.size() || std::string("dius").find(format[end]) == std::string::npos) {
            return false;
        }
        // Leaves the index on the conversion letter, and the loop's own step moves past it.
        at = end;
    }
    return true;
}

// An accepted format with three unsigned numbers fills as snprintf does.
void checkNumbers(const std::string& format)
{
    // The three numbers differ, so arguments filled in the wrong order show up: "%04u-%u-%u" has
    // to give "0012-345-678".
    const checked::Result result = checked::formatSignature(format, {12U, 345U, 678U});
    if (!result.accepted) {
        return;
    }
    // Has to come before snprintf, which would take a number as a pointer on "%s".
    if (!onlyAllowedConversions(format) || format.find("%s") != std::string::npos) {
        std::abort();
    }
    char buffer[4096];
    // The format was accepted as three numbers, so the standard formatter may read it.
    const int length = std::snprintf(buffer, sizeof buffer, format.c_str(), 12U, 345U, 678U);
    // A result that did not fit is not compared. Widths are bounded, but the literal text around
    // them can still be longer than the buffer.
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer && result.text != buffer) {
        std::abort();
    }
}

// Offers each format three argument lists, because whether it is accepted depends on the types it
// is to be filled with.
void checkFormats()
{
    for (const std::string& format : {ui::getItemIconSetting().coinIcon.format, ui::getSkillNameFormat(),
                                      ui::getGroupBannerSetting().format, ui::getAbilityIconSetting().format,
                                      ui::getItemIconSetting().backgroundMaterialFormat}) {
        checkNumbers(format);
        // With a single string to fill in, an accepted format must contain "%s".
        const checked::Result text = checked::formatSignature(format, {std::string("001_002_00003")});
        if (text.accepted && (format.find("%s") == std::string::npos || !onlyAllowedConversions(format))) {
            std::abort();
        }
        const checked::Result label =
            checked::formatSignature(format, {std::string("Skill"), std::int32_t{-3}, std::uint32_t{4}});
        if (label.accepted && !onlyAllowedConversions(format)) {
            std::abort();
        }
        // Only the call matters here: the label may be anything, as long as making it does not
        // fail.
        static_cast<void>(ui::formatLabel(format, {std::string("Skill"), 1U, 2U}));
    }
    for (const auto& [name, format] : ui::getAbilityStatusSetting()) {
        static_cast<void>(name);
        static_cast<void>(ui::formatLabel(format, {std::int32_t{-7}}));
    }
}

void checkPaths()
{
    // The ids run from 0 to the largest 32-bit number, so the coin format is filled with one digit
    // and with ten.
    for (const unsigned id : {0U, 7U, 999U, 12345678U, 4294967295U}) {
        requireSafe(ui::getCoinIconPath(id));
    }
    requireSafe(ui::getBackgroundMaterialPath(jqv::MultiID(1, 2, 3)));
    requireSafe(ui::getGroupBannerPath(jqv::MultiID(255, 255, 65535)));
    const ui::ItemIconSetting& icon = ui::getItemIconSetting();
    for (const std::string& path :
         {icon.backgroundPath, icon.baseIconPath, icon.selectedIcon.path, ui::getBackgroundSetting().path}) {
        // These paths come straight from the settings, so the requirement is on what checkedPath
        // returns and not on the stored text.
        requireSafe(ui::checkedPath(path, "fuzz"));
    }
    for (const ui::ImpossibleIcon& impossible : icon.rarityImpossibleIcons) {
        requireSafe(ui::checkedPath(impossible.path, "fuzz"));
    }
    // Includes a negative element, for which the getter still has to return a setting whose path
    // can be checked.
    for (const jqv::sixth_sense::Element element : {0, 4, -1}) {
        requireSafe(ui::checkedPath(ui::getElementSetting(element).path, "fuzz"));
    }
}

void checkGetters()
{
    for (jqv::sixth_sense::Level level : {0U, 1U, 5U, 12U, 4294967295U}) {
        const ui::LevelIconSetting* pSetting = ui::findLevelIconSetting(level);
        // A level finds no badge exactly when the table has none. With even one badge, level 0 and
        // level 4294967295 must both get a setting.
        if ((pSetting == nullptr) != ui::getLevelIconSettings().empty()) {
            std::abort();
        }
        static_cast<void>(ui::getAbilityEffectTimeScale(level));
    }
    static_cast<void>(ui::getTargetRarity());
    static_cast<void>(ui::getMaxLevel());
    static_cast<void>(ui::getDisabledColor());
    static_cast<void>(ui::getFilterLabelSettings().size() + ui::getSortLabelSettings().size());
    static_cast<void>(ui::getDefaultFilterName().size() + ui::getDefaultSortName().size() +
                      ui::getDefaultSortModeName().size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is nothing to choose the table by.
    if (size == 0) {
        return 0;
    }
    const std::string table(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 4 picks index 1, the filter labels. The table must be in place before
    // loadSettings, and the checks after that read what it loaded.
    storeTable(kTables[data[0] % 3], table);
    ui::loadSettings();
    checkGetters();
    checkFormats();
    checkPaths();
    jqv::sixth_sense::ListSetting setting;
    setting.deserialize(table);
    static_cast<void>(setting.serialize());
    // Pairs with the initialize in storeTable, so each input starts its texts anew.
    jqv::LocalizeText::terminate();
    return 0;
}
