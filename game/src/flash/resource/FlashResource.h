#pragma once

#include "resource/Resource.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qxan::data {
class Document;
} // namespace qxan::data

namespace jqv {

class FlashActionBuilder;

// Resource kind 6: one flash animation document (".qxan") read into shared, read-only records with
// the keyframes of every tweened frame precomputed. Read on the loader thread; afterwards nothing
// changes the records, so every player of the file shares them on the main thread without locks.
class FlashResource final : public Resource {
public:
    class Element;
    class Keyframe;
    class Matrix;
    class Property;
    class ColorProperty;
    class AdvanceColorProperty;
    class SymbolItem;
    class ImageItem;
    class Instance;
    class ImageInstance;
    class SymbolInstance;
    class Frame;
    class Layer;
    class MovieClip;
    class Document;

    // The kind numbers of the records' heads.
    enum ElementKind : int {
        kKeyframe = 0,
        kMatrix = 1,
        kProperty = 2,
        kColorProperty = 3,
        kAdvanceColorProperty = 4,
        kSymbolItem = 5,
        kImageItem = 6,
        kSymbolInstance = 7,
        kImageInstance = 8,
        kFrame = 9,
        kLayer = 10,
        kMovieClip = 11,
        kDocument = 12,
    };

    // The blend mode numbers of the document, 0 to 13.
    enum BlendType : int {};
    static constexpr int kBlendTypeCount = 14;

    // Above this a document is refused before it is parsed, as the protobuf runtime the exporter
    // targets refuses any input above 64 MiB.
    static constexpr std::size_t kMaximumDocumentBytes = 64u * 1024u * 1024u;

    FlashResource(StorageType storageType, std::string name, std::string path);
    ~FlashResource() override;

    void initialize() override {}
    int getType() const override { return 6; }
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    // Tells the flash engine the animation is ready.
    void onLoadComplete(std::vector<unsigned char>& data) override;

    // Converts a parsed document; false, with an Error line, when it is refused (a frame or a
    // timeline without a positive time scale, an instance of a library that has no item, a symbol
    // that contains itself), which leaves the records empty.
    bool setupWithProtocol(const qxan::data::Document& document);
    // Stores the keyframes of every frame of every layer of the clip.
    static void setupActions(MovieClip& clip, FlashActionBuilder& builder);

    const std::vector<SymbolItem>& getSymbols() const { return m_symbols; }
    const std::vector<ImageItem>& getImages() const { return m_images; }
    const Document& getDocument() const { return *m_pDocument; }

    // While the document is read: the first image of the name, or -1.
    int findImageIndex(const std::string& name) const;
    // While the document is read: a symbol instance whose index is resolved once every symbol is known.
    void addPendingSymbol(const std::string& name, SymbolInstance* pInstance);

private:
    void resolvePendingSymbols();
    void clearRecords();

    std::vector<SymbolItem> m_symbols;
    std::vector<ImageItem> m_images;
    std::unique_ptr<Document> m_pDocument;
    std::vector<std::pair<std::string, SymbolInstance*>> m_pendingSymbols;
    // The first image of each name, while the document is read.
    std::unordered_map<std::string, int> m_imageIndices;
};

} // namespace jqv
