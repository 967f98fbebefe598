#pragma once

#include <cstdint>
#include <string>

// The gacha screens' resource paths and texts, read from the localized table "gacha_texts". Formats
// from the table are filled by the checked formatter, and a path made from a server's name must be a
// relative resource path: a refused format or name gives an empty path and one Error line.
namespace jqv::gacha {

constexpr const char* kTextTable = "gacha_texts";

// The string under the dotted key; empty when the key is missing or no string.
std::string getLocalizeText(const std::string& key);
std::string getBannerImagePath(const std::string& name);
// The local calendar time of the second, in the table's five-integer sales period format.
std::string getSalesPeriodString(std::uint32_t time);
// The time left until a sale ends, by whole days, else whole hours, else whole minutes (0 once the
// end has passed), in the table's rest formats.
std::string getSalesRestTimeString(std::int64_t remainingSeconds);
std::string getTitleNameImagePath(int pointType);
std::string getProductionEffectPath(int effectKind, const std::string& name);
std::string generateReplaceImagePath(int rarity);

// The path when it is a relative resource path, otherwise empty after an Error line naming the text.
std::string acceptServerPath(const std::string& path, const std::string& name);

namespace boxgacha {

std::string getBackgroundImagePath(std::uint32_t id);
std::string getEffectPath(std::uint32_t id);
std::string getGroupIconImagePath(const std::string& name);
std::string getAllItemAcquiredIconImagePath();
bool isPickupItemGroupCategory(std::uint32_t category);

} // namespace boxgacha

} // namespace jqv::gacha
