#pragma once

#include "startup/StartupAndShutdown.h"
#include "system/layer/DeactivateInputLayer.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "standin/java/DesktopJavaSide.h"
#include "standin/java/JavaCallers.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The app's Java side with the harness's directories, as the game reads them at start-up.
inline std::shared_ptr<standin::DesktopJavaSide> installJavaSide(engine::testing::Harness& harness)
{
    standin::DesktopJavaSide::Settings settings;
    settings.dataDirectory = engine::FileUtils::getInstance().getWritablePath();
    settings.cacheDirectory = settings.dataDirectory + "/cache";
    settings.temporaryDirectory = harness.temporaryDirectory();
    auto pJava = std::make_shared<standin::DesktopJavaSide>(settings);
    standin::JavaCallers::install(pJava);
    return pJava;
}

// A headless engine with its own directories, the engine log captured, and the game started the
// way the platform starts it; the offered shut-down tears it all down again.
class StartupFixture {
public:
    explicit StartupFixture(
        engine::testing::Harness::RootScene rootScene = engine::testing::Harness::RootScene::None)
        : m_harness(engine::Size(720, 1280), rootScene)
    {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
        m_pJava = installJavaSide(m_harness);
        jqv::StartupAndShutdown::startup();
    }

    ~StartupFixture()
    {
        jqv::StartupAndShutdown::shutdown();
        // The offered shut-down leaves the input-blocking layer; the next test's engine must not meet it.
        jqv::DeactivateInputLayer::terminate();
        engine::setLogSink(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    engine::testing::Harness& harness() { return m_harness; }

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    // The position of the first line holding `text`, or -1.
    int lineOf(const std::string& text) const
    {
        const std::vector<std::string> all = lines();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool contains(const std::string& text) const { return lineOf(text) >= 0; }

private:
    engine::testing::Harness m_harness;
    std::shared_ptr<standin::DesktopJavaSide> m_pJava;
    // Guards m_lines.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};
