/*
 * Checks the adapters that connect the community code to the ports other features call, first as
 * the start-up installs them and then one at a time. JSON built by detail() goes through the login
 * services into OwnManager, and the hunter ID adapter reads it back from there; storeRates() feeds
 * GpsInfoController, which the quest adapter queries. Both are process-wide state, so tests that
 * fill them also clear them. Tests without StartupFixture construct their adapter directly and
 * install no port.
 */
#include "StartupFixture.h"

#include "base/json11/Json.h"
#include "character/OwnManager.h"
#include "community_model/BlackListMgr.h"
#include "community_model/GpsInfoController.h"
#include "community_model/PartyManager.h"
#include "hud/port/HunterIdPort.h"
#include "network/LoginServices.h"
#include "network/field/GpsSearchLocationBonus_Response.h"
#include "network/port/CommunityPort.h"
#include "network/port/FeaturePorts.h"
#include "platform_hud/user_support/port/PlayerCodePort.h"
#include "quest_gui/port/LocationBonusPort.h"
#include "startup/GameInformation.h"
#include "startup/adapters/hud/HudCharacterHunterId.h"
#include "startup/adapters/network/NetworkLoginServices.h"
#include "startup/adapters/platform_hud/PlatformHudCommunityPlayerCode.h"
#include "startup/adapters/quest_gui/QuestGuiCommunityLocationBonus.h"

#include "engine/testing/Harness.h"
#include "protocol/login_social_field/t_GmPartySyncInfo.h"
#include "protocol/login_social_field/t_LocationBonusRate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using jqv::FeaturePorts;
using jqv::GpsInfoController;
using jqv::HunterID;
using jqv::OwnManager;

json11::Json parsed(const std::string& text)
{
    // The check is non-fatal because gtest's ASSERT macros need a function returning void. On bad
    // text json11 hands back a null value, so the caller goes on with that after the failure is
    // recorded.
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

std::string detail(int systemNumber, int playerCode)
{
    // Only the two numbers vary; everything else is fixed, so two calls with the same arguments
    // give identical details. The IDs are JSON strings while level, job and the codes are numbers.
    return R"({"header":{"target":"7","owner":"7"},"body":{"detail":{"cuid":"7","level":3,"job":1,"name":"Own",
        "hunterrank":1,"rank":1,"profile":"","system_number":)" +
           std::to_string(systemNumber) + R"(,"playercode":)" + std::to_string(playerCode) +
           R"(,"party":{"skill":"","leader_cuid":"0","uid":"0"},"status":{}},"extra":{"clan_name":"","friend":null,
        "quest":[]}}})";
}

// The table a bonus answer leaves for the quest enchants: thresholds 1, 3 and 5.
void storeRates()
{
    jqv::GpsSearchLocationBonus_Response* pAnswer = jqv::GpsSearchLocationBonus_Response::create();
    pAnswer->kind = jqv::LocationBonusPort::kBonusQuestEnchant;
    // Each rate pairs a number of characters with the bonus it earns, and the rates are
    // deliberately out of order: 5 gives 3, 1 gives 1, 3 gives 2. The lookups must therefore not
    // depend on the order of the answer.
    pAnswer->rates = {GmClProto::t_LocationBonusRate(5, 3), GmClProto::t_LocationBonusRate(1, 1),
                      GmClProto::t_LocationBonusRate(3, 2)};
    GpsInfoController::receiveSearchLocationBonus(pAnswer);
}

TEST(CommunityAdapters, StartUpPutsTheCommunityBehindItsPorts)
{
    StartupFixture startup;
    EXPECT_NE(
        dynamic_cast<jqv::QuestGuiCommunityLocationBonus*>(&FeaturePorts::get<jqv::LocationBonusPort>()),
        nullptr);
    EXPECT_NE(dynamic_cast<jqv::HudCharacterHunterId*>(&FeaturePorts::get<jqv::HunterIdPort>()), nullptr);
    EXPECT_NE(dynamic_cast<jqv::PlatformHudCommunityPlayerCode*>(
                  &FeaturePorts::get<jqv::user_support::PlayerCodePort>()),
              nullptr);
    // A default sync info, with no field filled in, is enough for PartyManager to hold an own
    // party afterwards, which shows that the port's call arrived there.
    GmClProto::t_GmPartySyncInfo party;
    FeaturePorts::get<jqv::CommunityPort>().receivePartySyncInfo(party);
    EXPECT_NE(jqv::PartyManager::getInstance()->getOwnParty(), nullptr);
    EXPECT_FALSE(startup.contains("not wired"));
}

TEST(CommunityAdapters, TheLoginFlowsCharacterDetailGivesTheOwnCharacterItsHunterID)
{
    engine::testing::Harness harness;
    OwnManager::initialize();
    int raised = 0;
    // The address of the counter serves as the listener's key, and the same address removes it
    // below. The removal has to come before OwnManager ends and before the counter leaves scope.
    OwnManager::getInstance()->event.addEventListener(OwnManager::UpdateHunterID, &raised,
                                                      [&raised](engine::Ref*) { ++raised; });
    jqv::NetworkLoginServices services;
    services.updateCharacterDetail(parsed(detail(1, 123456789)));
    EXPECT_EQ(OwnManager::getInstance()->getHunterID(), HunterID(1, 123456789));
    // The same ID a second time raises no event, so the counter stays at 1 after two updates.
    services.updateCharacterDetail(parsed(detail(1, 123456789)));
    EXPECT_EQ(raised, 1);
    // This detail has no body and its target is a number instead of a string. The update throws,
    // and the ID from the earlier detail stays as it was.
    EXPECT_THROW(services.updateCharacterDetail(parsed(R"({"header":{"target":7}})")), std::invalid_argument);
    EXPECT_EQ(OwnManager::getInstance()->getHunterID(), HunterID(1, 123456789));

    const jqv::HudCharacterHunterId hunterId;
    EXPECT_EQ(hunterId.getPlayerCode(), 123456789);
    EXPECT_EQ(hunterId.getCheckDigitOfVantorCouponSerial(), 7);
    OwnManager::getInstance()->event.removeEventListener(&raised);
    OwnManager::terminate();
    // The adapter keeps no copy of the code: the same object that gave 123456789 answers 0 once
    // OwnManager is gone.
    EXPECT_EQ(hunterId.getPlayerCode(), 0);
}

TEST(CommunityAdapters, TheSupportPageReadsThePlayerCodeOfTheCharacterDetail)
{
    jqv::PlatformHudCommunityPlayerCode playerCode;
    // The code is padded with zeros to nine digits and split into threes, so 7 becomes
    // 000-000-007. The system number 2 does not appear in the text.
    EXPECT_EQ(playerCode.playerCodeOf(parsed(detail(2, 7))), "000-000-007");
    EXPECT_THROW(playerCode.playerCodeOf(parsed(R"({"header":{}})")), std::invalid_argument);
}

TEST(CommunityAdapters, TheQuestScreensAskTheLocationControllersTables)
{
    engine::testing::Harness harness;
    // The rate table is static and outlives a test, so it is emptied first; otherwise the check
    // for no data could fail on leftovers.
    GpsInfoController::clear();
    jqv::QuestGuiCommunityLocationBonus bonus;
    const int kind = jqv::LocationBonusPort::kBonusQuestEnchant;
    EXPECT_FALSE(bonus.isBonusRatesData(kind));
    storeRates();
    EXPECT_TRUE(bonus.isBonusRatesData(kind));
    EXPECT_EQ(bonus.getBonusNum(kind, 4, 1), 1);
    // This lookup runs the other way, from a bonus to the characters it takes: bonus 3 needs 5.
    // The maximum below follows the same top threshold, reached with 5 characters and not with 4.
    EXPECT_EQ(bonus.getCharNum(kind, 3), 5);
    EXPECT_TRUE(bonus.isBonusMax(kind, 5));
    EXPECT_FALSE(bonus.isBonusMax(kind, 4));
    // The start value -1 differs from the kind asked for, so the final check passes only if the
    // callback ran and named that kind. Two frames are allowed for the answer.
    int answered = -1;
    bonus.requestSearchLocationBonus(kind, [&answered](int answeredKind) { answered = answeredKind; });
    harness.step(2);
    EXPECT_EQ(answered, kind);
    GpsInfoController::clear();
}

TEST(CommunityAdapters, TheReloginCleanUpForgetsTheLocationBonus)
{
    engine::testing::Harness harness;
    storeRates();
    // A fatal check, since finding no rates after the clean-up proves nothing unless they were
    // there before it.
    ASSERT_TRUE(GpsInfoController::isBonusRatesData(jqv::LocationBonusPort::kBonusQuestEnchant));
    jqv::GameInformation::getReLogin().terminate();
    EXPECT_FALSE(GpsInfoController::isBonusRatesData(jqv::LocationBonusPort::kBonusQuestEnchant));
    jqv::GameInformation::getReLogin().resetID();
}

} // namespace
