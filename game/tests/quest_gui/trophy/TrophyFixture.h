#pragma once

#include "../QuestEnchantFixture.h"
#include "../QuestGuiFixture.h"

#include "quest/QuestTrophyBaseItem.h"
#include "quest_gui/trophy/QuestTrophyItem.h"

#include <map>
#include <string>
#include <vector>

namespace questgui {

// The recovery row's layout with its seven parts.
inline std::string trophyItemLayout()
{
    return layout(root({image("imageIcon"), label("labelName"),
                        group("groupRevocationCover", ", children = { " + button("btnRecovery") + " }"),
                        image("imageRecovery"), image("imageOpen"), image("imageFlame")},
                       600, 100));
}

// The recovery overlay's layout; `drop` renames one of its parts so that it is missing.
inline std::string recoveryLayout(const std::string& drop = "")
{
    std::vector<std::string> parts = {
        button("btnClose"),
        group("groupRecoveryOnce", ", children = { " + button("btnRecoveryOne") + " }"),
        label("labelNum"),
        label("labelJem"),
        button("btnRecoveryAll"),
        button("btnJemBuy"),
        scrollArea("scrollAreaGetTrophyList")};
    std::string text = layout(root(parts, 720, 1104));
    if (!drop.empty()) {
        const std::string quoted = "\"" + drop + "\"";
        text.replace(text.find(quoted), quoted.size(), "\"other\"");
    }
    return text;
}

inline jqv::QuestTrophyBaseItem trophy(int kind, int itemID, unsigned rarity, int count,
                                       const std::string& name = "Fang")
{
    jqv::QuestTrophyBaseItem item;
    item.kind = kind;
    item.itemID = itemID;
    item.itemName = name;
    item.iconID = itemID;
    item.rarity = rarity;
    item.itemCount = count;
    return item;
}

// The quest screens' fixture with the trophy rows' layout and their rarity frames in the package.
class TrophyFixture : public QuestGuiFixture {
protected:
    // The files given replace the defaults of the same path.
    void startTrophies(const std::map<std::string, std::string>& files = {})
    {
        resourcetest::StorageContents package;
        for (unsigned rarity : {0U, 1U, 2U}) {
            package.file(jqv::QuestTrophyItem::iconFramePath(rarity),
                         png(80 + 10 * static_cast<int>(rarity), 80, engine::Color4B(200, 180, 60, 255)));
            package.file(jqv::QuestTrophyItem::backgroundFramePath(rarity),
                         png(500 + 10 * static_cast<int>(rarity), 90, engine::Color4B(40, 40, 90, 255)));
        }
        package.file(jqv::QuestTrophyItem::kLayoutPath, trophyItemLayout());
        for (const auto& [path, text] : files) {
            package.file(path, text);
        }
        start(package);
    }
};

} // namespace questgui
