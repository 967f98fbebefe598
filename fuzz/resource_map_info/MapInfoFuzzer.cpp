// Reads arbitrary bytes as each of the four map info tables. Only whole records inside the data may
// be read, no more than the count, each under the key of its own first four bytes.
#include "resource/resources/MapInfoResource.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

template <class T> void checkTable(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> bytes(data, data + size);
    jqv::MapInfoResource<T> table(jqv::StorageType::Package, "map/info/fuzz.bin", "map/info/fuzz.bin");
    require(table.loading(bytes));
    const std::size_t header = jqv::MapInfoResource<T>::kHeaderSize;
    const std::size_t whole = size >= header ? (size - header) / T::kSize : 0;
    const std::size_t count = table.getHeader()[4] >> 16;
    require(table.getInfoMap().size() <= std::min(whole, count));
    for (const auto& [key, record] : table.getInfoMap()) {
        require(record.getKey() == key);
    }
    if (size < header) {
        require(table.getInfoMap().empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkTable<jqv::InfoChipBin>(data, size);
    checkTable<jqv::InfoObjectBin>(data, size);
    checkTable<jqv::InfoBorderBin>(data, size);
    checkTable<jqv::InfoShadowBin>(data, size);
    return 0;
}
