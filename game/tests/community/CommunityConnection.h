#pragma once

#include "character/OwnManager.h"
#include "community_model/BlackListMgr.h"
#include "community_model/CommunityReceiver.h"
#include "community_model/FriendManager.h"
#include "community_model/GpsInfoController.h"
#include "community_model/PartyManager.h"
#include "game/testing/port/ScopedPort.h"
#include "network/port/CommunityPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace communitytest {

constexpr std::uint64_t kOwnCUID = 0x0000000500000007ull;

// Procedure ids of the game protocol the community sends and receives.
constexpr std::uint32_t kBlackListHave = 0x6c3ae8b2;
constexpr std::uint32_t kBlackListAppendReq = 0x0a9fc0f5;
constexpr std::uint32_t kBlackListDeleteReq = 0xbed820a6;
constexpr std::uint32_t kBlackListAppendResponse = 0xf711c89c;
constexpr std::uint32_t kBlackListDeleteResponse = 0x3fe98ada;
constexpr std::uint32_t kPartySync = 0xe2f11366;
constexpr std::uint32_t kInviteToParty = 0x250538fa;
constexpr std::uint32_t kApplyToParty = 0x2d5963ac;
constexpr std::uint32_t kInviteToPartyResponse = 0xb9649623;
constexpr std::uint32_t kApplyToPartyResponse = 0xb84640e1;
constexpr std::uint32_t kSubmitCharLocation = 0x629c07ff;
constexpr std::uint32_t kSearchLocationBonus = 0x9deed581;
constexpr std::uint32_t kSubmitCharLocationResponse = 0xc7139b86;
constexpr std::uint32_t kSearchLocationBonusResponse = 0x2479986e;
constexpr std::uint32_t kFriendListAddReq = 0x01265f4f;

// Every web API of the test goes to the local HTTP server under "/api/".
class LocalBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit LocalBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

inline testkit::HttpAnswer answered(int status, const std::string& body)
{
    testkit::HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

// The two halves of an id, upper first, as the protocol carries them.
inline std::pair<std::int32_t, std::int32_t> halves(std::uint64_t id)
{
    return {static_cast<std::int32_t>(id >> 32U), static_cast<std::int32_t>(id & 0xffffffffU)};
}

inline float asFloat(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The own character, the community managers behind the network's community port, the local HTTP
// server behind every web API and the logged-in game, whose network starts at the login, over a
// test's harness.
class CommunityConnection {
protected:
    explicit CommunityConnection(engine::testing::Harness& harness)
        : m_harness(harness), m_game(harness, testkit::LoggedInGame::NetworkStart::kAtLogin)
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        jqv::BlackListMgr::getInstance()->initialize();
        jqv::PartyManager::getInstance()->initialize();
        jqv::FriendManager::getInstance()->initialize();
        jqv::GpsInfoController::clear();
    }

    virtual ~CommunityConnection()
    {
        jqv::GpsInfoController::clear();
        jqv::FriendManager::getInstance()->terminate();
        jqv::PartyManager::getInstance()->terminate();
        jqv::BlackListMgr::getInstance()->terminate();
        // The session closes while the own character still stands.
        m_game.network().terminate();
        jqv::OwnManager::terminate();
    }

    CommunityConnection(const CommunityConnection&) = delete;
    CommunityConnection& operator=(const CommunityConnection&) = delete;

public:
    void logIn() { m_game.login(); }

    // The procedures of one id the peer received, in order.
    std::vector<testkit::GameProcedureReader> received(std::uint32_t procedureId) const
    {
        return m_game.sent(procedureId);
    }

    bool waitFor(std::uint32_t procedureId, std::size_t count)
    {
        return m_game.awaitSent(procedureId, count, kMaxFrames);
    }

    void send(const testkit::GameProcedureWriter& procedure)
    {
        m_game.peer().sendGameProcedure(procedure.bytes());
    }

    bool runUntil(const std::function<bool()>& done) { return m_harness.runUntil(done, kMaxFrames); }

private:
    static constexpr int kMaxFrames = 100000;

    engine::testing::Harness& m_harness;

protected:
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalBaseUrls>(m_web.url("/api/"))};
    testkit::ScopedPort<jqv::CommunityPort> m_community{std::make_unique<jqv::CommunityReceiver>()};
    testkit::LoggedInGame m_game;
};

} // namespace communitytest
