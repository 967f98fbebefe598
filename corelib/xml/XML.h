#pragma once

#include "corelib/file/File.h"
#include "corelib/object/SmartPtr.h"

#include <memory>

namespace rapidxml {
template <class Ch> class xml_document;
} // namespace rapidxml

namespace tavol {

class Buffer;

// One XML document: its zero-terminated text and the tree RapidXml parses in
// place over it. Malformed or too deeply nested text raises
// rapidxml::parse_error from load and leaves no document.
class XML : public foundation::File {
public:
    using Document = rapidxml::xml_document<char>;

    // RapidXml recurses once per nested element, so deeper documents are
    // refused before parsing rather than left to exhaust the stack.
    static constexpr unsigned int MAX_NESTING_DEPTH = 1024;

    XML();
    ~XML() override;

    // A file that cannot be opened or is empty leaves no document.
    void load(const char* path);
    // Copies length bytes and terminates them, whether or not they end with a zero.
    void load(const unsigned char* data, unsigned int length);
    // Empties the parse tree and releases the parser's memory; the text stays.
    void clear();

    bool isLoaded() const { return m_pDocument != nullptr; }

protected:
    Document* getDocument() const { return m_pDocument.get(); }

private:
    void unload();
    void parse();

    SmartPtr<Buffer> m_pBuffer;
    std::unique_ptr<Document> m_pDocument;
};

} // namespace tavol
