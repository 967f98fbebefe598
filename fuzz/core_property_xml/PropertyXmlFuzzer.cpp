// Property-list XML from arbitrary bytes: a document either raises RapidXml's
// parse error and leaves nothing loaded, or parses within the nesting bound
// and yields properties whose text forms and copies stay sound.
#include "corelib/property/PropertyList.h"

#include <rapidxml/rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class InspectedPropertyList : public tavol::PropertyList {
public:
    using tavol::PropertyList::getDocument;
};

unsigned int measureDepth(const rapidxml::xml_node<char>* root)
{
    unsigned int deepest = 0;
    unsigned int depth = 0;
    const rapidxml::xml_node<char>* node = root->first_node();
    while (node != nullptr) {
        ++depth;
        deepest = depth > deepest ? depth : deepest;
        if (node->first_node() != nullptr) {
            node = node->first_node();
            continue;
        }
        while (node != root && node->next_sibling() == nullptr) {
            node = node->parent();
            --depth;
        }
        if (node == root) {
            break;
        }
        node = node->next_sibling();
        --depth;
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1u << 20) {
        return 0;
    }
    InspectedPropertyList list;
    try {
        list.load(data, static_cast<unsigned int>(size));
    } catch (const rapidxml::parse_error&) {
        if (list.isLoaded() || list.create()) {
            std::abort();
        }
        return 0;
    }
    // Elements hold data nodes, one level below the deepest element.
    if (measureDepth(list.getDocument()) > tavol::XML::MAX_NESTING_DEPTH + 1 || !list.create()) {
        std::abort();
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
