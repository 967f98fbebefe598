/*
 * Draws the patch indicator with real pictures and compares the pixels with a stored image. The
 * constructor writes the picture files into a temporary package, loads them ahead of time and
 * connects the toolkit's picture maker to the indicator layer. The test then links the layer to a
 * parent in the scene, switches the download display on, runs the harness for a fixed time and
 * compares the result. The destructor takes everything down before the resource manager ends.
 */
#include "../resource/ResourceFixtures.h"
#include "../system/LogCapture.h"
#include "game/testing/resource/IndicatorPictureFiles.h"

#include "base/indicator/IndicatorLayer.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/IndicatorPictureMaker.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::indicator::IndicatorLayer;

// The patch indicator as the program shows it while a patch downloads: its letters bouncing in and
// its emblem flipping, drawn with the toolkit's pictures.
class IndicatorGoldenTest : public testing::Test {
protected:
    // The order matters: the package must be on disk and set as the root before the resource
    // manager loads from it, and the letters must be loaded before the indicator asks for them.
    IndicatorGoldenTest()
    {
        resourcetest::StorageContents package;
        std::vector<std::string> letters;
        for (const auto& [path, bytes] : indicatorpictures::files()) {
            package.file(path, bytes);
            // Finding the prefix at position 0 means the path starts with it. Those files are the
            // letters; the emblem's files are loaded by their own names.
            if (path.rfind(indicatorpictures::kLetterPrefix, 0) == 0) {
                letters.push_back(path);
            }
        }
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        preload(letters);
        m_harness.usePixels();
        m_pParent = engine::Layer::create();
        m_harness.scene().addChild(m_pParent, 6);
        IndicatorLayer::setPictures(std::make_shared<jqv::gui::IndicatorPictureMaker>());
        IndicatorLayer::initialize();
    }

    // The indicator goes first, then its picture maker, the scene's nodes and the pooled objects,
    // so that they are gone before the resource manager is terminated.
    ~IndicatorGoldenTest() override
    {
        IndicatorLayer::terminate();
        IndicatorLayer::setPictures(nullptr);
        m_harness.scene().removeAllChildren();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::ResourceManager::terminate();
    }

    // The pictures come from the cache, so that each picture and the emblem's flipping start at a
    // fixed frame however long the loader thread would take.
    void preload(const std::vector<std::string>& letters)
    {
        // Each load blocks until the resource is there, so no loader timing is left when the
        // frames start.
        for (const std::string& path : letters) {
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
        }
        m_cached.push_back(
            jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(indicatorpictures::kEmblemTexture));
        m_cached.push_back(
            jqv::ResourceManager::loadBlockWait<jqv::SpriteSheetResource>(indicatorpictures::kEmblemSheet));
    }

    engine::testing::Harness m_harness{engine::Size(720, 64)};
    // Holds a reference to each preloaded resource, which keeps them alive while the test runs.
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
    testkit::TemporaryDirectory m_package{"game-indicator-golden"};
    LogCapture m_log;
    engine::Layer* m_pParent = nullptr;
};

TEST_F(IndicatorGoldenTest, ADownloadingPatchShowsItsLettersAndTheFlippingEmblem)
{
    IndicatorLayer::linkToRender(m_pParent);
    IndicatorLayer::changeDownloadPatch(true);
    // The run has a fixed length because the letters and the emblem are moving; another length
    // would stop them in other positions and no longer match the stored image.
    m_harness.runFor(1.5);

    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_harness.pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/indicator_patch.png")));
}

} // namespace
