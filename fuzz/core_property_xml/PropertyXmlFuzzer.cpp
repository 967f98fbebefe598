// Property-list XML from arbitrary bytes: a document either raises RapidXml's
// parse error or yields properties whose text forms and copies stay sound.
#include "corelib/property/PropertyList.h"

#include <rapidxml/rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1u << 20) {
        return 0;
    }
    tavol::PropertyList list;
    try {
        if (!list.create(data, static_cast<unsigned int>(size))) {
            std::abort();
        }
    } catch (const rapidxml::parse_error&) {
        if (list.isLoaded()) {
            std::abort();
        }
        return 0;
    }
    for (const auto& entry : list.getProperties()) {
        const char* text = entry.second->toString();
        if (entry.second->getTypeId() != tavol::Property::TYPE_STRING &&
            std::strlen(text) >= tavol::Property::TEXT_SIZE) {
            std::abort();
        }
    }
    tavol::PropertyList copy(list);
    if (copy.getPropertyNum() != list.getPropertyNum()) {
        std::abort();
    }
    return 0;
}
