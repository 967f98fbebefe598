"""The declarations a schema holds, as the parser builds them."""

from dataclasses import dataclass, field
from typing import Dict, List, Optional

# Built-in field and element types and the C++ types they stand for.
BUILTIN_CPP = {
    "int": "int",
    "uint": "unsigned int",
    "float": "float",
    "bool": "bool",
    "string": "tavol::string",
    "char": "char",
    "uchar": "unsigned char",
}

# Fewest bytes each built-in takes in the binary form.
BUILTIN_MIN_WIRE = {
    "int": 4,
    "uint": 4,
    "float": 4,
    "bool": 1,
    "string": 4,
    "char": 1,
    "uchar": 1,
}

# Types that only a port operation's added parameters take: values of the
# receiver's own, never on the wire.
PORT_ONLY_CPP = {
    "uint64": "std::uint64_t",
}

LIST_SCALAR_ELEMENTS = ("int", "uint", "uchar")
PAIR_HALVES = ("int", "uint")


@dataclass
class Location:
    path: str
    line: int

    def __str__(self):
        return f"{self.path}:{self.line}"


@dataclass
class Member:
    """A record field or a procedure argument."""
    type_name: str
    name: str
    location: Location


@dataclass
class Declaration:
    name: str
    location: Location
    family: str
    binary: bool = True

    kind = "declaration"


@dataclass
class Record(Declaration):
    fields: List[Member] = field(default_factory=list)
    attributes: List[str] = field(default_factory=list)
    kind = "record"


@dataclass
class Pair(Record):
    """A 64-bit value as two 32-bit halves, the upper half first."""
    half: str = "int"
    kind = "pair"


@dataclass
class Enum(Declaration):
    names: List[str] = field(default_factory=list)
    kind = "enum"


@dataclass
class ListType(Declaration):
    element: str = ""
    max_count: int = 0
    kind = "list"


@dataclass
class StringType(Declaration):
    max_length: int = 0
    kind = "string"


@dataclass
class Procedure:
    direction: str  # "send" or "recv"
    position: int
    name: str
    procedure_id: int
    id_literal: bool
    arguments: List[Member]
    location: Location


@dataclass
class PortParameter:
    """One parameter of a port operation: a procedure argument named alone, or a
    value the receiver adds, with its type."""
    name: str
    type_name: Optional[str]
    location: Location


@dataclass
class PortOperation:
    """A received procedure handed on through a port; without parameters it
    takes the procedure's arguments in order."""
    procedure: str
    parameters: Optional[List[PortParameter]]
    location: Location


@dataclass
class Port:
    """An interface of the game over some received procedures, one operation each."""
    name: str
    operations: List[PortOperation]
    location: Location


@dataclass
class Schema:
    namespace: str = "GmClProto"
    families: List[str] = field(default_factory=list)
    # The schema file of each family, as the generator was given it.
    family_files: Dict[str, str] = field(default_factory=dict)
    types: List[Declaration] = field(default_factory=list)
    procedures: List[Procedure] = field(default_factory=list)
    ports: List[Port] = field(default_factory=list)

    def type_map(self):
        return {t.name: t for t in self.types}

    def family_types(self, family: str):
        return [t for t in self.types if t.family == family]

    def catalogue_files(self):
        """The schema files that hold procedures, in the order they were read."""
        return list(dict.fromkeys(p.location.path for p in self.procedures))

    def find(self, name: str) -> Optional[Declaration]:
        return self.type_map().get(name)
