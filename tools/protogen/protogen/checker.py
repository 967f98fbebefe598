"""Checks a parsed schema; every fault fails the build with its location."""

import re
import zlib

from .model import (BUILTIN_CPP, BUILTIN_MIN_WIRE, LIST_SCALAR_ELEMENTS,
                    PAIR_HALVES, PORT_ONLY_CPP, Enum, ListType, Pair, Record, StringType)
from .parser import SchemaError
from .procedures import GENERATED_PARAMETERS

# The header beside a family's type headers that lists them all; no type may take its name.
TYPE_LIST = "TypeList"

CPP_KEYWORDS = frozenset("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq final override import module
""".split())

# Macros of the C and POSIX headers that a generated name must not meet.
PLATFORM_MACROS = frozenset("""
NULL EOF BUFSIZ FILENAME_MAX FOPEN_MAX L_tmpnam TMP_MAX SEEK_SET SEEK_CUR SEEK_END
EXIT_SUCCESS EXIT_FAILURE RAND_MAX MB_CUR_MAX CHAR_BIT CHAR_MIN CHAR_MAX INT_MIN INT_MAX
UINT_MAX LONG_MIN LONG_MAX ULONG_MAX SHRT_MIN SHRT_MAX USHRT_MAX SCHAR_MIN SCHAR_MAX UCHAR_MAX
PATH_MAX NAME_MAX PIPE_BUF INFINITY NAN HUGE_VAL HUGE_VALF FLT_MAX FLT_MIN DBL_MAX DBL_MIN
EDOM ERANGE EILSEQ EINVAL ENOENT ENOMEM EACCES EAGAIN EBUSY EEXIST EINTR EIO EPERM EPIPE
ETIMEDOUT ENOSPC ECONNRESET ECONNREFUSED EWOULDBLOCK EINPROGRESS
SIGINT SIGTERM SIGSEGV SIGABRT SIGFPE SIGILL SIGKILL SIGPIPE SIGHUP SIGALRM SIGCHLD SIGUSR1 SIGUSR2
CLOCKS_PER_SEC TRUE FALSE assert errno stdin stdout stderr offsetof setjmp
major minor makedev unix linux i386 BIG_ENDIAN LITTLE_ENDIAN BYTE_ORDER PDP_ENDIAN
O_RDONLY O_WRONLY O_RDWR O_CREAT O_TRUNC O_APPEND O_NONBLOCK
AF_INET AF_INET6 SOCK_STREAM INADDR_ANY FD_SETSIZE MSG_NOSIGNAL
""".split())

# Member names a generated record declares itself.
GENERATED_MEMBERS = frozenset("""
Shape fields toObject createByObject toString isValid getActualSize
""".split())

RESERVED_FAMILIES = frozenset(("json", "ports", "procedures", "runtime", "schema", "testing", "tests", "types"))

_IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
_ENUM_VALUE = re.compile(r"^[A-Z][A-Z0-9_]*$")


def procedure_id_of(name):
    """The id that the wire uses for a procedure, unless the schema marks it literal."""
    return zlib.crc32(("FUNCTION_ID_" + name).encode("ascii")) & 0xFFFFFFFF


def _check_identifier(name, location, what):
    if not _IDENTIFIER.match(name):
        raise SchemaError(location, f"{what} '{name}' is not a C++ identifier")
    if name in CPP_KEYWORDS:
        raise SchemaError(location, f"{what} '{name}' is a C++ keyword")
    if name in PLATFORM_MACROS:
        raise SchemaError(location, f"{what} '{name}' is a platform macro")
    if "__" in name or re.match(r"^_[A-Z_]", name):
        raise SchemaError(location, f"{what} '{name}' is reserved to the implementation")


class _Checker:
    def __init__(self, schema):
        self.schema = schema
        self.types = {}

    def run(self):
        for family in self.schema.families:
            if family in RESERVED_FAMILIES or not _IDENTIFIER.match(family):
                raise SchemaError(f"{family}.gmcl", f"'{family}' cannot name a schema file")
        self.collect_types()
        for declaration in self.schema.types:
            {
                "pair": self.check_pair,
                "record": self.check_record,
                "enum": self.check_enum,
                "list": self.check_list,
                "string": self.check_string,
            }[declaration.kind](declaration)
        self.check_cycles()
        self.check_procedures()
        self.check_ports()

    def collect_types(self):
        reserved = {self.schema.namespace, "runtime", "tavol", "std", TYPE_LIST}
        for declaration in self.schema.types:
            _check_identifier(declaration.name, declaration.location, "type")
            if declaration.name in BUILTIN_CPP or declaration.name in reserved:
                raise SchemaError(declaration.location, f"type name '{declaration.name}' is reserved")
            previous = self.types.get(declaration.name)
            if previous is not None:
                raise SchemaError(declaration.location,
                                  f"type {declaration.name} is already declared at {previous.location}")
            self.types[declaration.name] = declaration

    def resolve(self, type_name, location, user):
        if type_name in BUILTIN_CPP:
            return None
        target = self.types.get(type_name)
        if target is None:
            raise SchemaError(location, f"unknown type '{type_name}'")
        if user is not None and user.binary and not target.binary:
            raise SchemaError(location, f"{user.name} has a binary form but {type_name} has none")
        return target

    def check_members(self, owner, members, what):
        seen = set()
        for member in members:
            _check_identifier(member.name, member.location, what)
            if member.name in seen:
                raise SchemaError(member.location, f"{what} '{member.name}' appears twice in {owner.name}")
            if member.name == owner.name:
                raise SchemaError(member.location, f"{what} '{member.name}' has the name of its type")
            if member.name in GENERATED_MEMBERS:
                raise SchemaError(member.location, f"{what} '{member.name}' is a name the generated class uses")
            seen.add(member.name)
            self.resolve(member.type_name, member.location, owner)

    def check_pair(self, pair):
        if pair.half not in PAIR_HALVES:
            raise SchemaError(pair.location, f"pair halves must be int or uint, not '{pair.half}'")
        self.check_members(pair, pair.fields, "field")

    def check_record(self, record):
        self.check_members(record, record.fields, "field")

    def check_enum(self, enum):
        if not enum.names:
            raise SchemaError(enum.location, f"enum {enum.name} has no values")
        seen = set()
        for name in enum.names:
            if not _ENUM_VALUE.match(name):
                raise SchemaError(enum.location, f"enum value '{name}' is not an upper-case name")
            _check_identifier(name, enum.location, "enum value")
            if name in seen:
                raise SchemaError(enum.location, f"enum value '{name}' appears twice in {enum.name}")
            seen.add(name)

    def check_list(self, declaration):
        if declaration.element in BUILTIN_CPP and declaration.element not in LIST_SCALAR_ELEMENTS:
            raise SchemaError(declaration.location,
                              f"a list element is int, uint, uchar or a declared type, not '{declaration.element}'")
        self.resolve(declaration.element, declaration.location, declaration)

    def check_string(self, declaration):
        pass

    def check_cycles(self):
        state = {}

        def visit(name, trail):
            if state.get(name) == "done":
                return
            if state.get(name) == "open":
                cycle = " -> ".join(trail[trail.index(name):] + [name])
                raise SchemaError(self.types[name].location, f"types contain themselves: {cycle}")
            state[name] = "open"
            for dependency in dependencies_of(self.types[name]):
                if dependency in self.types:
                    visit(dependency, trail + [name])
            state[name] = "done"

        for name in self.types:
            visit(name, [])
        for declaration in self.schema.types:
            if isinstance(declaration, ListType) and min_wire_size(self.types, declaration.element) == 0:
                raise SchemaError(declaration.location,
                                  f"elements of {declaration.name} take no bytes, so a count cannot be bounded")

    def check_procedures(self):
        names = {}
        ids = {}
        positions = {"send": {}, "recv": {}}
        for procedure in self.schema.procedures:
            _check_identifier(procedure.name, procedure.location, "procedure")
            if procedure.name in names:
                raise SchemaError(procedure.location,
                                  f"procedure {procedure.name} is already declared at {names[procedure.name].location}")
            names[procedure.name] = procedure
            if procedure.procedure_id == 0:
                raise SchemaError(procedure.location, f"procedure {procedure.name} has the id 0")
            if procedure.procedure_id in ids:
                raise SchemaError(procedure.location,
                                  f"id 0x{procedure.procedure_id:08x} is also the id of {ids[procedure.procedure_id].name}")
            ids[procedure.procedure_id] = procedure
            expected = procedure_id_of(procedure.name)
            if not procedure.id_literal and procedure.procedure_id != expected:
                raise SchemaError(procedure.location,
                                  f"id 0x{procedure.procedure_id:08x} of {procedure.name} does not match its name "
                                  f"(0x{expected:08x}); check the transcription or mark it @id_literal")
            slots = positions[procedure.direction]
            if procedure.position in slots:
                raise SchemaError(procedure.location,
                                  f"{procedure.direction} position {procedure.position} is taken by {slots[procedure.position].name}")
            slots[procedure.position] = procedure
            seen = set()
            for argument in procedure.arguments:
                _check_identifier(argument.name, argument.location, "argument")
                if argument.name in seen:
                    raise SchemaError(argument.location, f"argument '{argument.name}' appears twice in {procedure.name}")
                if argument.name in GENERATED_PARAMETERS:
                    raise SchemaError(argument.location,
                                      f"argument '{argument.name}' is a parameter the generated operations use")
                seen.add(argument.name)
                target = self.resolve(argument.type_name, argument.location, None)
                if target is not None and not target.binary:
                    raise SchemaError(argument.location, f"{argument.type_name} has no binary form")
        for direction, slots in positions.items():
            for expected, position in enumerate(sorted(slots), start=1):
                if position != expected:
                    raise SchemaError(slots[position].location,
                                      f"{direction} positions must run from 1 without gaps; {expected} is missing")

    def check_ports(self):
        received = {p.name: p for p in self.schema.procedures if p.direction == "recv"}
        ports = {}
        for port in self.schema.ports:
            _check_identifier(port.name, port.location, "port")
            if port.name in ports:
                raise SchemaError(port.location, f"port {port.name} is already declared at {ports[port.name].location}")
            ports[port.name] = port
            listed = set()
            for operation in port.operations:
                procedure = received.get(operation.procedure)
                if procedure is None:
                    raise SchemaError(operation.location,
                                      f"port {port.name} lists {operation.procedure}, which is no received procedure")
                if operation.procedure in listed:
                    raise SchemaError(operation.location,
                                      f"port {port.name} lists {operation.procedure} twice")
                listed.add(operation.procedure)
                if operation.parameters is not None:
                    self.check_port_parameters(port, operation, procedure)

    def check_port_parameters(self, port, operation, procedure):
        """Every argument of the procedure once, in any place; an added parameter
        has a type and a name of its own."""
        arguments = {a.name for a in procedure.arguments}
        seen = set()
        for parameter in operation.parameters:
            if parameter.name in seen:
                raise SchemaError(parameter.location,
                                  f"parameter '{parameter.name}' appears twice in {port.name}::{procedure.name}")
            seen.add(parameter.name)
            if parameter.type_name is None:
                if parameter.name not in arguments:
                    raise SchemaError(parameter.location,
                                      f"{procedure.name} has no argument '{parameter.name}'; "
                                      "an added parameter takes a type")
                continue
            _check_identifier(parameter.name, parameter.location, "parameter")
            if parameter.name in arguments:
                raise SchemaError(parameter.location,
                                  f"added parameter '{parameter.name}' has the name of an argument of {procedure.name}")
            if parameter.type_name not in PORT_ONLY_CPP:
                self.resolve(parameter.type_name, parameter.location, None)
        missing = [name for name in (a.name for a in procedure.arguments) if name not in seen]
        if missing:
            raise SchemaError(operation.location,
                              f"{port.name}::{procedure.name} leaves out the argument '{missing[0]}'")


def dependencies_of(declaration):
    if isinstance(declaration, Record):
        return [member.type_name for member in declaration.fields]
    if isinstance(declaration, ListType):
        return [declaration.element]
    return []


def min_wire_size(types, type_name):
    """Fewest bytes a value of the type takes in the binary form."""
    if type_name in BUILTIN_MIN_WIRE:
        return BUILTIN_MIN_WIRE[type_name]
    declaration = types[type_name]
    if isinstance(declaration, Record):
        return sum(min_wire_size(types, member.type_name) for member in declaration.fields)
    if isinstance(declaration, (Enum, ListType, StringType)):
        return 4
    raise AssertionError(declaration)


def check(schema):
    _Checker(schema).run()
    return schema
