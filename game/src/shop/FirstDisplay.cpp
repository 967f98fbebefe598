/*
 * Keeps a single yes-or-no mark in the user's local storage, written and read under one shared
 * key.
 */
#include "shop/FirstDisplay.h"

#include "billing/DecimalText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <string>

namespace jqv::first_display {

namespace {
constexpr const char* kKey = "FirstDisplayFlag";
}

void SaveFirstDisplayFlag()
{
    LocalStorageUserAccessor::set(kAccountShopAgeCheck, {kKey}, std::string("1"));
    LocalStorageUserAccessor::save();
}

bool LoadFirstDisplayFlag()
{
    std::string stored;
    // Short-circuiting keeps toInt away from empty text and from text that could not be read.
    return LocalStorageUserAccessor::get(kAccountShopAgeCheck, {kKey}, stored) && !stored.empty() &&
           billing::DecimalText::toInt(stored) == 1;
}

} // namespace jqv::first_display
