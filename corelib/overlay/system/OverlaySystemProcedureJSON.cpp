#include "corelib/overlay/system/OverlaySystemProcedureJSON.h"

#include "corelib/exception/Exceptions.h"

namespace OverlaySystem {

int OverlaySystemProcedureJSON::readState(const tavol::JSON::Value& args)
{
    const tavol::JSON::Value& state = args.get("state");
    if (state.getType() != tavol::JSON::Value::NumberType) {
        throw tavol::JSONWrongTypeException();
    }
    return state.getNumber<int>();
}

tavol::string OverlaySystemProcedureJSON::readName(const tavol::JSON::Value& args)
{
    const tavol::JSON::Value& name = args.get("name");
    if (name.getType() != tavol::JSON::Value::StringType) {
        throw tavol::JSONWrongTypeException();
    }
    return name.getString();
}

} // namespace OverlaySystem
