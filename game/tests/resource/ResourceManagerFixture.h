/*
 * Gives each test a fresh package root, cache directory and application, and runs the resource
 * manager on the harness's frames. Construction leaves the manager stopped; startWith() writes the
 * package and starts it, and installPatch() adds a patch afterwards. Answers collected through
 * recorder() land in m_answers, which waitForAnswers() watches while it steps frames.
 */
#pragma once

#include "../system/LogCapture.h"
#include "ResourceFixtures.h"

#include "base/schedule/Synchronizer.h"
#include "resource/ResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/testing/Harness.h"
#include "game/testing/platform/ScopedApplication.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace resourcetest {

// A manager over a package root and a cache directory of the test's own, driven frame by frame
// on the harness's manual clock.
class ResourceManagerFixture : public testing::Test {
protected:
    explicit ResourceManagerFixture(const engine::Size& frameSize = engine::Size(720, 1280))
        : m_harness(frameSize)
    {
        // The members are all built by now, so the temporary directory's path can be used here.
        engine::FileUtils::getInstance().setPackageRoot(m_files.path() + "/package");
        m_application.emplace(testkit::ScopedApplication::withCacheDirectory(m_files.path() + "/cache/"));
        jqv::schedule::Synchronizer::initialize();
    }

    ~ResourceManagerFixture() override
    {
        // Stopped before the members are destroyed, because waiting callbacks may point into this
        // fixture. The Synchronizer was started first and goes last.
        jqv::ResourceManager::terminate();
        jqv::schedule::Synchronizer::terminate();
    }

    void startWith(const StorageContents& package)
    {
        package.writeTo(m_files, "package/", "package/");
        // The lists must be on disk before the manager starts.
        jqv::ResourceManager::initialize();
    }

    // Writes the patch directory and its lists, then lets the manager re-read them.
    void installPatch(const StorageContents& patch)
    {
        patch.writeTo(m_files, "cache/patch/", "cache/");
        jqv::ResourceManager::updatePatchFileList();
        // A new patch list takes effect in the next frame, so one frame is run before the test
        // continues.
        m_harness.step();
    }

    jqv::ResourceManager::Callback recorder()
    {
        // A failed load is recorded as a null entry and counts as an answer.
        return [this](std::shared_ptr<jqv::Resource> resource) { m_answers.push_back(std::move(resource)); };
    }

    bool waitForAnswers(std::size_t count)
    {
        // The count is the total since m_answers was last empty, so a second wait for one more
        // answer asks for 2.
        return m_harness.runUntil([this, count] { return m_answers.size() >= count; }, 2000);
    }

    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_files{"game-resources"};
    std::optional<testkit::ScopedApplication> m_application;
    LogCapture m_log;
    // These pointers keep the resources in use; a test must clear them before the cache can treat
    // an entry as unused.
    std::vector<std::shared_ptr<jqv::Resource>> m_answers;
};

} // namespace resourcetest
