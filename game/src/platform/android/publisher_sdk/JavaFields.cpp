#include "platform/android/publisher_sdk/JavaFields.h"

#include "platform/android/publisher_sdk/SdkLog.h"

namespace QZ {

namespace {

bool isToken(const std::string& name)
{
    return name == "value";
}

// The open id is also the account token; a buyer is named by it, and a transaction id is the
// purchase's receipt.
bool isIdentifier(const std::string& name)
{
    return name == "openId" || name == "openID" || name == "fromOpenId" || name == "buyerId" ||
           name == "transactionId";
}

} // namespace

std::int32_t JavaFields::readInt(const standin::JObject& object, const char* name)
{
    return object.field(name).asInt();
}

std::int64_t JavaFields::readLong(const standin::JObject& object, const char* name)
{
    return object.field(name).asLong();
}

std::uint32_t JavaFields::readId(const standin::JObject& object, const char* name)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(object.field(name).asLong()) & 0xFFFFFFFFu);
}

bool JavaFields::readBoolean(const standin::JObject& object, const char* name)
{
    return object.field(name).asBoolean();
}

std::string JavaFields::readString(const standin::JObject& object, const char* name)
{
    const standin::JValue& value = object.field(name);
    if (value.kind() != standin::JValue::Kind::String) {
        return std::string();
    }
    std::string text = value.asString();
    SdkLog::glue("c%sFieldValue %s", name, loggable(name, text).c_str());
    return text;
}

std::vector<std::string> JavaFields::readStrings(const standin::JValue& list)
{
    std::vector<std::string> texts;
    for (const standin::JValue& element : list.asList()) {
        if (element.kind() == standin::JValue::Kind::String) {
            texts.push_back(element.asString());
        }
    }
    return texts;
}

std::string JavaFields::loggable(const std::string& name, const std::string& value)
{
    if (isToken(name)) {
        return SdkLog::token(value);
    }
    return isIdentifier(name) ? SdkLog::id(value) : value;
}

} // namespace QZ
