/*
 * Wraps the user-defaults singleton for the login flow, fetching it anew on each call and checking
 * it for null. Reads fall back to a default, and writes are flushed before they return.
 */
#include "network/authentication/StoredValues.h"

#include "engine/settings/UserDefaults.h"

namespace jqv::authentication {

namespace {

// A default no stored text equals; the escape ends before "absent", whose letters are hex digits.
const char* const kAbsent = "\x01"
                            "absent";

} // namespace

std::string loadString(const std::string& key)
{
    engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    return pStore ? pStore->getStringForKey(key) : std::string();
}

int loadInteger(const std::string& key, int defaultValue)
{
    engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    return pStore ? pStore->getIntegerForKey(key, defaultValue) : defaultValue;
}

bool hasValue(const std::string& key)
{
    engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    // Compares against the sentinel rather than testing for empty text, so a key stored with an
    // empty string still counts as present.
    return pStore && pStore->getStringForKey(key, kAbsent) != kAbsent;
}

void storeString(const std::string& key, const std::string& value)
{
    // A dropped write is not reported; a caller that must know reads the value back, as
    // LoadRevCode does.
    if (engine::UserDefaults* pStore = engine::UserDefaults::getInstance()) {
        pStore->setStringForKey(key, value);
        pStore->flush();
    }
}

void storeInteger(const std::string& key, int value)
{
    if (engine::UserDefaults* pStore = engine::UserDefaults::getInstance()) {
        pStore->setIntegerForKey(key, value);
        pStore->flush();
    }
}

} // namespace jqv::authentication
