#pragma once

#include "flash/linkage/AvatarPartIds.h"

#include <array>
#include <string>
#include <vector>

namespace jqv {

// The avatar parts by the linkage names of their flash movie clips. Filled once at start-up and
// only read afterwards, so the resource loader's thread may look names up.
class LinkageTbl {
public:
    struct ItemObject {
        // 0 for the human parts ("hum." names), 1 for the enemy parts ("enm." names).
        int kind;
        PCID category;
        PSID site;
        // Variants of one part share a group; 39 marks the shadow and 40 the encounter area.
        int partGroup;
        PBID base;
        // The 1-based position in the table.
        unsigned int uid;
        std::string name;
    };

    LinkageTbl() = delete;

    static void init();
    static void term();

    // Null for 0 and for a number beyond the table.
    static const ItemObject* getItemFromUID(unsigned int uid);
    // The first item of exactly that name; null for an empty name or when none matches.
    static const ItemObject* findItem(const std::string& name);
    // The item named by the part before the last "_"; null when the name has no "_".
    static const ItemObject* getItemFromFullName(const std::string& name);
    // The item of the whole name, else the item of the part before its last "_".
    static const ItemObject* getItemFromName(const std::string& name);

    // The short names that part image files are built from; empty outside the enumeration.
    static const std::string& getShortName(PBID pbid);
    static const std::string& getSiteShortName(PSID psid);
    static const std::string& getFilePrefix(PCID pcid);

    static const std::array<std::string, 69> pShortName;
    static const std::array<std::string, 12> pSiteShortName;
    static const std::array<std::string, 8> pFilePrefix;

private:
    static std::vector<ItemObject> s_items;
};

} // namespace jqv
