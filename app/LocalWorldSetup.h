#pragma once

#include "localworld/EquipmentWorld.h"
#include "localworld/OwnRecord.h"

#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/testing/quest/QuestBoardAnswers.h"
#include "testing/login/LocalLoginWorld.h"

#include <chrono>
#include <memory>
#include <string>

namespace vardel::localworld {

// The field the character logs in to, and its name that the HUD shows.
constexpr int kFieldAreaID = 7;
constexpr const char* kFieldName = "The Old Road";
// The world's host, which the host selector lists beside "Skip" and the host entry names.
constexpr const char* kWorldHostName = "Meadow";
// The deferred files, which the loading scene downloads on first use: the field's map.
constexpr const char* kDeferredDirectory = "map/001_002_00003/";

struct Settings {
    // Holds every patched file that long.
    std::chrono::milliseconds patchDelay{0};
    // Holds the deferred files that long, so that their background download stays on screen.
    std::chrono::milliseconds deferredDelay{0};
    // How long the client lets a file's download take, as the patch's download configuration says.
    std::chrono::seconds downloadTimeout{20};
    // Lists no character.
    bool newAccount = false;
};

// What the world's quest promises for every clear: poro and a common grow stone.
testkit::QuestBoardAnswers::Reward questReward();

// What the quest's battle pays into the own record: each won bout's experience and poro, and at the
// quest's clear the reward it promises, the item into the bag and then the poro, listed as paid for
// the quest's result.
testkit::QuestBattleAnswers::Payments questBattlePayments(const std::shared_ptr<OwnRecord>& pRecord,
                                                          const std::shared_ptr<EquipmentWorld>& pEquipment);

// Writes to the directory what the program packages: the service host file naming the host entry at
// `hostEntryUrl`, the pictures, layouts, text tables, data tables and animations the client reads on
// its way to the field and in its HUD, listed as a package lists its files. Throws
// std::filesystem::filesystem_error, with the reason, when a folder or a file cannot be made.
void writePackage(const std::string& directory, const std::string& hostEntryUrl);

// Serves the patch and sets the login up to warp the character to the field.
void serve(testkit::LocalLoginWorld& world, const Settings& settings);

} // namespace vardel::localworld
