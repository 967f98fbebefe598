#pragma once

#include "CommunityConnection.h"

#include "community/GpsBoard.h"
#include "community_model/GpsInfoController.h"
#include "platform/android/location/LocationManager.h"

#include "engine/files/FileUtils.h"
#include "engine/testing/Harness.h"
#include "standin/java/DesktopJavaSide.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace communitytest {

// The nearby characters of the scripted answers: two players and one of the game's own.
constexpr std::uint64_t kNear1 = 0x0000000200000011ull;
constexpr std::uint64_t kNear2 = 0x0000000200000012ull;
constexpr std::uint64_t kSystem = 0xFFFF000000000001ull;
constexpr const char* kLocationAllowed = R"({"allow_location_service":true,"allow_mock_location":false})";
constexpr int kLocationResultSuccess = 1;
// Where the desktop location stand-in puts the own character.
constexpr float kLatitude = 35.6f;
constexpr float kLongitude = 139.7f;

// The location board's texts, with the given row count.
inline std::string boardTexts(int maxRecord)
{
    return R"({"gps":{"result":{"unknown":"Fix: unknown","failure":"Fix: failed","timeout":"Fix: timed out",
        "cancel":"Fix: cancelled","disabled":"Fix: disabled","mocklocation":"Fix: mock"},"max_record":)" +
           std::to_string(maxRecord) +
           R"(,"level":"Lv %d","overallpower":"Power %d","loading":"Looking around",
        "recv_submit_error":"Submit failed","recv_searchlocation_error":"Search failed",
        "char_list_info_error":"No records","allowLocationService_ng":"Location refused"}})";
}

// One record of the "char_list" answer.
inline std::string nearbyRecord(std::uint64_t cuid, const std::string& name, int level, int power)
{
    return R"({"base":{"cuid":")" + std::to_string(cuid) + R"(","name":")" + name + R"(","joblevel":)" +
           std::to_string(level) + R"(,"overallpower":)" + std::to_string(power) + R"(,"jobid":3}})";
}

// The "char_list" answer for the three nearby characters.
inline std::string threeNearby()
{
    return R"({"body":[)" + nearbyRecord(kNear1, "Ann", 12, 900) + "," +
           nearbyRecord(kNear2, "Ben", 30, 1500) + "," + nearbyRecord(kSystem, "Guide", 1, 1) + "]}";
}

// The desktop location stand-in behind the location manager, and the game server's scripted answers
// to the board's submit and bonus search.
class GpsBoardScript {
public:
    using Report = standin::DesktopLocationContract::Report;

    GpsBoardScript(CommunityConnection& connection, engine::testing::Harness& harness)
        : m_connection(connection)
    {
        standin::DesktopJavaSide::Settings settings;
        settings.dataDirectory = engine::FileUtils::getInstance().getWritablePath();
        settings.cacheDirectory = settings.dataDirectory + "/cache";
        settings.temporaryDirectory = harness.temporaryDirectory();
        m_pJava = std::make_shared<standin::DesktopJavaSide>(settings);
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->locationResult = &jqv::location::LocationManager::onPlatformLocation;
        pEntries->locationDisabled = &jqv::location::LocationManager::onPlatformDisabled;
        pEntries->locationMock = &jqv::location::LocationManager::onPlatformMock;
        standin::NativeEntries::install(std::move(pEntries));
        m_pJava->location().setReport(Report::Position, kLatitude, kLongitude);
    }

    ~GpsBoardScript()
    {
        jqv::GpsInfoController::clear();
        jqv::location::LocationManager::terminate();
        m_pJava->waitForAnswers();
        standin::JavaCallers::install(nullptr);
        standin::NativeEntries::install(nullptr);
    }

    GpsBoardScript(const GpsBoardScript&) = delete;
    GpsBoardScript& operator=(const GpsBoardScript&) = delete;

    standin::DesktopJavaSide& java() const { return *m_pJava; }

    // Runs frames until the stand-in's fix has reached the given count of submits.
    bool submitted(std::size_t count)
    {
        return m_connection.runUntil([&] {
            m_pJava->waitForAnswers();
            return m_connection.received(kSubmitCharLocation).size() >= count;
        });
    }

    void answerSubmit(int result)
    {
        m_connection.send(testkit::GameProcedureWriter(kSubmitCharLocationResponse).i32(result));
    }

    // Answers the newest bonus search with the characters and the rates; false when none was sent.
    bool answerBonus(int result, const std::vector<std::uint64_t>& characters,
                     const std::vector<std::pair<int, int>>& rates)
    {
        if (!m_connection.waitFor(kSearchLocationBonus, 1)) {
            return false;
        }
        const std::int32_t request = m_connection.received(kSearchLocationBonus).back().i32();
        testkit::GameProcedureWriter writer(kSearchLocationBonusResponse);
        writer.i32(request).i32(result).u32(static_cast<std::uint32_t>(characters.size()));
        for (const std::uint64_t id : characters) {
            writer.i32(halves(id).first).i32(halves(id).second);
        }
        writer.i32(jqv::GpsBoard::kBonusKind).u32(static_cast<std::uint32_t>(rates.size()));
        for (const auto& [character, bonus] : rates) {
            writer.i32(character).i32(bonus);
        }
        m_connection.send(writer);
        return true;
    }

    // The submit and the bonus search answered for the three nearby characters, with the rate steps
    // (1, 1), (3, 2) and (5, 3).
    bool answerThreeNearby()
    {
        if (!submitted(1)) {
            return false;
        }
        answerSubmit(kLocationResultSuccess);
        return answerBonus(kLocationResultSuccess, {kNear1, kNear2, kSystem}, {{3, 2}, {1, 1}, {5, 3}});
    }

private:
    CommunityConnection& m_connection;
    std::shared_ptr<standin::DesktopJavaSide> m_pJava;
};

} // namespace communitytest
