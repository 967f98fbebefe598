// Reads arbitrary bytes as the animation index, twice into the same index as a second load does,
// and asks every document's play time and labels. Nothing may divide by a time scale that is not
// positive, and every document's frames must be listed once per load.
#include "flash/table/QxanTblQxanImpl.h"
#include "flash/table/qxan.table.pb.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace {

using Impl = qxan::QxanTbl::QxanImpl;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int length = static_cast<int>(size);
    Impl index;
    index.onLoad(data, length);
    // The same decoding as the index's own, to know what it should hold.
    qxan::table::Table table;
    table.ParsePartialFromArray(data, length);
    std::unordered_map<std::string, std::size_t> frames;
    std::unordered_map<std::string, const qxan::table::Document*> first;
    for (const qxan::table::Document& document : table.documents()) {
        frames[document.name()] += static_cast<std::size_t>(document.frames_size());
        first.try_emplace(document.name(), &document);
    }
    for (const auto& [name, pDocument] : first) {
        if (name.find('\0') != std::string::npos) {
            // Out of reach of a lookup by C string.
            continue;
        }
        require(index.getPlayTime(name.c_str()) ==
                Impl::toMilliseconds(pDocument->duration(), pDocument->timescale()));
        require(index.getLabels(name.c_str()).size() == frames[name]);
        if (pDocument->timescale() <= 0) {
            for (const qxan::LabelInfo& label : index.getLabels(name.c_str())) {
                require(label.start == 0 && label.length == 0);
            }
        }
    }
    index.onLoad(data, length);
    for (const auto& [name, count] : frames) {
        require(name.find('\0') != std::string::npos || index.getLabels(name.c_str()).size() == 2 * count);
    }
    return 0;
}
