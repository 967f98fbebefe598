/*
 * Searches converted flash records for contents that could not be played and describes the first
 * fault found, or returns an empty string. The time scale and library checks walk the clips
 * through forEachClip(), while the cycle check builds lists of which symbol places which and
 * searches them depth first. The order of the checks matters: the cycle search uses library
 * indices as subscripts, so instances without any symbol in the library must have been refused
 * before.
 */
#include "flash/resource/FlashResourceCheck.h"

#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceInstance.h"
#include "flash/resource/FlashResourceSymbolItem.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace jqv {

namespace {

using ClipVisitor = std::function<void(const FlashResource::MovieClip&)>;

// Visits the main clip and then each library symbol once, without following instances, so the walk
// ends even when a symbol contains itself.
void forEachClip(const FlashResource& resource, const ClipVisitor& visit)
{
    visit(resource.getDocument().getMovieClip());
    for (const FlashResource::SymbolItem& symbol : resource.getSymbols()) {
        visit(symbol.getMovieClip());
    }
}

// The symbols that the clip's frames place, as library indices.
std::vector<int> placedSymbols(const FlashResource::MovieClip& clip)
{
    std::vector<int> placed;
    for (const FlashResource::Layer& layer : clip.getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            for (const auto& pElement : frame.getElements()) {
                if (pElement->getKind() == FlashResource::kSymbolInstance) {
                    // A symbol placed in several frames is listed several times; the cycle search
                    // passes over the repeats.
                    placed.push_back(pElement->getLibraryIndex());
                }
            }
        }
    }
    return placed;
}

} // namespace

std::string FlashResourceCheck::findFault(const FlashResource& resource)
{
    std::string fault = findTimeScaleFault(resource);
    if (fault.empty()) {
        fault = findLibraryFault(resource);
    }
    if (fault.empty()) {
        fault = findSymbolCycle(resource);
    }
    return fault;
}

std::string FlashResourceCheck::findTimeScaleFault(const FlashResource& resource)
{
    bool hasLayers = false;
    // Starts at 1, meaning no fault yet, and keeps the first value that is not positive: scales 2,
    // 0, -3 report 0.
    int frameTimeScale = 1;
    forEachClip(resource, [&](const FlashResource::MovieClip& clip) {
        hasLayers = hasLayers || !clip.getLayers().empty();
        for (const FlashResource::Layer& layer : clip.getLayers()) {
            for (const FlashResource::Frame& frame : layer.getFrames()) {
                if (frameTimeScale > 0 && frame.getTimeScale() <= 0) {
                    frameTimeScale = frame.getTimeScale();
                }
            }
        }
    });
    if (frameTimeScale <= 0) {
        return "a frame has the time scale " + std::to_string(frameTimeScale);
    }
    const int documentTimeScale = resource.getDocument().getTimeScale();
    // A document whose clips have no layers at all passes with any time scale of its own.
    if (hasLayers && documentTimeScale <= 0) {
        return "the document has layers and the time scale " + std::to_string(documentTimeScale);
    }
    return {};
}

std::string FlashResourceCheck::findLibraryFault(const FlashResource& resource)
{
    const bool noImages = resource.getImages().empty();
    const bool noSymbols = resource.getSymbols().empty();
    std::string fault;
    forEachClip(resource, [&](const FlashResource::MovieClip& clip) {
        for (const FlashResource::Layer& layer : clip.getLayers()) {
            for (const FlashResource::Frame& frame : layer.getFrames()) {
                for (const auto& pElement : frame.getElements()) {
                    // The visitor cannot stop the walk, so the test for an empty fault is what
                    // keeps the first message.
                    if (fault.empty() && pElement->getKind() == FlashResource::kImageInstance && noImages) {
                        fault = "an image instance is placed, but the document has no image";
                    }
                    if (fault.empty() && pElement->getKind() == FlashResource::kSymbolInstance && noSymbols) {
                        fault = "a symbol instance is placed, but the document has no symbol";
                    }
                }
            }
        }
    });
    return fault;
}

std::string FlashResourceCheck::findSymbolCycle(const FlashResource& resource)
{
    const std::vector<FlashResource::SymbolItem>& symbols = resource.getSymbols();
    std::vector<std::vector<int>> placed;
    placed.reserve(symbols.size());
    for (const FlashResource::SymbolItem& symbol : symbols) {
        placed.push_back(placedSymbols(symbol.getMovieClip()));
    }
    // kOnPath marks symbols that are still open on the current path, and meeting one again closes
    // a cycle. kDone marks symbols searched to the end, which need no second search when placed
    // elsewhere.
    enum class Mark { kNew, kOnPath, kDone };
    std::vector<Mark> marks(symbols.size(), Mark::kNew);
    // Depth first without recursion: a path of symbols, each with the next of its placed symbols.
    std::vector<std::pair<std::size_t, std::size_t>> path;
    // Each symbol serves as a root unless already reached, so a cycle that the main clip never
    // places is found as well.
    for (std::size_t root = 0; root < symbols.size(); ++root) {
        if (marks[root] != Mark::kNew) {
            continue;
        }
        marks[root] = Mark::kOnPath;
        path.emplace_back(root, 0);
        while (!path.empty()) {
            // These are references into the last path entry, so they must not be used after the
            // pop or the push below.
            auto& [symbol, next] = path.back();
            if (next == placed[symbol].size()) {
                marks[symbol] = Mark::kDone;
                path.pop_back();
                continue;
            }
            // The position advances before the child is pushed, so the parent later resumes with
            // its next symbol. If 0 places 1, 1 places 2 and 2 places 0, the path grows to 0, 1,
            // 2, and child 0 is then found on it.
            const auto child = static_cast<std::size_t>(placed[symbol][next++]);
            if (marks[child] == Mark::kOnPath) {
                return "the symbol \"" + symbols[child].getName() + "\" contains itself";
            }
            if (marks[child] == Mark::kNew) {
                marks[child] = Mark::kOnPath;
                path.emplace_back(child, 0);
            }
        }
    }
    return {};
}

} // namespace jqv
