#include "corelib/net/system/SystemProcedureJSON.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/json/JSON.h"

#include <iterator>

namespace System {

void SystemProcedureJSON::write(tavol::Buffer& buffer, const char* procedure,
                                const tavol::JSON::Value::Object& args)
{
    tavol::JSON::Value::Object object;
    object["args"] = tavol::JSON::Value(args);
    object["procedure"] = tavol::JSON::Value(procedure);
    tavol::string text;
    tavol::JSON::Value(object).serialize(std::back_inserter(text));
    buffer.setUsedSize(0);
    buffer.resize(static_cast<unsigned int>(text.size()) + 4);
    buffer.push(text);
}

tavol::JSON::Value SystemProcedureJSON::read(tavol::Buffer& buffer, tavol::string& procedure)
{
    tavol::string text;
    buffer.pop(text);
    tavol::JSON::Value value;
    tavol::string error;
    if (!tavol::JSON::parse(value, text, error)) {
        throw tavol::ParseErrorException();
    }
    const tavol::JSON::Value& args = value.get("args");
    procedure = value.get("procedure").getString();
    return args;
}

unsigned int SystemProcedureJSON::readUnsigned(const tavol::JSON::Value& args, const char* name)
{
    const tavol::JSON::Value& number = args.get(name);
    if (number.getType() != tavol::JSON::Value::NumberType) {
        throw tavol::JSONWrongTypeException();
    }
    return number.getNumber<unsigned int>();
}

} // namespace System
