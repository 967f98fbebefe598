/*
 * Derives what the quest screens show from plain quest data: a star count from the difficulty and
 * a stamp texture path from the id, both path variants going through the one general builder.
 */
#include "quest/QuestDisplay.h"

#include <cmath>

namespace jqv::quest {

bool isDifficultyView(int difficulty)
{
    return difficulty > 10;
}

int getDifficultyStarNum(int difficulty)
{
    if (!isDifficultyView(difficulty)) {
        return 0;
    }
    // 1000 gives 1 star and 1001 gives 2; 11, the lowest difficulty with stars, gives 1.
    return static_cast<int>(std::ceil(static_cast<float>(difficulty) / 1000.0F));
}

std::string getStampPath(const MultiID& id, bool sp, const std::string& suffix)
{
    const std::string text = id.toString();
    std::string path = "gui/quest/stamp/stamp_mark/" + text + "/stamp_" + text;
    if (!suffix.empty()) {
        path += "_" + suffix;
    }
    // The suffix comes before this mark, so a board stamp ends in _board_sp.dds.
    if (sp) {
        path += "_sp";
    }
    return path + ".dds";
}

std::string getStampPathRemain(const MultiID& id)
{
    return getStampPath(id, false, "remain");
}

std::string getStampPathBoard(const MultiID& id, bool sp)
{
    return getStampPath(id, sp, "board");
}

} // namespace jqv::quest
