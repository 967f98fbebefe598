"""Reads .gmcl schema files into a Schema.

The language is line based: one declaration per line, or one block whose lines
run to a closing brace (records, enums) or parenthesis (procedures).
"""

import os
import re

from .model import (Enum, ListType, Location, Member, Pair, Port, PortOperation,
                    PortParameter, Procedure, Record, Schema, StringType)

RECORD_ATTRIBUTES = ("@getActualSize",)
FILE_PRAGMAS = ("@nobinary",)

_NAME = r"[A-Za-z_][A-Za-z0-9_]*"
_PAIR = re.compile(rf"^pair\s+({_NAME})\s*:\s*({_NAME})\s+({_NAME})\s*,\s*({_NAME})$")
_RECORD_OPEN = re.compile(rf"^record\s+({_NAME})((?:\s+@{_NAME})*)\s*\{{$")
_FIELD = re.compile(rf"^({_NAME})\s+({_NAME})$")
_ENUM_OPEN = re.compile(rf"^enum\s+({_NAME})\s*\{{(.*)$")
_LIST = re.compile(rf"^list\s+({_NAME})\s*:\s*({_NAME})\s+max\s+(\d+)$")
_STRING = re.compile(rf"^string\s+({_NAME})\s+max\s+(\d+)$")
_PROCEDURE = re.compile(
    rf"^(send|recv)\s+(\d+)\s+({_NAME})\s*=\s*(0[xX][0-9A-Fa-f]{{1,8}})"
    rf"((?:\s+@{_NAME})*)\s*\((.*)\)$")
_ARGUMENT = re.compile(rf"^({_NAME})\s+({_NAME})$")
_PORT_OPEN = re.compile(rf"^port\s+({_NAME})\s*\{{$")
_PORT_OPERATION = re.compile(rf"^({_NAME})(?:\s*\((.*)\))?$")
_PORT_PARAMETER = re.compile(rf"^(?:({_NAME})\s+)?({_NAME})$")


class SchemaError(Exception):
    """A fault in a schema, reported with its file and line."""

    def __init__(self, location, message):
        super().__init__(f"{location}: {message}")
        self.location = location


def family_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def _strip_comment(line):
    return line.split("#", 1)[0].strip()


class _FileParser:
    def __init__(self, schema, path, text):
        self.schema = schema
        self.path = path
        self.family = family_of(path)
        self.binary = True
        self.lines = text.splitlines()
        self.index = 0
        self.seen_declaration = False

    def location(self, line_index=None):
        index = self.index if line_index is None else line_index
        return Location(self.path, index + 1)

    def parse(self):
        while self.index < len(self.lines):
            line = _strip_comment(self.lines[self.index])
            if line:
                self.parse_line(line)
            self.index += 1

    def parse_line(self, line):
        if line in FILE_PRAGMAS:
            if self.seen_declaration:
                raise SchemaError(self.location(), f"{line} must come before the first declaration")
            self.binary = False
            return
        keyword = line.split()[0]
        handler = {
            "pair": self.parse_pair,
            "record": self.parse_record,
            "enum": self.parse_enum,
            "list": self.parse_list,
            "string": self.parse_string,
            "send": self.parse_procedure,
            "recv": self.parse_procedure,
            "port": self.parse_port,
        }.get(keyword)
        if handler is None:
            raise SchemaError(self.location(), f"unknown declaration '{keyword}'")
        self.seen_declaration = True
        handler(line)

    def declare(self, declaration):
        self.schema.types.append(declaration)

    def common(self, name):
        return dict(name=name, location=self.location(), family=self.family, binary=self.binary)

    def parse_pair(self, line):
        match = _PAIR.match(line)
        if not match:
            raise SchemaError(self.location(), "expected: pair NAME : int|uint HIGH, LOW")
        name, half, high, low = match.groups()
        location = self.location()
        fields = [Member(half, high, location), Member(half, low, location)]
        self.declare(Pair(**self.common(name), fields=fields, half=half))

    def parse_record(self, line):
        match = _RECORD_OPEN.match(line)
        if not match:
            raise SchemaError(self.location(), "expected: record NAME [@attribute ...] {")
        name, attribute_text = match.groups()
        attributes = attribute_text.split()
        for attribute in attributes:
            if attribute not in RECORD_ATTRIBUTES:
                raise SchemaError(self.location(), f"unknown record attribute {attribute}")
        record = Record(**self.common(name), attributes=attributes)
        start = self.index
        while True:
            self.index += 1
            if self.index >= len(self.lines):
                raise SchemaError(self.location(start), f"record {name} has no closing brace")
            body = _strip_comment(self.lines[self.index])
            if not body:
                continue
            if body == "}":
                break
            field = _FIELD.match(body)
            if not field:
                raise SchemaError(self.location(), "expected a field 'TYPE NAME' or '}'")
            record.fields.append(Member(field.group(1), field.group(2), self.location()))
        self.declare(record)

    def parse_enum(self, line):
        match = _ENUM_OPEN.match(line)
        if not match:
            raise SchemaError(self.location(), "expected: enum NAME { VALUE ... }")
        name, rest = match.groups()
        enum = Enum(**self.common(name))
        start = self.index
        text = rest
        while "}" not in text:
            self.index += 1
            if self.index >= len(self.lines):
                raise SchemaError(self.location(start), f"enum {name} has no closing brace")
            text += " " + _strip_comment(self.lines[self.index])
        body, tail = text.split("}", 1)
        if tail.strip():
            raise SchemaError(self.location(), "nothing may follow the closing brace of an enum")
        for value in body.replace(",", " ").split():
            if not re.fullmatch(_NAME, value):
                raise SchemaError(self.location(), f"'{value}' is not a value name")
            enum.names.append(value)
        enum.location = self.location(start)
        self.declare(enum)

    def parse_list(self, line):
        match = _LIST.match(line)
        if not match:
            raise SchemaError(self.location(), "expected: list NAME : TYPE max N")
        name, element, max_count = match.groups()
        self.declare(ListType(**self.common(name), element=element, max_count=int(max_count)))

    def parse_string(self, line):
        match = _STRING.match(line)
        if not match:
            raise SchemaError(self.location(), "expected: string NAME max N")
        name, max_length = match.groups()
        self.declare(StringType(**self.common(name), max_length=int(max_length)))

    def parse_procedure(self, line):
        start = self.index
        text = line
        while ")" not in text:
            self.index += 1
            if self.index >= len(self.lines):
                raise SchemaError(self.location(start), "procedure has no closing parenthesis")
            text += " " + _strip_comment(self.lines[self.index])
        match = _PROCEDURE.match(" ".join(text.split()))
        if not match:
            raise SchemaError(self.location(start),
                              "expected: send|recv POS NAME = 0xID [@id_literal] (TYPE ARG, ...)")
        direction, position, name, procedure_id, attribute_text, argument_text = match.groups()
        attributes = attribute_text.split()
        for attribute in attributes:
            if attribute != "@id_literal":
                raise SchemaError(self.location(start), f"unknown procedure attribute {attribute}")
        arguments = []
        if argument_text.strip():
            for part in argument_text.split(","):
                argument = _ARGUMENT.match(part.strip())
                if not argument:
                    raise SchemaError(self.location(start), f"expected an argument 'TYPE NAME', got '{part.strip()}'")
                arguments.append(Member(argument.group(1), argument.group(2), self.location(start)))
        self.schema.procedures.append(Procedure(
            direction=direction, position=int(position), name=name,
            procedure_id=int(procedure_id, 16), id_literal="@id_literal" in attributes,
            arguments=arguments, location=self.location(start)))

    def parse_port(self, line):
        match = _PORT_OPEN.match(line)
        if not match:
            raise SchemaError(self.location(), "expected: port NAME {")
        port = Port(name=match.group(1), operations=[], location=self.location())
        start = self.index
        while True:
            self.index += 1
            if self.index >= len(self.lines):
                raise SchemaError(self.location(start), f"port {port.name} has no closing brace")
            body = _strip_comment(self.lines[self.index])
            if body == "}":
                break
            if body:
                port.operations.append(self.parse_port_operation(body))
        self.schema.ports.append(port)

    def parse_port_operation(self, line):
        """PROCEDURE, or PROCEDURE (parameters) over further lines up to `)`."""
        start = self.index
        text = line
        while "(" in text and ")" not in text:
            self.index += 1
            if self.index >= len(self.lines):
                raise SchemaError(self.location(start), "port operation has no closing parenthesis")
            text += " " + _strip_comment(self.lines[self.index])
        match = _PORT_OPERATION.match(" ".join(text.split()))
        if not match:
            raise SchemaError(self.location(start), "expected: PROCEDURE [(ARG | TYPE NAME, ...)]")
        procedure, parameter_text = match.groups()
        parameters = None
        if parameter_text is not None:
            parameters = []
            for part in parameter_text.split(",") if parameter_text.strip() else []:
                parameter = _PORT_PARAMETER.match(part.strip())
                if not parameter:
                    raise SchemaError(self.location(start),
                                      f"expected an argument 'ARG' or an added parameter 'TYPE NAME', got '{part.strip()}'")
                type_name, name = parameter.groups()
                parameters.append(PortParameter(name=name, type_name=type_name, location=self.location(start)))
        return PortOperation(procedure=procedure, parameters=parameters, location=self.location(start))


def parse_files(paths, namespace="GmClProto"):
    schema = Schema(namespace=namespace)
    for path in paths:
        family = family_of(path)
        if family in schema.families:
            raise SchemaError(Location(path, 1), f"a second schema file named {family}")
        schema.families.append(family)
        schema.family_files[family] = path
        with open(path, encoding="utf-8") as source:
            _FileParser(schema, path, source.read()).parse()
    return schema


def parse_text(text, path="inline.gmcl", namespace="GmClProto"):
    schema = Schema(namespace=namespace, families=[family_of(path)], family_files={family_of(path): path})
    _FileParser(schema, path, text).parse()
    return schema
