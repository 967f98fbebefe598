/*
 * Loads a flash document into the records its players share. The bytes are parsed as a protobuf
 * message, converted into images, symbols and the main clip, checked for faults, and then every
 * clip gets its keyframes. Images are read first because instances look them up by name during
 * reading, while symbol instances wait in m_pendingSymbols, as they may name a symbol that is read
 * later. onLoadComplete() then registers the resource with the flash engine.
 */
#include "flash/resource/FlashResource.h"

#include "base/logging/Log.h"
#include "flash/action/FlashActionBuilder.h"
#include "flash/engine/FlashEngine.h"
#include "flash/resource/FlashResourceCheck.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceImageItem.h"
#include "flash/resource/FlashResourceSymbolInstance.h"
#include "flash/resource/FlashResourceSymbolItem.h"
#include "flash/resource/qxan.data.pb.h"

namespace jqv {

namespace {

// The whole document, every required field set; larger input is refused unread.
bool parseDocument(const std::vector<unsigned char>& data, qxan::data::Document& document)
{
    // The limit also keeps the cast of the size to int in range; exactly 64 MiB is still accepted.
    if (data.size() > FlashResource::kMaximumDocumentBytes) {
        return false;
    }
    // The partial parse accepts a message that lacks required fields, so IsInitialized() has to
    // test for them.
    return document.ParsePartialFromArray(data.data(), static_cast<int>(data.size())) &&
           document.IsInitialized();
}

} // namespace

// The document exists from the start, because getDocument() dereferences the pointer without a
// test.
FlashResource::FlashResource(StorageType storageType, std::string name, std::string path)
    : Resource(storageType, std::move(name), std::move(path)), m_pDocument(std::make_unique<Document>())
{
}

// Defined here, where the record types are complete, since the header only declares them.
FlashResource::~FlashResource() = default;

void FlashResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    // The parsed messages live only while they are converted: one arena frees them at once.
    google::protobuf::Arena arena;
    qxan::data::Document& document = *google::protobuf::Arena::CreateMessage<qxan::data::Document>(&arena);
    if (!parseDocument(data, document)) {
        log::push(log::Resource, log::Error, "Failed to parse qxan. %s", getName().c_str());
    } else if (!setupWithProtocol(document)) {
        log::push(log::Resource, log::Error, "Failed to read flash resource. %s", getName().c_str());
        refuseLoading();
    }
    FlashActionBuilder builder;
    // Runs once the records are final. After a refusal it meets a new document and no symbols.
    setupActions(m_pDocument->getMovieClip(), builder);
    for (SymbolItem& symbol : m_symbols) {
        setupActions(symbol.getMovieClip(), builder);
    }
    releaseFileCache();
}

bool FlashResource::setupWithProtocol(const qxan::data::Document& document)
{
    m_pDocument->read(document);
    m_images.resize(static_cast<std::size_t>(document.imagies_size()));
    m_imageIndices.clear();
    for (int i = 0; i < document.imagies_size(); ++i) {
        ImageItem& image = m_images[static_cast<std::size_t>(i)];
        image.setOwner(this);
        image.read(document.imagies(i));
        // emplace() keeps the first entry of a name: for images a, b, a the name a stays at index
        // 0.
        m_imageIndices.emplace(image.getName(), i);
    }
    m_symbols.resize(static_cast<std::size_t>(document.symbols_size()));
    for (int i = 0; i < document.symbols_size(); ++i) {
        SymbolItem& symbol = m_symbols[static_cast<std::size_t>(i)];
        // The owner is set before reading, so that the records inside can reach findImageIndex()
        // and addPendingSymbol().
        symbol.setOwner(this);
        symbol.read(document.symbols(i));
    }
    MovieClip& mainClip = m_pDocument->getMovieClip();
    mainClip.setOwner(this);
    mainClip.read(document.movieclip());
    // Has to follow the main clip, whose instances join the pending list too, and precede the
    // check, which follows library indices.
    resolvePendingSymbols();
    m_imageIndices.clear();
    const std::string fault = FlashResourceCheck::findFault(*this);
    if (fault.empty()) {
        return true;
    }
    log::push(log::Resource, log::Error, "Refused flash resource %s: %s", getName().c_str(), fault.c_str());
    clearRecords();
    return false;
}

// Does not descend into placed symbols; the caller passes each symbol's own clip once instead.
void FlashResource::setupActions(MovieClip& clip, FlashActionBuilder& builder)
{
    for (Layer& layer : clip.getLayers()) {
        for (Frame& frame : layer.getFrames()) {
            frame.setKeyframes(builder.createKeyframes(&frame));
        }
    }
}

// The names are dropped at the end of setupWithProtocol(), after which the answer is -1 for any
// name.
int FlashResource::findImageIndex(const std::string& name) const
{
    const auto found = m_imageIndices.find(name);
    return found == m_imageIndices.end() ? -1 : found->second;
}

// Keeps a plain pointer, so the instance must stay at its address until resolvePendingSymbols()
// has run.
void FlashResource::addPendingSymbol(const std::string& name, SymbolInstance* pInstance)
{
    m_pendingSymbols.emplace_back(name, pInstance);
}

void FlashResource::resolvePendingSymbols()
{
    std::unordered_map<std::string, int> indices;
    for (std::size_t i = 0; i < m_symbols.size(); ++i) {
        // The first symbol of a name wins, as with images. An instance whose name is not found
        // keeps the index it has.
        indices.emplace(m_symbols[i].getName(), static_cast<int>(i));
    }
    for (const auto& [name, pInstance] : m_pendingSymbols) {
        const auto found = indices.find(name);
        if (found != indices.end()) {
            pInstance->resolve(found->second);
        }
    }
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<std::pair<std::string, SymbolInstance*>>().swap(m_pendingSymbols);
}

void FlashResource::clearRecords()
{
    m_symbols.clear();
    m_images.clear();
    // Replaced by an empty document, never by null, so getDocument() stays valid after a refusal.
    m_pDocument = std::make_unique<Document>();
}

void FlashResource::onLoadComplete(std::vector<unsigned char>&)
{
    flash::Engine::registerResource(this);
}

} // namespace jqv
