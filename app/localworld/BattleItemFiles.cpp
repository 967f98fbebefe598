#include "localworld/BattleItemFiles.h"

#include "localworld/Pictures.h"

#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include "field_avatar/AvatarTrippleID.h"

#include <string>

namespace vardel::localworld {

Files battleItemFiles()
{
    const Rgba navy{30, 40, 90, 255};
    const Rgba gold{210, 170, 60, 255};
    Files files;
    // "icon/item/wpn_<id>/wpn_<id>_icon.png", as the bar finds the icon of an item of the sword's kind.
    const std::string flask =
        "wpn_" + jqv::AvatarTrippleID::getStringFromS32(testkit::QuestBattleAnswers::kHerbFlaskIcon);
    files["icon/item/" + flask + "/" + flask + "_icon.png"] = framePng(80, 80, {70, 170, 90, 255}, gold);
    files["gui/Battle/base.png"] = framePng(320, 60, navy, gold);
    files["gui/Battle/trigger001.png"] = framePng(60, 60, {250, 250, 230, 255}, {250, 250, 230, 255});
    // The figures popped up over a healed and over a struck character.
    for (const char* word : {"heal", "dam"}) {
        const std::string directory = std::string("gui/Battle/") + word + "_num/";
        files[directory + word + "_num.bss"] = numbersheets::sheetFile(numbersheets::digits());
        files[directory + "digits.dds"] = digitsTexture();
    }
    return files;
}

} // namespace vardel::localworld
