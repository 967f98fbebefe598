#pragma once

#include "../resource/ResourceFixtures.h"
#include "GuiFixture.h"

#include "base/utility/MultiID.h"
#include "resource/ResourceManager.h"
#include "system/sound/SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Color4B.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The GUI toolkit over a package of the test's own pictures, with the resource manager and the
// sound manager on it; the effect of the default tap sound is in the package too.
class PictureFixture : public GuiFixture {
protected:
    using PixelColor = std::function<engine::Color4B(int x, int y)>;

    ~PictureFixture() override
    {
        jqv::SoundManager::terminate();
        jqv::ResourceManager::terminate();
    }

    void startWith(resourcetest::StorageContents package)
    {
        package.file(effectPath(jqv::MultiID()), "effect");
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::SoundManager::initialize();
        log().clear();
    }

    static std::string effectPath(const jqv::MultiID& id) { return "sound/se/" + id.toString() + ".wav"; }

    // A PNG whose pixel (x, y), counted from the top-left corner, has the colour given.
    static std::string png(int width, int height, const PixelColor& color)
    {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const engine::Color4B c = color(x, y);
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        }
        const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    static std::string png(int width, int height, const engine::Color4B& color)
    {
        return png(width, height, [color](int, int) { return color; });
    }

    // The effect files played since the last call.
    static std::vector<std::string> takePlayedEffects()
    {
        engine::audio::AudioEngine& audio = *engine::audio::AudioEngine::getInstance();
        std::vector<std::string> played;
        for (const auto& call : audio.calls()) {
            if (call.operation == "playEffect") {
                played.push_back(call.path);
            }
        }
        audio.clearCalls();
        return played;
    }

private:
    testkit::TemporaryDirectory m_package{"game-gui-pictures"};
};
