"""Writes each port of the schema as an X-macro list of its operations, so that
the game declares the port's interface, its defaults and its implementations
from the schema instead of restating every procedure."""

from .emitter import Emitter
from .model import PORT_ONLY_CPP

FOLDER = "ports"
PORT_OPERATION_MACRO = "GMCLPROTO_PORT_OPERATION"

# Parameters a port operation takes by value; every other type goes by constant reference.
BY_VALUE = ("int", "uint", "float", "bool", "char", "uchar") + tuple(PORT_ONLY_CPP)


def operations_path(port):
    return f"include/protocol/{FOLDER}/{port.name}.def"


class PortWriter(Emitter):
    """One `.def` per port: a `GMCLPROTO_PORT_OPERATION(name, (parameters))` line
    per listed procedure, in the port's order."""

    def planned(self):
        return [(operations_path(port), lambda port=port: self.operations(port), self.schema_files(port))
                for port in self.schema.ports]

    def schema_files(self, port):
        """The port's own file and the files of the procedures it lists."""
        return list(dict.fromkeys([port.location.path] + self.schema.catalogue_files()))

    def cpp_type(self, type_name):
        if type_name in PORT_ONLY_CPP:
            return "::" + PORT_ONLY_CPP[type_name]
        return super().cpp_type(type_name)

    def parameter(self, type_name, name):
        cpp = self.cpp_type(type_name)
        return f"{cpp} {name}" if type_name in BY_VALUE else f"const {cpp}& {name}"

    def parameters(self, operation, procedure):
        """The procedure's arguments, or the operation's own list in which the
        arguments are named alone and the added parameters carry their type."""
        if operation.parameters is None:
            return [self.parameter(a.type_name, a.name) for a in procedure.arguments]
        arguments = {a.name: a.type_name for a in procedure.arguments}
        return [self.parameter(p.type_name or arguments[p.name], p.name) for p in operation.parameters]

    def operations(self, port):
        procedures = {p.name: p for p in self.schema.procedures if p.direction == "recv"}
        body = [
            f"// One {PORT_OPERATION_MACRO}(name, (parameters)) per operation of {port.name}, in the",
            "// schema's order; the parameter types are those of ProcedureTypeDeclarations.h and",
            "// <cstdint>. Define the macro, include this file, then undefine the macro.",
        ]
        for operation in port.operations:
            parameters = ", ".join(self.parameters(operation, procedures[operation.procedure]))
            body.append(f"{PORT_OPERATION_MACRO}({operation.procedure}, ({parameters}))")
        return "\n".join(body) + "\n"
