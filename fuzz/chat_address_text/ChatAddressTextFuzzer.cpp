// Arbitrary text as a chat address, a message id and a range end: parsing never fails, an address
// prints at most its four parts and prints back to itself, and `contains` is symmetric.
#include "chat/Group.h"
#include "chat/MessageID.h"
#include "chat/Range.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(pData), size);
    const jqv::chat::Group group(text);
    require(group.length() <= jqv::chat::Group::kPartCount);
    const std::string printed = group.toString(4);
    require(jqv::chat::Group(printed).toString(4) == printed);
    require(group.isValid() == !printed.empty());
    const jqv::chat::Group half(text.substr(0, size / 2));
    require(group.contains(half) == half.contains(group));

    const jqv::chat::MessageID id(text);
    require(id.isValid() || id.toString().empty());
    const jqv::chat::Range range(id, group[1]);
    require(range.toString().find(" to ") != std::string::npos);
    return 0;
}
