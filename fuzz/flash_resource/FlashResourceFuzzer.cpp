// Reads arbitrary bytes as a flash document on the loader thread's path: parse, conversion, the
// checks and the keyframe builder. Whatever is accepted must be playable: every library index names
// an item, no symbol contains itself, every keyframe list is in time order with durations of at
// least the smallest step; whatever is refused or does not parse must leave no records. An accepted
// document is then played: a player seeks it to times drawn from the input and draws it on the
// recording device.
#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "flash/action/FlashKeyframe.h"
#include "flash/engine/EngineImpl.h"
#include "flash/engine/FlashEngine.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceImageItem.h"
#include "flash/resource/FlashResourceInstance.h"
#include "flash/resource/FlashResourceSymbolItem.h"
#include "resource/resources/TextureResource.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/render/Renderer.h"
#include "engine/testing/PictureFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using jqv::FlashResource;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkKeyframes(const FlashResource::Frame& frame)
{
    const auto& pKeyframes = frame.getKeyframes();
    if (!pKeyframes) {
        return;
    }
    require(frame.getFrameType() == FlashResource::Frame::kFrameTypeTween && frame.getTimeScale() > 0);
    require(!pKeyframes->empty());
    require(pKeyframes->front().duration == jqv::FlashKeyframe::kMinimumDuration);
    for (const jqv::FlashKeyframe& keyframe : *pKeyframes) {
        require(std::isfinite(keyframe.duration) &&
                keyframe.duration >= jqv::FlashKeyframe::kMinimumDuration);
    }
}

void checkClip(const FlashResource& resource, const FlashResource::MovieClip& clip)
{
    // -1 for the main clip of a document that did not parse.
    require(clip.getLinkageId() >= -1 && clip.getLinkageId() <= 82);
    for (const FlashResource::Layer& layer : clip.getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            require(frame.getTimeScale() > 0);
            checkKeyframes(frame);
            for (const auto& pElement : frame.getElements()) {
                const bool image = pElement->getKind() == FlashResource::kImageInstance;
                const std::size_t count = image ? resource.getImages().size() : resource.getSymbols().size();
                require(pElement->getLibraryIndex() >= 0 &&
                        static_cast<std::size_t>(pElement->getLibraryIndex()) < count);
                require(pElement->getBlendType() >= 0 &&
                        pElement->getBlendType() < FlashResource::kBlendTypeCount);
            }
        }
    }
}

enum class Mark { kNew, kOnPath, kDone };

// No symbol may be reached again from inside itself; each is walked once.
void checkNesting(const FlashResource& resource, const FlashResource::MovieClip& clip,
                  std::vector<Mark>& marks)
{
    for (const FlashResource::Layer& layer : clip.getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            for (const auto& pElement : frame.getElements()) {
                if (pElement->getKind() != FlashResource::kSymbolInstance) {
                    continue;
                }
                const auto index = static_cast<std::size_t>(pElement->getLibraryIndex());
                require(marks[index] != Mark::kOnPath);
                if (marks[index] == Mark::kNew) {
                    marks[index] = Mark::kOnPath;
                    checkNesting(resource, resource.getSymbols()[index].getMovieClip(), marks);
                    marks[index] = Mark::kDone;
                }
            }
        }
    }
}

bool isEmpty(const FlashResource& resource)
{
    return resource.getDocument().getMovieClip().getLayers().empty() && resource.getImages().empty() &&
           resource.getSymbols().empty();
}

std::shared_ptr<jqv::TextureResource> fuzzTexture()
{
    auto pTexture = std::make_shared<jqv::TextureResource>(jqv::StorageType::Package, "fuzz.png", "fuzz.png");
    const std::vector<std::uint8_t> png =
        engine::testing::encodePng(2, 2, std::vector<std::uint8_t>(16, 255));
    std::vector<unsigned char> bytes(png.begin(), png.end());
    pTexture->initialize();
    pTexture->onLoadingAsync(bytes);
    pTexture->onLoadComplete(bytes);
    return pTexture;
}

// Plays the document: seeks to times drawn from the input (some past its end, some negative) and
// draws each picture; the renderer's index checks throw on any quad it would read out of range.
void play(const std::shared_ptr<FlashResource>& pResource, const std::uint8_t* data, std::size_t size)
{
    static const bool s_engine = [] {
        jqv::flash::Engine::initialize();
        return true;
    }();
    (void)s_engine;
    static const std::shared_ptr<jqv::TextureResource> s_pTexture = fuzzTexture();
    std::shared_ptr<jqv::FlashPlayer> pPlayer =
        jqv::cc_make_shared(jqv::FlashPlayer::create(pResource, false));
    engine::AutoreleasePool::getInstance().clear();
    jqv::FlashPlayer* pRaw = pPlayer.get();
    pPlayer->setSpriteCreator([pRaw](jqv::FlashImageInstance& instance) {
        instance.addSprite(0, jqv::FlashSprite::create(pRaw, s_pTexture));
    });
    std::seed_seq seed(data, data + std::min<std::size_t>(size, 64));
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> time(-1.0f, 120.0f);
    // One device for the run, as the game has one: the renderer's shared buffers live on it.
    static engine::gfx::RecordingDevice s_device;
    engine::gfx::RecordingDevice& device = s_device;
    engine::Renderer renderer;
    pPlayer->play();
    for (int i = 0; i < 4; ++i) {
        pPlayer->seek(time(random));
        pPlayer->update(1.0f / 60.0f);
        pPlayer->visit(renderer, engine::Mat4(), 0);
        device.beginFrame();
        renderer.render(device);
        device.endFrame();
        renderer.clear();
    }
    pPlayer->stop();
    jqv::utility::ReleaseObjectPool::clear();
    pPlayer.reset();
    // The engine's update drops the player it alone holds now, as it does once a frame in the game.
    jqv::flash::EngineImpl::s_instance->update(0.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool s_linkageTable = [] {
        jqv::LinkageTbl::init();
        return true;
    }();
    (void)s_linkageTable;
    std::vector<unsigned char> bytes(data, data + size);
    const auto pResource =
        std::make_shared<FlashResource>(jqv::StorageType::Package, "fuzz.qxan", "fuzz.qxan");
    FlashResource& resource = *pResource;
    if (!resource.loading(bytes)) {
        require(isEmpty(resource));
        return 0;
    }
    const FlashResource::MovieClip& mainClip = resource.getDocument().getMovieClip();
    bool hasLayers = !mainClip.getLayers().empty();
    checkClip(resource, mainClip);
    for (const FlashResource::SymbolItem& symbol : resource.getSymbols()) {
        hasLayers = hasLayers || !symbol.getMovieClip().getLayers().empty();
        checkClip(resource, symbol.getMovieClip());
    }
    require(!hasLayers || resource.getDocument().getTimeScale() > 0);
    std::vector<Mark> marks(resource.getSymbols().size(), Mark::kNew);
    checkNesting(resource, mainClip, marks);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == Mark::kNew) {
            marks[i] = Mark::kOnPath;
            checkNesting(resource, resource.getSymbols()[i].getMovieClip(), marks);
            marks[i] = Mark::kDone;
        }
    }
    play(pResource, data, size);
    return 0;
}
