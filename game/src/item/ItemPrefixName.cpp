/*
 * Builds the option texts of an item from its cores and finds the release levels around a given
 * level. The single-core functions format one bonus or give an empty string, and the list
 * functions join those results into lines. Texts come from the localized table, so a key missing
 * there affects only what is shown, not which lines are chosen.
 */
#include "item/ItemPrefixName.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "flash/table/MatchTbl.h"
#include "item/ItemText.h"

#include <algorithm>

namespace jqv::item {
namespace {

constexpr const char* kTexts = "equipment_texts";

// A bonus in its text's format; the unformatted text when the format is not one floating conversion.
std::string formatBonus(const std::string& key, float bonus)
{
    std::string format = getLocalizedText(kTexts, key);
    const checked_format::Result filled = checked_format::formatFloating(format, bonus);
    if (!filled.accepted) {
        log::push(log::Item, log::Error, "[item] option text format refused: %s", format.c_str());
        return format;
    }
    return filled.text;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // The newline goes in front of every line but the first, so the text never ends in one by
        // itself: "a" and "b" give "a\nb".
        text += text.empty() ? line : "\n" + line;
    }
    return text;
}

} // namespace

std::string createPrefixCommonName(const CoreDetail& core)
{
    // A bonus of zero or less has no text, so the caller gets an empty string.
    return core.statusBonus > 0.0F
               ? formatBonus("equipment_texts.option.skill_status_parameters_up", core.statusBonus)
               : std::string();
}

std::string createPrefixSpecialName(const CoreDetail& core)
{
    return core.auxBonus > 0.0F ? formatBonus("equipment_texts.option.skill_auxiliary_up", core.auxBonus)
                                : std::string();
}

std::string createPrefixSpecialName(const CoreSkill& skill)
{
    return skill.name;
}

std::string createPrefixCommonName(const std::vector<CoreDetail>& cores)
{
    std::vector<std::string> lines;
    for (const CoreDetail& core : cores) {
        // The same test as in the single-core function; without it, cores with no bonus would add
        // blank lines.
        if (core.statusBonus > 0.0F) {
            lines.push_back(createPrefixCommonName(core));
        }
    }
    return joinLines(lines);
}

std::string createPrefixSpecialName(const std::vector<CoreDetail>& cores, const CoreInfo& coreInfo)
{
    // Without cores the result is empty even when coreInfo lists skills.
    if (cores.empty()) {
        return {};
    }
    std::vector<std::string> lines;
    for (const CoreDetail& core : cores) {
        if (core.auxBonus > 0.0F) {
            lines.push_back(createPrefixSpecialName(core));
        }
    }
    // Skill names follow after all the bonus lines, whatever core they belong to.
    for (const CoreSkill& skill : coreInfo.skills) {
        lines.push_back(createPrefixSpecialName(skill));
    }
    return joinLines(lines);
}

std::string createPrefixName(const std::vector<CoreDetail>& cores, const std::vector<PotentialPower>& powers)
{
    // The number of cores decides. Only the first two names are matched, in the order given, so a
    // third core does not change the name.
    if (cores.size() == 1) {
        return cores.front().name;
    }
    if (cores.size() >= 2) {
        prefix_matchtbl::MatchedData matched;
        // matchData reports a match with 0.
        const bool found = prefix_matchtbl::MatchTbl::matchData(matched, cores[0].name, cores[1].name) == 0;
        return found ? matched.name : std::string("not matched suffix");
    }
    // With no cores, the potential powers separate an item that has none from one whose core is
    // still unknown.
    return powers.empty() ? getEmptyCoreText() : getUnknownCoreText();
}

std::string getUnknownCoreText()
{
    return getLocalizedText(kTexts, "equipment_texts.core.unknown_text");
}

std::string getEmptyCoreText()
{
    return getLocalizedText(kTexts, "equipment_texts.core.empty_text");
}

std::string getEmptyText()
{
    return getLocalizedText(kTexts, "equipment_texts.empty_text");
}

unsigned getNearReleaseOptionLevel(unsigned level, std::vector<PotentialPower>& powers)
{
    // Highest level first, so the first one that fits is the nearest. With levels 10, 30 and 50,
    // level 35 gives 30, and level 30 itself also gives 30. The caller's vector stays in this
    // order.
    std::sort(powers.begin(), powers.end(),
              [](const PotentialPower& a, const PotentialPower& b) { return a.level > b.level; });
    for (const PotentialPower& power : powers) {
        if (power.level <= level) {
            return power.level;
        }
    }
    return 0;
}

unsigned getNextReleaseOptionLevel(unsigned level, std::vector<PotentialPower>& powers)
{
    // Lowest level first here, the reverse of the function above. With 10, 30 and 50, level 30
    // gives 50, since an equal level does not count, and level 50 gives 0.
    std::sort(powers.begin(), powers.end(),
              [](const PotentialPower& a, const PotentialPower& b) { return a.level < b.level; });
    for (const PotentialPower& power : powers) {
        if (power.level > level) {
            return power.level;
        }
    }
    return 0;
}

} // namespace jqv::item
