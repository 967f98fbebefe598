"""Writes the test support of the procedures, for test programs only: a
receiver that records every call with its decoded arguments, and a factory per
procedure that draws, encodes, decodes and compares its arguments. The
generic parts are the templates of protocol/testing/ProcedureArgumentForms.h."""

from .emitter import Emitter, chunks, namespaced
from .procedures import GENERATOR, RECEIVER, ProcedureWriter, include_of

# Generated test support lives apart from the library's files, so that the
# build links it into test programs alone.
ROOT = "testing"
INCLUDE = f"{ROOT}/include/protocol/testing"
RECORDER = "RecordingReceiver"
FACTORIES = "ProcedureFactories"

RECORDINGS_PER_SOURCE = 64
FACTORIES_PER_SOURCE = 64


class TestSupportWriter(Emitter):
    """Nothing for a schema without procedures."""

    def __init__(self, schema, out_dir):
        super().__init__(schema, out_dir)
        self.types = schema.type_map()
        self.ns = schema.namespace
        self.signatures = ProcedureWriter(schema, out_dir)
        self.sent = self.signatures.sent
        self.received = self.signatures.received

    def recorder_sources(self):
        return [(f"{ROOT}/src/recording_{i}.cpp", part) for i, part in chunks(self.received, RECORDINGS_PER_SOURCE)]

    def factory_sources(self):
        everything = [("received", p) for p in self.received] + [("sent", p) for p in self.sent]
        return [(f"{ROOT}/src/factories_{i}.cpp", part) for i, part in chunks(everything, FACTORIES_PER_SOURCE)]

    def planned(self):
        if not self.schema.procedures:
            return
        schema_files = self.schema.catalogue_files()
        yield f"{INCLUDE}/{RECORDER}.h", self.recorder_header, schema_files
        yield f"{INCLUDE}/{FACTORIES}.h", self.factories_header, schema_files
        for path, part in self.recorder_sources():
            yield path, lambda part=part: self.recorder_source(part), schema_files
        for path, part in self.factory_sources():
            yield path, lambda part=part: self.factory_source(part), schema_files
        yield f"{ROOT}/src/factory_tables.cpp", self.tables_source, schema_files

    def tuple_of(self, procedure):
        return f"::std::tuple<{', '.join(self.cpp_type(a.type_name) for a in procedure.arguments)}>"

    def namespaced(self, includes, body, header=False, system_includes=()):
        return namespaced(f"{self.ns}::testing", includes, body, header, system_includes)

    # The recording receiver.
    def recorder_header(self):
        body = [
            "// One call the receiver was given: the procedure and its arguments as a",
            "// std::tuple of their types, in order.",
            "struct RecordedCall {",
            "    const char* name;",
            "    unsigned int procedureId;",
            "    ::std::any arguments;",
            "};",
            "",
            f"class {RECORDER} : public ::{self.ns}::{RECEIVER} {{",
            "public:",
            f"    {RECORDER}() = default;",
            "    // A contract makes its receiver with a pointer to itself.",
            "    template <class Owner>",
            f"    explicit {RECORDER}(Owner*)",
            "    {",
            "    }",
            "",
        ]
        body += [f"    void {p.name}({self.signatures.received_parameters(p)}) override;" for p in self.received]
        body += ["", "    ::std::vector<RecordedCall> calls;", "};"]
        return self.namespaced([include_of(RECEIVER)], body, header=True,
                               system_includes=["#include <any>", "#include <vector>"])

    def recorder_source(self, procedures):
        includes = [f'#include "protocol/testing/{RECORDER}.h"', include_of(GENERATOR)]
        includes += self.signatures.type_includes(procedures) + ["", "#include <tuple>", "#include <utility>"]
        body = []
        for p in procedures:
            moved = ", ".join(f"::std::move({a.name})" for a in p.arguments)
            body += [
                f"void {RECORDER}::{p.name}({self.signatures.received_parameters(p)})",
                "{",
                f'    calls.push_back({{"{p.name}", {GENERATOR}::FUNCTION_ID_{p.name},',
                f"                     ::std::any({self.tuple_of(p)}({moved}))}});",
                "}",
                "",
            ]
        return self.namespaced(includes, body[:-1])

    # The factories.
    def factories_header(self):
        body = [
            "// Every procedure of one direction, in catalogue order.",
            "const ::std::vector<ProcedureFactory>& receivedProcedureFactories();",
            "const ::std::vector<ProcedureFactory>& sentProcedureFactories();",
        ]
        return self.namespaced(['#include "protocol/testing/ProcedureFactory.h"'], body, header=True,
                               system_includes=["#include <vector>"])

    def factory_source(self, part):
        procedures = [p for _, p in part]
        includes = [f'#include "protocol/testing/{FACTORIES}.h"', include_of(GENERATOR)]
        includes += self.signatures.type_includes(procedures)
        includes += ['#include "protocol/testing/ProcedureArgumentForms.h"']
        body = []
        for direction, p in part:
            generate = (f"&generateFrom<&{GENERATOR}::generate_{p.name}>" if direction == "sent" else "nullptr")
            body += [
                f"ProcedureFactory factoryOf_{p.name}()",
                "{",
                f"    return factoryFor<{self.tuple_of(p)}, {GENERATOR}::FUNCTION_ID_{p.name}>(",
                f'        "{p.name}", {generate});',
                "}",
                "",
            ]
        return self.namespaced(includes, body[:-1])

    def tables_source(self):
        body = [f"ProcedureFactory factoryOf_{p.name}();" for p in self.received + self.sent]
        for name, procedures in (("received", self.received), ("sent", self.sent)):
            entries = ",\n".join(f"        factoryOf_{p.name}()" for p in procedures)
            body += [
                "",
                f"const ::std::vector<ProcedureFactory>& {name}ProcedureFactories()",
                "{",
                f"    static const ::std::vector<ProcedureFactory> factories{{\n{entries}}};",
                "    return factories;",
                "}",
            ]
        return self.namespaced([f'#include "protocol/testing/{FACTORIES}.h"'], body)
