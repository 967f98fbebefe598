/*
 * Builds the gacha screens' paths and texts by plain table lookup, by filling table formats
 * through the checked formatter, and by putting server names into such formats. A server name
 * passes two checks in formatServerPath: once alone before it enters the format, and once more as
 * part of the finished path. A refusal at any of these steps is logged where it happens and comes
 * back as an empty string, so an empty path means there is nothing to load. No state is kept
 * between calls.
 */
#include "gacha/GachaTexts.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "base/utility/MultiID.h"
#include "item/ItemText.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

namespace jqv::gacha {
namespace {

void logRefusedFormat(const std::string& key, const std::string& format)
{
    log::push(log::Gacha, log::Error, "[gacha] format of %s refused: %s", key.c_str(), format.c_str());
}

// A path from a format of the table filled with texts; empty when the format does not hold exactly
// those texts.
std::string formatPath(const std::string& key, const std::vector<std::string>& values)
{
    // A missing key reads as an empty format, which cannot hold the expected texts, so it ends in
    // the same refusal as a malformed one.
    const std::string format = getLocalizeText(key);
    const checked_format::Result filled = checked_format::formatTexts(format, values);
    if (!filled.accepted) {
        logRefusedFormat(key, format);
        return {};
    }
    return filled.text;
}

// A path of a server's name: the name must stand as a resource path segment sequence itself, and so
// must the path it makes.
std::string formatServerPath(const std::string& key, const std::string& name, unsigned times)
{
    // The bare name is checked first, so a bad one never reaches the formatter; the result is
    // checked again because the format adds text around it.
    if (!item::isRelativeResourcePath(name)) {
        log::push(log::Gacha, log::Error, "[gacha] resource name refused: %s", name.c_str());
        return {};
    }
    // The name is repeated once for each text the format must hold: with times at 2, a format with
    // a single text is refused. An empty path was already logged by formatPath, so it is returned
    // without a second Error line.
    const std::string path = formatPath(key, std::vector<std::string>(times, name));
    return path.empty() ? path : acceptServerPath(path, name);
}

} // namespace

std::string getLocalizeText(const std::string& key)
{
    return item::getLocalizedText(kTextTable, key);
}

std::string acceptServerPath(const std::string& path, const std::string& name)
{
    if (item::isRelativeResourcePath(path)) {
        return path;
    }
    log::push(log::Gacha, log::Error, "[gacha] resource name refused: %s", name.c_str());
    return {};
}

std::string getBannerImagePath(const std::string& name)
{
    return formatServerPath("resource_path.banner_image_format", name, 2);
}

std::string getSalesPeriodString(std::uint32_t time)
{
    // localtime_r fills the caller's own structure instead of a shared static one. Its year counts
    // from 1900 and its month from 0, so a tm_year of 124 and a tm_mon of 0 are printed as 2024
    // and 1.
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::string key = "gacha_texts.sales_period_format";
    const std::string format = getLocalizeText(key);
    const checked_format::Result filled = checked_format::formatIntegers(
        format, {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min});
    if (!filled.accepted) {
        logRefusedFormat(key, format);
    }
    return filled.text;
}

std::string getSalesRestTimeString(std::int64_t remainingSeconds)
{
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kHour = 3600;
    constexpr std::int64_t kMinute = 60;
    const char* pKey = "gacha_texts.sales_period_end_rest_minute_format";
    // Minutes are the fallback, and the clamp covers a sale that has ended: -90 seconds divide to
    // -1 and become 0.
    std::int64_t value = std::max<std::int64_t>(remainingSeconds / kMinute, 0);
    // The largest unit that fits at least once wins and the remainder is cut off: 90000 seconds
    // give 1 day, 86399 give 23 hours, 3599 give 59 minutes.
    if (remainingSeconds / kDay >= 1) {
        pKey = "gacha_texts.sales_period_end_rest_day_format";
        value = remainingSeconds / kDay;
    } else if (remainingSeconds / kHour >= 1) {
        pKey = "gacha_texts.sales_period_end_rest_hour_format";
        value = remainingSeconds / kHour;
    }
    const std::string format = getLocalizeText(pKey);
    // The 64-bit value is capped before the cast, so a very distant end shows the largest int
    // instead of a wrapped number.
    const checked_format::Result filled = checked_format::formatInteger(
        format, static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max())));
    if (!filled.accepted) {
        logRefusedFormat(pKey, format);
    }
    return filled.text;
}

std::string getTitleNameImagePath(int pointType)
{
    const char* pSuffix = pointType == 1 ? "payment" : pointType == 3 ? "poro" : "";
    return getLocalizeText(std::string("resource_path.title_name_image_format.") + pSuffix);
}

std::string getProductionEffectPath(int effectKind, const std::string& name)
{
    // A server name takes precedence over the effect kind. Without one, kind 2 selects the gold
    // entry and every other kind the normal one.
    if (!name.empty()) {
        return formatServerPath("resource_path.production_effect_format", name, 1);
    }
    return getLocalizeText(std::string("resource_path.production_effect.") +
                           (effectKind == 2 ? "gold" : "normal"));
}

std::string generateReplaceImagePath(int rarity)
{
    // Two digits at least; a rarity out of the server's range still gives a path of this directory.
    const checked_format::Result filled =
        checked_format::formatInteger("gui/gacha/production/png/gacha_ball_%02d.png", rarity);
    return filled.text;
}

namespace boxgacha {

std::string getBackgroundImagePath(std::uint32_t id)
{
    // The same text fills both places, so the table's format must hold exactly two.
    const std::string text = MultiID::convertValueToString(id);
    return formatPath("resource_path.boxgacha.background_image_format", {text, text});
}

std::string getEffectPath(std::uint32_t id)
{
    return formatPath("resource_path.boxgacha.effect_format", {MultiID::convertValueToString(id)});
}

std::string getGroupIconImagePath(const std::string& name)
{
    return formatServerPath("resource_path.boxgacha.group_icon_image_format", name, 1);
}

std::string getAllItemAcquiredIconImagePath()
{
    return getLocalizeText("resource_path.boxgacha.all_item_acquired_icon_image");
}

bool isPickupItemGroupCategory(std::uint32_t category)
{
    return category == 0;
}

} // namespace boxgacha

} // namespace jqv::gacha
