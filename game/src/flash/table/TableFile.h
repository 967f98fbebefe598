#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace jqv {

// The bytes of one data-table file, read whole through the resource manager. Main thread.
class TableFile {
public:
    // Above this nothing of a table is decoded, as the protobuf runtime the export tool targets
    // refuses any larger input.
    static constexpr std::size_t kMaximumBytes = 64u * 1024u * 1024u;

    // True when the file was read; false when the resource manager has no such file or it is empty.
    bool read(const std::string& path);
    const unsigned char* data() const { return m_pData.get(); }
    std::size_t size() const { return m_size; }

    // Decodes the bytes into the message as far as they go. True when the message parsed whole with
    // every required field; false when it holds only what was decoded before a fault, or nothing
    // for more than kMaximumBytes.
    static bool parse(google::protobuf::MessageLite& message, const void* pData, std::size_t size);

private:
    std::unique_ptr<unsigned char[]> m_pData;
    std::size_t m_size = 0;
};

} // namespace jqv
