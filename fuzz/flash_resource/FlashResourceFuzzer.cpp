// Reads arbitrary bytes as a flash document on the loader thread's path: parse, conversion, the
// checks and the keyframe builder. Whatever is accepted must be playable: every library index names
// an item, no symbol contains itself, every keyframe list is in time order with durations of at
// least the smallest step; whatever is refused or does not parse must leave no records.
#include "flash/action/FlashKeyframe.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceImageItem.h"
#include "flash/resource/FlashResourceInstance.h"
#include "flash/resource/FlashResourceSymbolItem.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool s_linkageTable = [] {
        jqv::LinkageTbl::init();
        return true;
    }();
    (void)s_linkageTable;
    std::vector<unsigned char> bytes(data, data + size);
    FlashResource resource(jqv::StorageType::Package, "fuzz.qxan", "fuzz.qxan");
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
    return 0;
}
