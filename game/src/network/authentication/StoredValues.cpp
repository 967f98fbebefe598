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
    engine::UserDefaults* store = engine::UserDefaults::getInstance();
    return store ? store->getStringForKey(key) : std::string();
}

int loadInteger(const std::string& key, int defaultValue)
{
    engine::UserDefaults* store = engine::UserDefaults::getInstance();
    return store ? store->getIntegerForKey(key, defaultValue) : defaultValue;
}

bool hasValue(const std::string& key)
{
    engine::UserDefaults* store = engine::UserDefaults::getInstance();
    return store && store->getStringForKey(key, kAbsent) != kAbsent;
}

void storeString(const std::string& key, const std::string& value)
{
    if (engine::UserDefaults* store = engine::UserDefaults::getInstance()) {
        store->setStringForKey(key, value);
        store->flush();
    }
}

void storeInteger(const std::string& key, int value)
{
    if (engine::UserDefaults* store = engine::UserDefaults::getInstance()) {
        store->setIntegerForKey(key, value);
        store->flush();
    }
}

} // namespace jqv::authentication
