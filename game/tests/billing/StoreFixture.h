/*
 * Runs purchase tests from the store's answer to the recorded points, with real threads and local
 * HTTP. The constructor installs a curl transport, a fake Java caller and native entries that hand
 * billing events to onDispatchEvent. Store work runs on the Java thread, and settle alternates
 * between waiting for that thread and running frames until the test's condition holds. Web
 * requests go to the local server, where requestsTo counts them, and granted points end up in
 * RecordingOwn.
 */
#pragma once

#include "../network/NetworkTestLog.h"

#include "billing/InAppPurchase.h"
#include "network/port/OwnPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/billing/BillingProcessor.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "standin/java/DesktopBillingProcessor.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/JavaThread.h"
#include "standin/java/NativeEntries.h"
#include "testing/http/HttpServer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The in-app purchase singleton over the desktop store on its Java thread, the web API at a local
// server on 127.0.0.1 and the scripted game server, with the own character's points recorded.
class StoreFixture : public ::testing::Test {
protected:
    // Keeps each call as a pair in call order, so a test can check how often points were set as
    // well as their values.
    class RecordingOwn : public jqv::OwnPort {
    public:
        void setPaymentPoint(unsigned point, unsigned freePoint) override
        {
            points.emplace_back(point, freePoint);
        }
        std::vector<std::pair<unsigned, unsigned>> points;
    };

    // Gives one base address for every API type, so requests of different types differ at the
    // server only by their path.
    class LocalUrls : public jqv::webapi::BaseUrlSource {
    public:
        explicit LocalUrls(std::string url) : m_url(std::move(url)) {}
        std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

    private:
        std::string m_url;
    };

    StoreFixture()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        pEntries->billingEvent = &jqv::billing::onDispatchEvent;
        standin::NativeEntries::install(std::move(pEntries));
        jqv::billing::Update();
        m_store.addProduct("jqv.point.300", {"NT$90", "300 stones", "d"});
    }
    // The singleton goes first, then the Java thread finishes what it still has to do, and one
    // Update follows while the entries are still installed. Only then are the entries and the
    // caller taken away, so late work does not find them gone.
    ~StoreFixture() override
    {
        jqv::billing::InAppPurchase::destroyInstance();
        m_javaThread.waitIdle();
        jqv::billing::Update();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    // The cast holds because m_own is built with a RecordingOwn below.
    RecordingOwn& own() { return static_cast<RecordingOwn&>(*m_own); }
    jqv::billing::InAppPurchase& purchase() { return *jqv::billing::InAppPurchase::getInstance(); }

    // Lets the store's thread answer and the frames deliver, until `done` holds.
    bool settle(const std::function<bool()>& done)
    {
        return m_harness.runUntil(
            [&] {
                // The condition is asked after the thread has gone idle, so it sees the answers
                // given up to then.
                m_javaThread.waitIdle();
                return done();
            },
            100000);
    }

    static testkit::HttpAnswer answerOf(int status, const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        return answer;
    }

    std::size_t requestsTo(const std::string& path) const
    {
        std::size_t count = 0;
        for (const auto& request : m_web.requests()) {
            // Compares the whole path, so a longer path with the same beginning does not count.
            count += request.path() == path ? 1 : 0;
        }
        return count;
    }

    engine::testing::Harness m_harness;
    NetworkTestLog m_log{m_harness};
    testkit::LoggedInGame m_game{m_harness};
    // The order of these members matters: the store refers to the Java caller and the thread, and
    // the base address comes from the server, so each is declared after what it uses and destroyed
    // before it.
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::JavaThread m_javaThread;
    standin::DesktopBillingProcessor m_store{*m_pJava, m_javaThread};
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<LocalUrls>(m_web.url("/"))};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<RecordingOwn>()};
};
