"""Writes the procedure side of a checked schema: the id constants and binary
generators, the senders, the contract, the receiver interface and the binary
dispatcher. The bodies are one call each into protocol/runtime."""

from .emitter import Emitter, chunks, namespaced
from .model import Enum

# The folder of the generated procedure headers, beside the families' folders.
FOLDER = "procedures"
INCLUDE = f"include/protocol/{FOLDER}"

# Procedures per generated source file, so that they compile in parallel.
GENERATORS_PER_SOURCE = 32
SENDERS_PER_SOURCE = 64
DISPATCHERS_PER_SOURCE = 32

# Arguments the senders take by value; records, lists and string types go by constant reference.
BY_VALUE_BUILTINS = ("int", "uint", "float", "bool", "string", "char", "uchar")

ANSWER_SUFFIX = "_Response"

GENERATOR = "ClientGmClProtoProcedureBinaryGenerator"
SENDER = "ClientGmClProtoSender"
CONTRACT = "ClientGmClProtoContract"
RECEIVER = "IClientGmClProtoReceiver"
PARSER = "ClientGmClProtoProcedureBinaryParser"
DECLARATIONS = "ProcedureTypeDeclarations"
DISPATCH = "ProcedureDispatch"
RECEIVER_OPERATIONS = "ReceiverOperations"
RECEIVER_OPERATION_MACRO = "GMCLPROTO_RECEIVER_OPERATION"

# Parameters the generated operations take before a procedure's arguments; the
# checker keeps argument names clear of them.
CONNECTION = "sendConnection"
TARGETS = "sendTargets"
BUFFER = "workBuffer"
GENERATED_PARAMETERS = (CONNECTION, TARGETS, BUFFER)
SENDER_LEADING = [f"::tavol::Connection* {CONNECTION}", f"const Targets& {TARGETS}"]
GENERATOR_LEADING = [f"::tavol::Buffer& {BUFFER}"]


def log_name_of(procedure):
    """The name a failed send is logged with: an answer of the client names the
    server procedure it answers."""
    if procedure.direction == "send" and procedure.name.startswith("S_") and procedure.name.endswith(ANSWER_SUFFIX):
        return procedure.name[:-len(ANSWER_SUFFIX)]
    return procedure.name


def header_path(name):
    return f"{INCLUDE}/{name}.h"


def include_of(name):
    return f'#include "protocol/{FOLDER}/{name}.h"'


class CatalogueEmitter(Emitter):
    """What the emitters of the procedures share: the sent and received
    procedures in catalogue order, and the files they list in `headers()` and
    `sources()` as (relative path, text maker), all made from the schema files
    that hold the procedures; nothing for a schema without procedures."""

    def __init__(self, schema, out_dir):
        super().__init__(schema, out_dir)
        self.types = schema.type_map()
        self.ns = schema.namespace
        self.sent = sorted((p for p in schema.procedures if p.direction == "send"), key=lambda p: p.position)
        self.received = sorted((p for p in schema.procedures if p.direction == "recv"), key=lambda p: p.position)

    def planned(self):
        if not self.schema.procedures:
            return []
        schema_files = self.schema.catalogue_files()
        return [(path, make, schema_files) for path, make in list(self.headers()) + list(self.sources())]

    def type_includes(self, procedures):
        names = dict.fromkeys(a.type_name for p in procedures for a in p.arguments if a.type_name in self.types)
        return [f'#include "protocol/{self.types[n].family}/{n}.h"' for n in names]

    def file_of(self, includes, body, system_includes=()):
        return namespaced(self.ns, includes, body, header=True, system_includes=system_includes)

    def source_of(self, includes, body):
        return namespaced(self.ns, includes, body)


class ProcedureWriter(CatalogueEmitter):
    """The procedures of the catalogue; writes nothing for a schema without any."""

    # Paths, relative to the output folder.
    def generator_sources(self):
        return [(f"src/{FOLDER}/generator_{i}.cpp", part) for i, part in chunks(self.sent, GENERATORS_PER_SOURCE)]

    def sender_sources(self):
        return [(f"src/{FOLDER}/sender_{i}.cpp", part) for i, part in chunks(self.sent, SENDERS_PER_SOURCE)]

    def dispatch_sources(self):
        return [(f"src/{FOLDER}/dispatch_{i}.cpp", part)
                for i, part in chunks(self.received, DISPATCHERS_PER_SOURCE)]

    def headers(self):
        return [
            (header_path(DECLARATIONS), self.declarations_header),
            (header_path(GENERATOR), self.generator_header),
            (header_path(SENDER), self.sender_header),
            (header_path(RECEIVER), self.receiver_header),
            (header_path(PARSER), self.parser_header),
            (header_path(CONTRACT), self.contract_header),
            (header_path(DISPATCH), self.dispatch_header),
            (f"{INCLUDE}/{RECEIVER_OPERATIONS}.def", self.receiver_operations),
        ]

    def sources(self):
        yield from ((path, lambda part=part: self.generator_source(part)) for path, part in self.generator_sources())
        yield from ((path, lambda part=part: self.sender_source(part)) for path, part in self.sender_sources())
        yield from ((path, lambda part=part: self.dispatch_source(part)) for path, part in self.dispatch_sources())
        yield f"src/{FOLDER}/parser.cpp", self.parser_source

    # Types.
    def sent_parameter(self, argument):
        """Scalars, strings and enums by value, the other types by constant reference."""
        cpp = self.cpp_type(argument.type_name)
        if argument.type_name in BY_VALUE_BUILTINS or isinstance(self.types.get(argument.type_name), Enum):
            return f"{cpp} {argument.name}"
        return f"const {cpp}& {argument.name}"

    def sent_parameters(self, procedure, leading=()):
        return ", ".join(list(leading) + [self.sent_parameter(a) for a in procedure.arguments])

    def received_parameters(self, procedure):
        return ", ".join(f"{self.cpp_type(a.type_name)} {a.name}" for a in procedure.arguments)

    @staticmethod
    def argument_names(procedure, leading=()):
        return ", ".join(list(leading) + [a.name for a in procedure.arguments])

    @staticmethod
    def forwarded_names(procedure, leading=()):
        """Strings, taken by value, are moved on rather than copied."""
        names = [f"::std::move({a.name})" if a.type_name == "string" else a.name for a in procedure.arguments]
        return ", ".join(list(leading) + names)

    # Headers.
    def declarations_header(self):
        """Every type a procedure carries, declared only, so that the procedure
        headers stay light; code that calls an operation includes the types."""
        names = sorted({a.type_name for p in self.schema.procedures for a in p.arguments if a.type_name in self.types})
        body = [f"class {name};" for name in names]
        return self.file_of(['#include "corelib/memory/Containers.h"'], body)

    def generator_header(self):
        body = [
            "// The wire id of every procedure of the catalogue, sent and received, and",
            "// the binary encoding of every procedure the client sends.",
            f"class {GENERATOR} {{",
            "public:",
            "    static constexpr unsigned int INVALID_FUNCTION_ID = 0;",
        ]
        body += [f"    static constexpr unsigned int FUNCTION_ID_{p.name} = 0x{p.procedure_id:08x}u;"
                 for p in self.schema.procedures]
        body += [""]
        body += [f"    static ::tavol::Buffer& generate_{p.name}({self.sent_parameters(p, GENERATOR_LEADING)});"
                 for p in self.sent]
        body += ["};"]
        return self.file_of(['#include "corelib/buffer/Buffer.h"', include_of(DECLARATIONS)], body)

    def sender_header(self):
        leading = SENDER_LEADING
        body = [
            "// Sends every procedure of the client to the target connections; a failure",
            "// is logged and the procedure dropped.",
            "template <class Generator>",
            f"class {SENDER} : public ::GmClProto::runtime::ProcedureSender {{",
            "public:",
        ]
        body += [f"    static void {p.name}({self.sent_parameters(p, leading)});" for p in self.sent]
        body += ["};"]
        return self.file_of(['#include "protocol/runtime/ProcedureSender.h"', include_of(DECLARATIONS)], body)

    def receiver_header(self):
        body = [
            "// What the client receives: one operation per procedure the server sends,",
            "// called by the dispatcher with the decoded arguments.",
            f"class {RECEIVER} {{",
            "public:",
        ]
        body += [f"    virtual void {p.name}({self.received_parameters(p)}) = 0;" for p in self.received]
        body += [
            "",
            "protected:",
            "    // Receivers are never deleted through the interface.",
            f"    ~{RECEIVER}() = default;",
            "};",
        ]
        return self.file_of([include_of(DECLARATIONS)], body)

    def receiver_operations(self):
        """The receiver's operations as an X-macro list, so that a receiver
        declares its overrides without copying them."""
        body = [
            f"// One {RECEIVER_OPERATION_MACRO}(name, (parameters)) per operation of {RECEIVER},",
            "// in its order; the parameter types are those of ProcedureTypeDeclarations.h. Define",
            "// the macro, include this file, then undefine the macro.",
        ]
        body += [f"{RECEIVER_OPERATION_MACRO}({p.name}, ({self.received_parameters(p)}))" for p in self.received]
        return "\n".join(body) + "\n"

    def parser_header(self):
        body = [
            f"class {RECEIVER};",
            "",
            "// Decodes one received procedure call from the front of a buffer and calls",
            "// its receiver operation.",
            f"class {PARSER} {{",
            "public:",
            "    // Raises BufferUsedSizeTooShortException without a whole id,",
            "    // UnknownProcedureCallException for an id the client does not receive and",
            "    // IProtocolParseFailedException when the arguments cannot be decoded.",
            f"    static void callbackProcedures({RECEIVER}* receiver, ::tavol::Buffer& buffer);",
            "};",
        ]
        return self.file_of(['#include "corelib/buffer/Buffer.h"'], body)

    def contract_header(self):
        body = [
            "// The game protocol's endpoint on the game-server connection. The receiver",
            "// is its one member, made with a pointer to the contract; every operation",
            "// sends to the contract's own connection.",
            "template <class Receiver, class Sender, class Parser>",
            f"class {CONTRACT} : public ::tavol::Contract {{",
            "public:",
            f"    {CONTRACT}() : {CONTRACT}(::GmClProto::GMCLPROTO_CONTRACT_ID) {{}}",
            f"    explicit {CONTRACT}(unsigned int contractId) : ::tavol::Contract(contractId), m_receiver(this) {{}}",
            f"    ~{CONTRACT}() override = default;",
            "",
            "    // What the parser raises passes on to the connection.",
            "    void receiveSendDataMessage(::tavol::TransactionData& unit) override",
            "    {",
            "        Parser::callbackProcedures(&m_receiver, unit.getPayload());",
            "    }",
            "",
            "    Receiver& getReceiver() { return m_receiver; }",
            "",
        ]
        for p in self.sent:
            arguments = self.forwarded_names(p, ["getConnection()", "Sender::ownConnectionOf(*this)"])
            body += [
                f"    void {p.name}({self.sent_parameters(p)})",
                "    {",
                f"        Sender::{p.name}({arguments});",
                "    }",
            ]
        body += ["", "private:", "    Receiver m_receiver;", "};"]
        includes = ['#include "corelib/buffer/TransactionData.h"', '#include "corelib/net/Contract.h"',
                    '#include "protocol/runtime/ContractId.h"', include_of(DECLARATIONS)]
        # The operations' bodies take enums by value, so those must be complete here.
        enums = dict.fromkeys(a.type_name for p in self.sent for a in p.arguments
                              if isinstance(self.types.get(a.type_name), Enum))
        includes += [f'#include "protocol/{self.types[n].family}/{n}.h"' for n in enums]
        return self.file_of(includes, body, system_includes=["#include <utility>"])

    def dispatch_header(self):
        body = [f"class {RECEIVER};", "", "namespace dispatch {", ""]
        body += [f"void {p.name}({RECEIVER}* receiver, ::tavol::Buffer& buffer);" for p in self.received]
        body += ["", "}  // namespace dispatch"]
        return self.file_of(['#include "corelib/buffer/Buffer.h"'], body)

    # Sources.
    def generator_source(self, procedures):
        includes = [include_of(GENERATOR)] + self.type_includes(procedures)
        includes += ['#include "protocol/runtime/ProcedureEncoding.h"']
        body = []
        for p in procedures:
            arguments = self.argument_names(p, [BUFFER, f"FUNCTION_ID_{p.name}"])
            body += [
                f"::tavol::Buffer& {GENERATOR}::generate_{p.name}({self.sent_parameters(p, GENERATOR_LEADING)})",
                "{",
                f"    return ::GmClProto::runtime::encodeProcedure({arguments});",
                "}",
                "",
            ]
        return self.source_of(includes, body[:-1])

    def sender_source(self, procedures):
        includes = [include_of(SENDER), include_of(GENERATOR)] + self.type_includes(procedures)
        includes += ["", "#include <utility>"]
        leading = SENDER_LEADING
        body = []
        for p in procedures:
            captured = self.forwarded_names(p, [BUFFER])
            body += [
                "template <class Generator>",
                f"void {SENDER}<Generator>::{p.name}({self.sent_parameters(p, leading)})",
                "{",
                f'    sendProcedure({CONNECTION}, {TARGETS}, "{log_name_of(p)}",',
                f"                  [&](::tavol::Buffer& {BUFFER}) {{ Generator::generate_{p.name}({captured}); }});",
                "}",
                "",
            ]
        instance = f"{SENDER}<{GENERATOR}>"
        for p in procedures:
            parameters = self.sent_parameters(p, leading).replace("const Targets&", f"const {instance}::Targets&")
            body.append(f"template void {instance}::{p.name}({parameters});")
        return self.source_of(includes, body)

    def dispatch_source(self, procedures):
        includes = [include_of(DISPATCH), include_of(RECEIVER)] + self.type_includes(procedures)
        includes += ['#include "protocol/runtime/ProcedureDecoding.h"']
        body = ["namespace dispatch {", ""]
        for p in procedures:
            body += [
                f"void {p.name}({RECEIVER}* receiver, ::tavol::Buffer& buffer)",
                "{",
                f"    ::GmClProto::runtime::dispatchProcedure(buffer, receiver, &{RECEIVER}::{p.name});",
                "}",
                "",
            ]
        body += ["}  // namespace dispatch"]
        return self.source_of(includes, body)

    def parser_source(self):
        includes = [include_of(PARSER), include_of(DISPATCH), include_of(GENERATOR),
                    '#include "corelib/exception/Exceptions.h"', '#include "protocol/runtime/ProcedureDecoding.h"']
        body = [
            f"void {PARSER}::callbackProcedures({RECEIVER}* receiver, ::tavol::Buffer& buffer)",
            "{",
            "    switch (::GmClProto::runtime::takeProcedureId(buffer)) {",
        ]
        for p in sorted(self.received, key=lambda p: p.procedure_id):
            body += [
                f"    case {GENERATOR}::FUNCTION_ID_{p.name}:",
                f"        return dispatch::{p.name}(receiver, buffer);",
            ]
        body += [
            "    default:",
            "        throw ::tavol::UnknownProcedureCallException();",
            "    }",
            "}",
        ]
        return self.source_of(includes, body)
