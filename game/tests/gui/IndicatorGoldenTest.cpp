#include "../system/LogCapture.h"
#include "NumberSheets.h"

#include "gui/IndicatorPictureMaker.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"
#include "system/indicator/BackgroundPatchDisplay.h"
#include "system/indicator/IndicatorLayer.h"
#include "system/utility/ReleaseObjectPool.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::indicator::BackgroundPatchDisplay;
using jqv::indicator::IndicatorLayer;

// A letter picture in a colour of its own, so that the ticker's order shows in the picture.
std::string letter(std::uint8_t shade)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 12 * 18; ++i) {
        pixels.insert(pixels.end(), {shade, 255, static_cast<std::uint8_t>(255 - shade), 255});
    }
    const std::vector<std::uint8_t> png = engine::testing::encodePng(12, 18, pixels);
    return std::string(png.begin(), png.end());
}

// The emblem's thirteen frames over the digit sheet's texture, each a block of its own shade.
std::string emblemSheet()
{
    std::vector<numbersheets::Frame> frames;
    for (int frame = 1; frame <= BackgroundPatchDisplay::kEmblemFrameCount; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, "top_status_mandla_%02d.png", frame);
        frames.push_back({name, static_cast<std::int16_t>(20 * ((frame - 1) % 10)), 20, 30});
    }
    return numbersheets::sheetFile(frames);
}

// The patch indicator as the program shows it while a patch downloads: its letters bouncing in and
// its emblem flipping, drawn with the toolkit's pictures.
class IndicatorGoldenTest : public testing::Test {
protected:
    IndicatorGoldenTest()
    {
        resourcetest::StorageContents package;
        const char* const names[] = {"Ln", "o", "w", "Ll", "a", "d", "i", "n", "g", "dot"};
        std::uint8_t shade = 0;
        std::vector<std::string> letters;
        for (const char* name : names) {
            letters.push_back(std::string("gui/system/indicator/indicator/top_status_txt_") + name + ".png");
            package.file(letters.back(), letter(shade));
            shade = static_cast<std::uint8_t>(shade + 25);
        }
        package.file(kEmblemSheet, emblemSheet())
            .file(kEmblemTexture, numbersheets::textureFile())
            .writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        preload(letters);
        m_harness.usePixels();
        m_pParent = engine::Layer::create();
        m_harness.scene().addChild(m_pParent, 6);
        IndicatorLayer::setPictures(std::make_shared<jqv::gui::IndicatorPictureMaker>());
        IndicatorLayer::initialize();
    }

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
        for (const std::string& path : letters) {
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
        }
        m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(kEmblemTexture));
        m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::SpriteSheetResource>(kEmblemSheet));
    }

    static constexpr const char* kEmblemSheet = "gui/system/indicator/indicator.bss";
    static constexpr const char* kEmblemTexture = "gui/system/indicator/digits.dds";

    engine::testing::Harness m_harness{engine::Size(720, 64)};
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
    testkit::TemporaryDirectory m_package{"game-indicator-golden"};
    LogCapture m_log;
    engine::Layer* m_pParent = nullptr;
};

TEST_F(IndicatorGoldenTest, ADownloadingPatchShowsItsLettersAndTheFlippingEmblem)
{
    IndicatorLayer::linkToRender(m_pParent);
    IndicatorLayer::changeDownloadPatch(true);
    m_harness.runFor(1.5);

    EXPECT_TRUE(
        engine::testing::matchesGolden(*m_harness.pixels(), VARDEL_GOLDEN_DIR "/indicator_patch.png"));
}

} // namespace
