/*
 * Keeps one map from type name to creation function, which add(), remove() and find() share.
 */
#include "garage/gui/menu/GarageWindowTypeRegistry.h"

#include <map>

namespace jqv::garage {

namespace {

// The map is built on first use, so registrations made during static initialization find it ready.
std::map<std::string, GarageWindowTypeRegistry::Creation>& creations()
{
    // Main thread only, like the window stack it feeds.
    static std::map<std::string, GarageWindowTypeRegistry::Creation> s_creations;
    return s_creations;
}

} // namespace

void GarageWindowTypeRegistry::add(const std::string& typeName, Creation creation)
{
    creations()[typeName] = std::move(creation);
}

void GarageWindowTypeRegistry::remove(const std::string& typeName)
{
    creations().erase(typeName);
}

// Returns a copy, which stays usable after the name is removed or replaced.
GarageWindowTypeRegistry::Creation GarageWindowTypeRegistry::find(const std::string& typeName)
{
    const auto found = creations().find(typeName);
    return found == creations().end() ? Creation() : found->second;
}

} // namespace jqv::garage
