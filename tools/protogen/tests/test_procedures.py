import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from protogen.checker import check, procedure_id_of  # noqa: E402
from protogen.outputs import EMITTERS  # noqa: E402
from protogen.parser import SchemaError, parse_files, parse_text  # noqa: E402
from protogen.ports import PortWriter  # noqa: E402
from protogen.procedures import ProcedureWriter, log_name_of  # noqa: E402
from protogen.testsupport import TestSupportWriter  # noqa: E402

TYPES = """
pair t_Uid : int high, low
enum e_Colour { RED GREEN }
list t_Uids : t_Uid max 4
string t_Label max 8
"""


def procedure(direction, position, name, arguments=""):
    return f"{direction} {position} {name} = 0x{procedure_id_of(name):08x} ({arguments})\n"


# The answer takes a stamp of the receiver's own between its arguments.
PORT = """
port MovePort {
    C_GMCL_MOVE_REQ_Response (colour, uint64 stamp,
                              path, text)
    S_GMCL_WARP_FINISH
}
"""

CATALOGUE = (TYPES
             + procedure("send", 1, "C_GMCL_MOVE_REQ", "float velocity, t_Uid uid, e_Colour colour, t_Uids path, "
                                                       "string text, t_Label label")
             + procedure("send", 2, "S_GMCL_WARP_FINISH_Response", "int result")
             + procedure("recv", 1, "S_GMCL_WARP_FINISH")
             + procedure("recv", 2, "C_GMCL_MOVE_REQ_Response", "e_Colour colour, t_Uids path, string text")
             + PORT)


# The catalogue's types in a family of their own, beside the procedures.
SCHEMAS = tempfile.mkdtemp()


def setUpModule():
    with open(os.path.join(SCHEMAS, "family.gmcl"), "w") as family:
        family.write(TYPES)
    with open(os.path.join(SCHEMAS, "catalogue.gmcl"), "w") as procedures:
        procedures.write(CATALOGUE[len(TYPES):])


class Generated:
    # Every folder goes when the tests of the module have run.
    folders = []

    def __init__(self, writer_class, text=CATALOGUE):
        self.folder = tempfile.TemporaryDirectory()
        Generated.folders.append(self.folder)
        self.writer = writer_class(check(parse_text(text, path="catalogue.gmcl")), self.folder.name)
        self.writer.write()

    def read(self, relative):
        with open(os.path.join(self.folder.name, relative)) as source:
            return source.read()


def tearDownModule():
    for folder in Generated.folders:
        folder.cleanup()
    shutil.rmtree(SCHEMAS)


class ProcedureWriterTest(unittest.TestCase):
    def test_every_listed_output_is_written(self):
        generated = Generated(ProcedureWriter)
        for path in generated.writer.outputs():
            self.assertTrue(os.path.exists(path), path)

    def test_a_schema_without_procedures_writes_nothing(self):
        schema = check(parse_text(TYPES, path="family.gmcl"))
        for writer in (ProcedureWriter(schema, "out"), TestSupportWriter(schema, "out")):
            self.assertEqual(writer.outputs(), [])
            self.assertEqual(list(writer.files()), [])

    def test_ids_of_both_directions_sit_on_the_generator(self):
        text = Generated(ProcedureWriter).read("include/protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h")
        self.assertIn("static constexpr unsigned int INVALID_FUNCTION_ID = 0;", text)
        for name in ("C_GMCL_MOVE_REQ", "S_GMCL_WARP_FINISH_Response", "S_GMCL_WARP_FINISH", "C_GMCL_MOVE_REQ_Response"):
            self.assertIn(f"FUNCTION_ID_{name} = 0x{procedure_id_of(name):08x}u;", text)
        self.assertNotIn("generate_S_GMCL_WARP_FINISH(", text)

    def test_senders_take_scalars_strings_and_enums_by_value_and_the_rest_by_reference(self):
        text = Generated(ProcedureWriter).read("include/protocol/procedures/ClientGmClProtoSender.h")
        self.assertIn("static void C_GMCL_MOVE_REQ(::tavol::Connection* sendConnection, const Targets& sendTargets, "
                      "float velocity, const ::GmClProto::t_Uid& uid, ::GmClProto::e_Colour colour, "
                      "const ::GmClProto::t_Uids& path, ::tavol::string text, const ::GmClProto::t_Label& label);",
                      text)

    def test_the_receiver_takes_everything_by_value_in_order(self):
        text = Generated(ProcedureWriter).read("include/protocol/procedures/IClientGmClProtoReceiver.h")
        self.assertIn("virtual void S_GMCL_WARP_FINISH() = 0;\n    virtual void C_GMCL_MOVE_REQ_Response("
                      "::GmClProto::e_Colour colour, ::GmClProto::t_Uids path, ::tavol::string text) = 0;", text)
        self.assertNotIn("virtual ~", text)

    def test_answers_are_logged_under_the_procedure_they_answer(self):
        schema = check(parse_text(CATALOGUE, path="catalogue.gmcl"))
        names = {p.name: log_name_of(p) for p in schema.procedures}
        self.assertEqual(names["S_GMCL_WARP_FINISH_Response"], "S_GMCL_WARP_FINISH")
        self.assertEqual(names["C_GMCL_MOVE_REQ"], "C_GMCL_MOVE_REQ")
        self.assertEqual(names["C_GMCL_MOVE_REQ_Response"], "C_GMCL_MOVE_REQ_Response")
        self.assertIn('"S_GMCL_WARP_FINISH",', Generated(ProcedureWriter).read("src/procedures/sender_1.cpp"))

    def test_the_dispatcher_switches_over_the_received_ids_in_ascending_order(self):
        text = Generated(ProcedureWriter).read("src/procedures/parser.cpp")
        cases = [line.strip() for line in text.splitlines() if line.strip().startswith("case ")]
        received = sorted(["S_GMCL_WARP_FINISH", "C_GMCL_MOVE_REQ_Response"], key=procedure_id_of)
        self.assertEqual(cases, [f"case ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_{n}:" for n in received])
        self.assertIn("throw ::tavol::UnknownProcedureCallException();", text)

    def test_the_receiver_operations_are_listed_as_the_interface_declares_them(self):
        generated = Generated(ProcedureWriter)
        operations = generated.read("include/protocol/procedures/ReceiverOperations.def")
        interface = generated.read("include/protocol/procedures/IClientGmClProtoReceiver.h")
        listed = [line for line in operations.splitlines() if line.startswith("GMCLPROTO_RECEIVER_OPERATION(")]
        self.assertEqual(listed, [
            "GMCLPROTO_RECEIVER_OPERATION(S_GMCL_WARP_FINISH, ())",
            "GMCLPROTO_RECEIVER_OPERATION(C_GMCL_MOVE_REQ_Response, (::GmClProto::e_Colour colour, "
            "::GmClProto::t_Uids path, ::tavol::string text))",
        ])
        for line in listed:
            name, parameters = line[len("GMCLPROTO_RECEIVER_OPERATION("):-1].split(", ", 1)
            self.assertIn(f"virtual void {name}{parameters} = 0;", interface)
        self.assertNotIn("#include", operations)

    def test_the_contract_sees_the_enums_its_operations_take_by_value(self):
        text = Generated(ProcedureWriter).read("include/protocol/procedures/ClientGmClProtoContract.h")
        self.assertIn('#include "protocol/catalogue/e_Colour.h"', text)
        self.assertNotIn('#include "protocol/catalogue/t_Uids.h"', text)


class PortWriterTest(unittest.TestCase):
    def test_a_port_lists_its_operations_in_its_order_with_the_added_parameters_in_place(self):
        text = Generated(PortWriter).read("include/protocol/ports/MovePort.def")
        listed = [line for line in text.splitlines() if not line.startswith("//")]
        self.assertEqual(listed, [
            "GMCLPROTO_PORT_OPERATION(C_GMCL_MOVE_REQ_Response, (const ::GmClProto::e_Colour& colour, "
            "::std::uint64_t stamp, const ::GmClProto::t_Uids& path, const ::tavol::string& text))",
            "GMCLPROTO_PORT_OPERATION(S_GMCL_WARP_FINISH, ())",
        ])

    def test_scalars_go_by_value_and_every_other_type_by_constant_reference(self):
        text = (TYPES + procedure("recv", 1, "S_GMCL_ALL", "int a, uint b, float c, bool d, t_Uid e, t_Label f")
                + "port AllPort {\n    S_GMCL_ALL\n}\n")
        listed = Generated(PortWriter, text).read("include/protocol/ports/AllPort.def").splitlines()[-1]
        self.assertEqual(listed, "GMCLPROTO_PORT_OPERATION(S_GMCL_ALL, (int a, unsigned int b, float c, bool d, "
                                 "const ::GmClProto::t_Uid& e, const ::GmClProto::t_Label& f))")

    def test_a_schema_without_ports_writes_none(self):
        self.assertEqual(PortWriter(check(parse_text(CATALOGUE.replace(PORT, ""))), "out").outputs(), [])


class PortCheckTest(unittest.TestCase):
    def test_a_port_names_received_procedures_once_with_every_argument(self):
        answer = "C_GMCL_MOVE_REQ_Response"
        cases = [
            ("S_GMCL_NOWHERE", "no received procedure"),
            ("C_GMCL_MOVE_REQ", "no received procedure"),
            ("S_GMCL_WARP_FINISH\n    S_GMCL_WARP_FINISH", "lists S_GMCL_WARP_FINISH twice"),
            (f"{answer} (colour, path)", "leaves out the argument 'text'"),
            (f"{answer} (colour, path, text, colour)", "appears twice"),
            (f"{answer} (colour, path, text, speed)", "has no argument 'speed'"),
            (f"{answer} (colour, path, text, uint64 path)", "appears twice"),
            (f"{answer} (colour, path, uint64 text)", "has the name of an argument"),
            (f"{answer} (colour, path, text, t_Nothing extra)", "unknown type 't_Nothing'"),
            (f"{answer} (colour, path, text, int class)", "C\\+\\+ keyword"),
        ]
        for operations, pattern in cases:
            text = CATALOGUE.replace(PORT, f"port MovePort {{\n    {operations}\n}}\n")
            with self.subTest(operations=operations):
                with self.assertRaisesRegex(SchemaError, pattern):
                    check(parse_text(text, path="catalogue.gmcl"))

    def test_a_port_is_declared_once_and_closed(self):
        cases = [
            (CATALOGUE + PORT, "port MovePort is already declared"),
            (CATALOGUE + "port OpenPort {\n    S_GMCL_WARP_FINISH\n", "has no closing brace"),
            (CATALOGUE + "port OddPort {\n    S_GMCL_WARP_FINISH (\n", "no closing parenthesis"),
            (CATALOGUE + "port OddPort {\n    S_GMCL_WARP_FINISH (uint64 a b)\n}\n", "expected an argument"),
        ]
        for text, pattern in cases:
            with self.subTest(pattern=pattern):
                with self.assertRaisesRegex(SchemaError, pattern):
                    check(parse_text(text, path="catalogue.gmcl"))


class TestSupportWriterTest(unittest.TestCase):
    def test_outputs_stay_apart_from_the_library(self):
        generated = Generated(TestSupportWriter)
        for path in generated.writer.outputs():
            self.assertTrue(os.path.exists(path), path)
            self.assertTrue(os.path.relpath(path, generated.folder.name).startswith("testing/"), path)

    def test_the_recorder_keeps_every_call_with_its_arguments(self):
        generated = Generated(TestSupportWriter)
        self.assertIn("void S_GMCL_WARP_FINISH() override;", generated.read("testing/include/protocol/testing/"
                                                                             "RecordingReceiver.h"))
        source = generated.read("testing/src/recording_1.cpp")
        self.assertIn("::std::any(::std::tuple<::GmClProto::e_Colour, ::GmClProto::t_Uids, ::tavol::string>("
                      "::std::move(colour), ::std::move(path), ::std::move(text)))", source)

    def test_only_sent_procedures_have_a_generator(self):
        source = Generated(TestSupportWriter).read("testing/src/factories_1.cpp")
        self.assertIn("&generateFrom<&ClientGmClProtoProcedureBinaryGenerator::generate_C_GMCL_MOVE_REQ>", source)
        self.assertNotIn("generate_C_GMCL_MOVE_REQ_Response", source)


class RegistrationTest(unittest.TestCase):
    def test_no_two_emitters_write_one_file(self):
        schema = check(parse_text(CATALOGUE, path="catalogue.gmcl"))
        paths = [path for emitter in EMITTERS for path in emitter(schema, "out").outputs()]
        self.assertEqual(len(paths), len(set(paths)))

    def test_every_file_opens_with_the_banner_of_the_schema_file_it_is_made_from(self):
        schema = check(parse_files([os.path.join(SCHEMAS, name) for name in ("family.gmcl", "catalogue.gmcl")]))
        family = f"// Generated by protogen from {os.path.join(SCHEMAS, 'family.gmcl')}. Do not edit.\n"
        catalogue = f"// Generated by protogen from {os.path.join(SCHEMAS, 'catalogue.gmcl')}. Do not edit.\n"
        for emitter in EMITTERS:
            for path, text in emitter(schema, "out").files():
                with self.subTest(path=path):
                    from_family = path.startswith("include/protocol/family") or path.startswith("src/family_")
                    self.assertTrue(text.startswith(family if from_family else catalogue), text[:120])
                    self.assertEqual(text.count("Do not edit."), 1)


class ProcedureCheckTest(unittest.TestCase):
    def test_names_the_generated_code_uses_are_refused(self):
        cases = [
            ("send 1 C_A = 0x00000001 @id_literal (int workBuffer)", "parameter the generated operations use"),
            ("send 1 C_A = 0x00000001 @id_literal (int sendTargets)", "parameter the generated operations use"),
        ]
        for text, pattern in cases:
            with self.subTest(text=text):
                with self.assertRaisesRegex(SchemaError, pattern):
                    check(parse_text(text))

    def test_the_generated_folders_cannot_name_a_family(self):
        for family in ("json", "ports", "procedures", "testing"):
            with self.subTest(family=family):
                with self.assertRaisesRegex(SchemaError, "cannot name a schema file"):
                    check(parse_text("pair p : int high, low", path=f"{family}.gmcl"))


if __name__ == "__main__":
    unittest.main()
