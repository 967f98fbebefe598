"""Writes the JSON text form of the procedure catalogue: the generator of every
procedure the client sends and the parser that finds a received procedure by
its name. The bodies are one call each into protocol/runtime/JsonProcedureCodec.h."""

from .emitter import Emitter, chunks, namespaced
from .model import BUILTIN_CPP
from .procedures import BUFFER, DECLARATIONS, RECEIVER, CatalogueEmitter, include_of

# The folder of the generated codec, beside the families' folders.
FOLDER = "json"
INCLUDE = f"include/protocol/{FOLDER}"

GENERATOR = "ClientGmClProtoProcedureJSONGenerator"
PARSER = "ClientGmClProtoProcedureJSONParser"
DISPATCH = "JsonDispatch"

# Procedures per generated source file, so that they compile in parallel.
GENERATORS_PER_SOURCE = 32
DISPATCHERS_PER_SOURCE = 32

RUNTIME = "::GmClProto::runtime"


def header_path(name):
    return f"{INCLUDE}/{name}.h"


def json_include_of(name):
    return f'#include "protocol/{FOLDER}/{name}.h"'


def byte_order(name):
    """The key the parser's name table is sorted by: the name's bytes."""
    return name.encode("ascii")


class JsonCodecWriter(CatalogueEmitter):
    """The JSON generator and parser of the catalogue; writes nothing for a
    schema without procedures."""

    # Paths, relative to the output folder.
    def generator_sources(self):
        return [(f"src/{FOLDER}/generator_{i}.cpp", part) for i, part in chunks(self.sent, GENERATORS_PER_SOURCE)]

    def dispatch_sources(self):
        return [(f"src/{FOLDER}/dispatch_{i}.cpp", part)
                for i, part in chunks(self.received, DISPATCHERS_PER_SOURCE)]

    def headers(self):
        return [
            (header_path(GENERATOR), self.generator_header),
            (header_path(PARSER), self.parser_header),
            (header_path(DISPATCH), self.dispatch_header),
        ]

    def sources(self):
        yield from ((path, lambda part=part: self.generator_source(part)) for path, part in self.generator_sources())
        yield from ((path, lambda part=part: self.dispatch_source(part)) for path, part in self.dispatch_sources())
        yield f"src/{FOLDER}/parser.cpp", self.parser_source

    # Types.
    def parameter(self, argument):
        """Built-in values by value, every protocol type by constant reference."""
        cpp = self.cpp_type(argument.type_name)
        if argument.type_name in BUILTIN_CPP:
            return f"{cpp} {argument.name}"
        return f"const {cpp}& {argument.name}"

    def parameters(self, procedure):
        return ", ".join([f"::tavol::Buffer& {BUFFER}"] + [self.parameter(a) for a in procedure.arguments])

    # Headers.
    def generator_header(self):
        body = [
            "// The JSON text form of every procedure the client sends: validates the",
            "// arguments, then leaves the envelope in the buffer as one string.",
            f"class {GENERATOR} {{",
            "public:",
        ]
        body += [f"    static ::tavol::Buffer& generate_{p.name}({self.parameters(p)});" for p in self.sent]
        body += ["};"]
        return self.file_of(['#include "corelib/buffer/Buffer.h"', include_of(DECLARATIONS)], body)

    def parser_header(self):
        body = [
            f"class {RECEIVER};",
            "",
            "// Takes one received procedure in its JSON text form from the front of a",
            "// buffer and calls the receiver operation of its name.",
            f"class {PARSER} {{",
            "public:",
            "    // Raises BufferUsedSizeTooShortException without a whole string,",
            "    // ParseErrorException for text that is not JSON, JSONWrongTypeException",
            "    // for a wrong kind of envelope or plain argument,",
            "    // CantCreateByObjectException for a protocol-type argument that cannot be",
            "    // built and UnknownProcedureCallException for a name the client does not",
            "    // receive.",
            f"    static void callbackProcedures({RECEIVER}* receiver, ::tavol::Buffer& buffer);",
            "};",
        ]
        return self.file_of(['#include "corelib/buffer/Buffer.h"'], body)

    def dispatch_header(self):
        body = [f"class {RECEIVER};", "", "namespace json_dispatch {", ""]
        body += [f"void {p.name}({RECEIVER}* receiver, const ::tavol::JSON::Value& arguments);"
                 for p in self.received]
        body += ["", "}  // namespace json_dispatch"]
        return self.file_of(['#include "corelib/json/Value.h"'], body)

    # Sources.
    def generator_source(self, procedures):
        includes = [json_include_of(GENERATOR)] + self.type_includes(procedures)
        includes += ['#include "protocol/runtime/JsonProcedureCodec.h"']
        body = []
        for p in procedures:
            call = [f"{BUFFER}", f'"{p.name}"'] + [f'{RUNTIME}::jsonArgument("{a.name}", {a.name})'
                                                   for a in p.arguments]
            body += [
                f"::tavol::Buffer& {GENERATOR}::generate_{p.name}({self.parameters(p)})",
                "{",
                f"    return {RUNTIME}::generateJsonProcedure({', '.join(call)});",
                "}",
                "",
            ]
        return self.source_of(includes, body[:-1])

    def dispatch_source(self, procedures):
        includes = [json_include_of(DISPATCH), include_of(RECEIVER)] + self.type_includes(procedures)
        includes += ['#include "protocol/runtime/JsonProcedureCodec.h"']
        body = ["namespace json_dispatch {", ""]
        for p in procedures:
            keys = ", ".join(f'"{a.name}"' for a in p.arguments)
            body += [
                f"void {p.name}({RECEIVER}* receiver, const ::tavol::JSON::Value& arguments)",
                "{",
                f"    {RUNTIME}::dispatchJsonProcedure(receiver, &{RECEIVER}::{p.name}, arguments, {{{keys}}});",
                "}",
                "",
            ]
        body += ["}  // namespace json_dispatch"]
        return self.source_of(includes, body)

    def parser_source(self):
        includes = [json_include_of(PARSER), json_include_of(DISPATCH), include_of(RECEIVER),
                    '#include "protocol/runtime/JsonProcedureCodec.h"', "", "#include <array>"]
        entry = f"{RUNTIME}::JsonProcedureEntry<{RECEIVER}>"
        ordered = sorted(self.received, key=lambda p: byte_order(p.name))
        body = [
            "namespace {",
            "",
            "// Sorted by the bytes of the names, so that a binary search finds exactly",
            "// the procedure whose name the message gives.",
            f"constexpr ::std::array<{entry}, {len(ordered)}> kProcedures{{{{",
        ]
        body += [f'    {{"{p.name}", &json_dispatch::{p.name}}},' for p in ordered]
        body += [
            "}};",
            "",
            "}  // namespace",
            "",
            f"void {PARSER}::callbackProcedures({RECEIVER}* receiver, ::tavol::Buffer& buffer)",
            "{",
            f"    const auto envelope = {RUNTIME}::ReceivedJsonEnvelope::pop(buffer);",
            f"    {RUNTIME}::findJsonProcedure(kProcedures, envelope.getProcedure()).dispatch(receiver, envelope.getArguments());",
            "}",
        ]
        return self.source_of(includes, body)


# Test support: the JSON form of every procedure's arguments, for test programs
# only, beside the procedure factories of testsupport.py.
TESTING_INCLUDE = "testing/include/protocol/testing"
FORMS = "JsonProcedureForms"
FORMS_PER_SOURCE = 64


class JsonTestSupportWriter(Emitter):
    """Nothing for a schema without procedures."""

    def __init__(self, schema, out_dir):
        super().__init__(schema, out_dir)
        self.codec = JsonCodecWriter(schema, out_dir)
        self.ns = schema.namespace

    def form_sources(self):
        everything = [("received", p) for p in self.codec.received] + [("sent", p) for p in self.codec.sent]
        return [(f"testing/src/json_forms_{i}.cpp", part) for i, part in chunks(everything, FORMS_PER_SOURCE)]

    def planned(self):
        if not self.schema.procedures:
            return
        schema_files = self.schema.catalogue_files()
        yield f"{TESTING_INCLUDE}/{FORMS}.h", self.forms_header, schema_files
        for path, part in self.form_sources():
            yield path, lambda part=part: self.forms_source(part), schema_files
        yield "testing/src/json_form_tables.cpp", self.tables_source, schema_files

    def namespaced(self, includes, body, header=False):
        return namespaced(f"{self.ns}::testing", includes, body, header)

    def tuple_of(self, procedure):
        return f"::std::tuple<{', '.join(self.cpp_type(a.type_name) for a in procedure.arguments)}>"

    def forms_header(self):
        body = [
            "// Every procedure of one direction, in catalogue order, as the procedure",
            "// factories list them.",
            "const ::std::vector<JsonProcedureForm>& receivedJsonProcedureForms();",
            "const ::std::vector<JsonProcedureForm>& sentJsonProcedureForms();",
        ]
        includes = ['#include "protocol/tests/json_codec/support/JsonProcedureForm.h"', "", "#include <vector>"]
        return self.namespaced(includes, body, header=True)

    def forms_source(self, part):
        procedures = [p for _, p in part]
        includes = [f'#include "protocol/testing/{FORMS}.h"', json_include_of(GENERATOR)]
        includes += self.codec.type_includes(procedures)
        includes += ['#include "protocol/testing/ProcedureArgumentForms.h"']
        body = []
        for direction, p in part:
            keys = ", ".join(f'"{a.name}"' for a in p.arguments)
            generate = f"&generateFrom<&{GENERATOR}::generate_{p.name}>" if direction == "sent" else "nullptr"
            body += [
                f"JsonProcedureForm jsonFormOf_{p.name}()",
                "{",
                f'    return jsonFormFor<{self.tuple_of(p)}>("{p.name}", {{{keys}}}, {generate});',
                "}",
                "",
            ]
        return self.namespaced(includes, body[:-1])

    def tables_source(self):
        everything = self.codec.received + self.codec.sent
        body = [f"JsonProcedureForm jsonFormOf_{p.name}();" for p in everything]
        for name, procedures in (("received", self.codec.received), ("sent", self.codec.sent)):
            entries = ",\n".join(f"        jsonFormOf_{p.name}()" for p in procedures)
            body += [
                "",
                f"const ::std::vector<JsonProcedureForm>& {name}JsonProcedureForms()",
                "{",
                f"    static const ::std::vector<JsonProcedureForm> forms{{\n{entries}}};",
                "    return forms;",
                "}",
            ]
        return self.namespaced([f'#include "protocol/testing/{FORMS}.h"'], body)
