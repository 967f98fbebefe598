/*
 * Feeds hand-built warp messages to the warp mediator and records what its listeners hear as plain
 * strings. The send helpers dispatch through the network manager's static event table, while
 * observers and scenes append one string per notice to a vector owned by the test. Sharing that
 * one vector keeps the order between different listeners, so a test can compare the whole sequence
 * at once. A test enters scenes, sends messages, then takes the recorded calls.
 */
#pragma once

#include "../../system/LogCapture.h"

#include "network/NetworkManager.h"
#include "network/field/AreaEnter.h"
#include "network/field/WarpFinish.h"
#include "network/field/WarpRequest.h"
#include "scene/warp/WarpMediator.h"
#include "system/scene/Scene.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace warptest {

// Writes each warp notice it hears, and answers as told.
class RecordingObserver : public jqv::warp::IWarpObserver {
public:
    // The vector is held by reference, so it must outlive the observer.
    explicit RecordingObserver(std::string name, std::vector<std::string>& calls)
        : m_name(std::move(name)), m_calls(calls)
    {
    }

    bool onWarpBegan(const jqv::warp::WarpData& data) override
    {
        // Only the low half of the UID is written; the fixture's senders set the high half to 0,
        // so the low half tells their warps apart.
        m_calls.push_back(m_name + ".began(" + std::to_string(data.warpUID.low) + ")");
        return true;
    }
    bool onWarpInfoReceived(const jqv::warp::WarpDestinationData& data) override
    {
        // An observer named "a" hearing of local warp 5 with address "h" and port 80 writes
        // "a.info(5,local,h,80)".
        m_calls.push_back(m_name + ".info(" + std::to_string(data.warpUID.low) + "," +
                          (data.zoning ? "zoning" : "local") + "," + data.zoneServerAddress + "," +
                          std::to_string(data.zoneServerPort) + ")");
        return true;
    }
    bool onWarpEnded(const jqv::warp::WarpDestinationData& data) override
    {
        m_calls.push_back(m_name + ".ended(" + std::to_string(data.warpUID.low) + ")");
        return true;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

// A scene with the base rules of the warp hooks that writes every offer it gets and its answer.
class RecordingWarpScene : public jqv::Scene {
public:
    static RecordingWarpScene* create(const std::string& name, std::vector<std::string>& calls)
    {
        auto* pScene = new RecordingWarpScene(name, calls);
        return engine::finishCreate(pScene, pScene->init());
    }

    // A scene that takes every notice, as one that stays for the whole warp would.
    void setTakesAll(bool takesAll) { m_takesAll = takesAll; }

    bool onWarpBegan(const jqv::warp::WarpData& data) override
    {
        // With m_takesAll set, the short circuit skips the base hook altogether. Otherwise the
        // base hook runs before record(), so the string is appended only once the answer is known.
        return record("began", data.warpUID.low, m_takesAll || Scene::onWarpBegan(data));
    }
    bool onWarpInfoReceived(const jqv::warp::WarpDestinationData& data) override
    {
        return record("info", data.warpUID.low, m_takesAll || Scene::onWarpInfoReceived(data));
    }
    bool onWarpEnded(const jqv::warp::WarpDestinationData& data) override
    {
        return record("ended", data.warpUID.low, m_takesAll || Scene::onWarpEnded(data));
    }

private:
    RecordingWarpScene(std::string name, std::vector<std::string>& calls)
        : m_name(std::move(name)), m_calls(calls)
    {
    }
    ~RecordingWarpScene() override = default;

    // Returns the answer unchanged so that a hook can record and return in one step. Scene "s"
    // refusing warp 5 at the start writes "s.began(5)=refused".
    bool record(const char* notice, int uid, bool taken)
    {
        m_calls.push_back(m_name + "." + notice + "(" + std::to_string(uid) +
                          ")=" + (taken ? "taken" : "refused"));
        return taken;
    }

    std::string m_name;
    std::vector<std::string>& m_calls;
    bool m_takesAll = false;
};

// The process's mediator, initialised on a headless director, with the warp messages dispatched
// through the network manager's receive events as the session dispatches them.
class WarpFixture : public ::testing::Test {
protected:
    // The harness and log members are built before this body runs, so both exist when the mediator
    // is initialised.
    WarpFixture() : m_log(allSeverities()) { mediator().initialize(); }

    ~WarpFixture() override
    {
        // The mediator is reached through a static accessor and is not a member, so it is shut
        // down here, while the harness and log still exist.
        mediator().releaseAllWarp();
        mediator().terminate();
    }

    static jqv::warp::WarpMediator& mediator() { return jqv::warp::WarpMediator::getInstance(); }

    static void sendWarp(int low, int reason = 1, int areaID = 7)
    {
        jqv::WarpRequest* pRequest = jqv::WarpRequest::create();
        pRequest->wuid.high = 0;
        pRequest->wuid.low = low;
        pRequest->reason = GmClProto::e_WarpReason(reason);
        pRequest->iAreaID = areaID;
        jqv::NetworkManager::event[jqv::S_GMCL_WARP].dispatch(pRequest);
    }

    // The default area matches that of sendWarp(), so sendWarp(5) followed by sendAreaEnter(5)
    // name the same warp and area.
    static void sendAreaEnter(int low, int areaID = 7, const std::string& map = "1001")
    {
        jqv::AreaEnter* pEnter = jqv::AreaEnter::create();
        pEnter->wuid.high = 0;
        pEnter->wuid.low = low;
        pEnter->iAreaID = areaID;
        pEnter->strMapFile = map;
        jqv::NetworkManager::event[jqv::S_GMCL_AREA_ENTER].dispatch(pEnter);
    }

    // Sets no warp UID, unlike the other two senders.
    static void sendFinish()
    {
        jqv::NetworkManager::event[jqv::S_GMCL_WARP_FINISH].dispatch(jqv::WarpFinish::create());
    }

    // Puts the scene in the running scene, which binds it to the mediator.
    void enter(jqv::Scene* pScene) { m_harness.scene().addChild(pScene); }
    static void leave(jqv::Scene* pScene) { pScene->removeFromParent(); }

    // Swapping empties the record but keeps the same vector object, so references held by
    // observers and scenes stay valid. A second call with no notice in between returns an empty
    // list.
    std::vector<std::string> takeCalls()
    {
        std::vector<std::string> calls;
        calls.swap(m_calls);
        return calls;
    }

    // Declared first, so it is built before the log and the call record and destroyed after them.
    engine::testing::Harness m_harness;
    LogCapture m_log;
    std::vector<std::string> m_calls;

private:
    // Static because it runs in the constructor's initialiser list, before m_log exists.
    static jqv::log::LogOptions allSeverities()
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }
};

} // namespace warptest
