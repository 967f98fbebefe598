#pragma once

#include "../resource/ResourceFixtures.h"
#include "HudFixture.h"

#include "resource/ResourceManager.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <functional>
#include <string>

// The HUD over a resource package of the test's own, which each test fills before it asks for files.
class HudResourceFixture : public HudFixture {
protected:
    ~HudResourceFixture() override { jqv::ResourceManager::terminate(); }

    void startWith(const resourcetest::StorageContents& package)
    {
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
    }

    // Runs frames, pausing for the loader's threads, until `done` holds; false when it never does.
    bool settleUntil(const std::function<bool()>& done) { return harness().runUntil(done, 2000); }

private:
    testkit::TemporaryDirectory m_package{"hud-resources"};
};
