#pragma once

#include "WidgetFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"

#include <string>

// The widget layer with the flash engine, over a package holding one-second animation documents of
// the test's sizes.
class AnimationFixture : public WidgetFixture {
protected:
    AnimationFixture() { jqv::flash::Engine::initialize(); }

    ~AnimationFixture() override
    {
        if (m_pLayer) {
            m_pLayer->unsetParent();
        }
        m_pLayer = nullptr;
        scene().removeAllChildren();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    static std::string animation(int width, int height)
    {
        constexpr int kTimeScale = 30;
        qxan::data::Document document = testkit::flashDocument(width, height, kTimeScale);
        qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale);
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
        const std::vector<unsigned char> bytes = testkit::serialize(document);
        return std::string(bytes.begin(), bytes.end());
    }

    // Runs frames until `done` holds; false when it never does.
    bool settleUntil(const std::function<bool()>& done) { return harness().runUntil(done, 600); }
};
