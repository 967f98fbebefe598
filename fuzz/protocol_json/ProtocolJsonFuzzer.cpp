// Feeds arbitrary text to the procedures' JSON parser, as one string and as the
// buffer's raw bytes, and to createByObject of one protocol type that the
// first two bytes pick. Only the failures the forms name may escape; a value
// that was read writes a form that reads back to itself.
#include "protocol/battle_quest/TypeList.h"
#include "protocol/common/TypeList.h"
#include "protocol/item_fusion_garage/TypeList.h"
#include "protocol/json/ClientGmClProtoProcedureJSONParser.h"
#include "protocol/login_social_field/TypeList.h"
#include "protocol/shop_gift_avatar/TypeList.h"
#include "protocol/testing/RecordingReceiver.h"
#include "protocol/unreached/TypeList.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/json/JSON.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

using tavol::JSON;

bool isOneOf(const tavol::Exception& failure, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return std::strcmp(failure.getMessage(), name) == 0; });
}

void dispatch(tavol::Buffer& buffer)
{
    GmClProto::testing::RecordingReceiver receiver;
    try {
        GmClProto::ClientGmClProtoProcedureJSONParser::callbackProcedures(&receiver, buffer);
    } catch (const tavol::Exception& failure) {
        if (!isOneOf(failure,
                     {"BufferUsedSizeTooShortException", "ParseErrorException", "JSONWrongTypeException",
                      "CantCreateByObjectException", "UnknownProcedureCallException"})) {
            std::abort();
        }
        if (!receiver.calls.empty()) {
            std::abort();
        }
        return;
    }
    if (receiver.calls.size() != 1) {
        std::abort();
    }
}

void dispatchAsString(const tavol::string& text)
{
    tavol::Buffer buffer(static_cast<unsigned int>(text.size()) + 4);
    buffer.push(text);
    dispatch(buffer);
    // The string is consumed whatever its text holds.
    if (buffer.getUsedSize() != 0) {
        std::abort();
    }
}

void dispatchAsBytes(const tavol::string& bytes)
{
    tavol::Buffer buffer(static_cast<unsigned int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.getStorage().begin());
    buffer.setUsedSize(static_cast<unsigned int>(bytes.size()));
    dispatch(buffer);
}

template <class T> void readAs(const JSON::Value& value)
{
    JSON::Value written;
    try {
        written = T::createByObject(value).toObject();
    } catch (const tavol::Exception& failure) {
        if (!isOneOf(failure, {"CantCreateByObjectException"})) {
            std::abort();
        }
        return;
    }
    if (T::createByObject(written).toObject() != written) {
        std::abort();
    }
}

using Reader = void (*)(const JSON::Value&);

template <class Types> struct Readers;

// One reader per type of a family, by pack expansion: indexing a tuple of
// hundreds of types would cost the compiler minutes.
template <class... T> struct Readers<std::tuple<T...>> {
    static constexpr std::array<Reader, sizeof...(T)> kReaders{&readAs<T>...};
};

template <class... Families> std::vector<Reader> readersOf()
{
    std::vector<Reader> readers;
    (readers.insert(readers.end(), Readers<Families>::kReaders.begin(), Readers<Families>::kReaders.end()),
     ...);
    return readers;
}

const std::vector<Reader> kReaders =
    readersOf<GmClProto::type_lists::common, GmClProto::type_lists::login_social_field,
              GmClProto::type_lists::battle_quest, GmClProto::type_lists::item_fusion_garage,
              GmClProto::type_lists::shop_gift_avatar, GmClProto::type_lists::unreached>();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const unsigned int typeIndex = (data[0] | (data[1] << 8u)) % kReaders.size();
    const tavol::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    dispatchAsString(text);
    dispatchAsBytes(text);
    JSON::Value value;
    tavol::string error;
    if (JSON::parse(value, text, error)) {
        kReaders[typeIndex](value);
    }
    return 0;
}
