/*
 * Creates the login scene for callers that know only the port, and initializes the battle
 * productions from the data table loader's base directory.
 */
#include "startup/adapters/entrance/EntranceAccountLoginScene.h"

#include "battle/production/BattleProductionBox.h"
#include "entrance/ReleaseScene_AccountLogIn.h"
#include "flash/table/DataTableLoader.h"

namespace jqv {

Scene* EntranceAccountLoginScene::createAccountLoginScene()
{
    return ReleaseScene_AccountLogIn::create();
}

void EntranceAccountLoginScene::reloadBattleProductions()
{
    battleProduction::BattleProductionBox::initialize(DataTableLoader::kBaseDirectory);
}

} // namespace jqv
