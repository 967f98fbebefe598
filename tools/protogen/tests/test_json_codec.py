import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from protogen.checker import check, procedure_id_of  # noqa: E402
from protogen.json_codec import GENERATORS_PER_SOURCE, JsonCodecWriter, JsonTestSupportWriter  # noqa: E402
from protogen.parser import parse_text  # noqa: E402

TYPES = """
pair t_Uid : int high, low
enum e_Colour { RED GREEN }
list t_Uids : t_Uid max 4
"""


def sent(position, name, arguments=""):
    return f"send {position} {name} = 0x{procedure_id_of(name):08x} ({arguments})\n"


def received(position, name, arguments=""):
    return f"recv {position} {name} = 0x{procedure_id_of(name):08x} ({arguments})\n"


def catalogue():
    return (TYPES
            + sent(1, "C_GMCL_MOVE_REQ", "float velocity, t_Uid uid, e_Colour colour, t_Uids path, string text")
            + sent(2, "C_GMCL_LOGOUT_REQ")
            + received(1, "S_GMCL_WEATHER_COUNT", "uint count")
            + received(2, "S_GMCL_WEATHER", "uint area_id, uint weather_id")
            + received(3, "S_GMCL_A_FIRST")
            + received(4, "S_GMCL_ZZ", "e_Colour colour, bool flag"))


def generate(text, emitter=JsonCodecWriter):
    schema = check(parse_text(text, path="catalogue.gmcl"))
    folder = tempfile.TemporaryDirectory()
    writer = emitter(schema, folder.name)
    writer.write()
    return folder, writer


def read(folder, relative):
    with open(os.path.join(folder.name, relative)) as generated:
        return generated.read()


class JsonCodecWriterTest(unittest.TestCase):
    def test_every_listed_output_is_written(self):
        folder, writer = generate(catalogue())
        with folder:
            for path in writer.outputs():
                self.assertTrue(os.path.exists(path), path)

    def test_a_schema_without_procedures_gets_no_codec(self):
        folder, writer = generate(TYPES)
        with folder:
            self.assertEqual(writer.outputs(), [])
            self.assertEqual(os.listdir(folder.name), [])

    def test_generators_take_plain_values_by_value_and_protocol_types_by_reference(self):
        folder, _ = generate(catalogue())
        with folder:
            header = read(folder, "include/protocol/json/ClientGmClProtoProcedureJSONGenerator.h")
        self.assertIn("static ::tavol::Buffer& generate_C_GMCL_MOVE_REQ(::tavol::Buffer& workBuffer, "
                      "float velocity, const ::GmClProto::t_Uid& uid, const ::GmClProto::e_Colour& colour, "
                      "const ::GmClProto::t_Uids& path, ::tavol::string text);", header)
        self.assertIn("static ::tavol::Buffer& generate_C_GMCL_LOGOUT_REQ(::tavol::Buffer& workBuffer);", header)

    def test_generator_bodies_name_each_argument_by_its_key_in_parameter_order(self):
        folder, _ = generate(catalogue())
        with folder:
            source = read(folder, "src/json/generator_1.cpp")
        self.assertIn('generateJsonProcedure(workBuffer, "C_GMCL_MOVE_REQ", '
                      '::GmClProto::runtime::jsonArgument("velocity", velocity), '
                      '::GmClProto::runtime::jsonArgument("uid", uid), '
                      '::GmClProto::runtime::jsonArgument("colour", colour), '
                      '::GmClProto::runtime::jsonArgument("path", path), '
                      '::GmClProto::runtime::jsonArgument("text", text));', source)
        self.assertIn('generateJsonProcedure(workBuffer, "C_GMCL_LOGOUT_REQ");', source)
        self.assertIn('#include "protocol/catalogue/t_Uid.h"', source)

    def test_dispatchers_read_the_keys_in_parameter_order(self):
        folder, _ = generate(catalogue())
        with folder:
            source = read(folder, "src/json/dispatch_1.cpp")
        self.assertIn("dispatchJsonProcedure(receiver, &IClientGmClProtoReceiver::S_GMCL_WEATHER, arguments, "
                      '{"area_id", "weather_id"});', source)
        self.assertIn("dispatchJsonProcedure(receiver, &IClientGmClProtoReceiver::S_GMCL_A_FIRST, arguments, {});",
                      source)

    def test_the_name_table_is_sorted_by_bytes(self):
        folder, _ = generate(catalogue())
        with folder:
            source = read(folder, "src/json/parser.cpp")
        names = [line.split('"')[1] for line in source.splitlines() if line.startswith('    {"')]
        self.assertEqual(names, ["S_GMCL_A_FIRST", "S_GMCL_WEATHER", "S_GMCL_WEATHER_COUNT", "S_GMCL_ZZ"])
        self.assertIn("JsonProcedureEntry<IClientGmClProtoReceiver>, 4> kProcedures", source)

    def test_generators_are_split_over_sources(self):
        count = GENERATORS_PER_SOURCE + 1
        text = TYPES + "".join(sent(i, f"C_GMCL_P{i}_REQ") for i in range(1, count + 1))
        folder, writer = generate(text)
        with folder:
            generators = [p for p in writer.relative_outputs() if "/generator_" in p]
            self.assertEqual(generators, ["src/json/generator_1.cpp", "src/json/generator_2.cpp"])
            self.assertIn(f"generate_C_GMCL_P{count}_REQ", read(folder, "src/json/generator_2.cpp"))


class JsonTestSupportWriterTest(unittest.TestCase):
    def test_every_listed_output_is_written_under_testing(self):
        folder, writer = generate(catalogue(), JsonTestSupportWriter)
        with folder:
            self.assertTrue(writer.relative_outputs())
            for relative, path in zip(writer.relative_outputs(), writer.outputs()):
                self.assertTrue(relative.startswith("testing/"), relative)
                self.assertTrue(os.path.exists(path), path)

    def test_forms_carry_the_keys_and_only_sent_procedures_a_generator(self):
        folder, _ = generate(catalogue(), JsonTestSupportWriter)
        with folder:
            source = read(folder, "testing/src/json_forms_1.cpp")
            tables = read(folder, "testing/src/json_form_tables.cpp")
        self.assertIn('jsonFormFor<::std::tuple<unsigned int, unsigned int>>("S_GMCL_WEATHER", '
                      '{"area_id", "weather_id"}, nullptr);', source)
        self.assertIn('jsonFormFor<::std::tuple<>>("C_GMCL_LOGOUT_REQ", {}, '
                      '&generateFrom<&ClientGmClProtoProcedureJSONGenerator::generate_C_GMCL_LOGOUT_REQ>);', source)
        received = tables.index("receivedJsonProcedureForms()\n{")
        self.assertLess(tables.index("jsonFormOf_S_GMCL_WEATHER_COUNT()", received),
                        tables.index("jsonFormOf_S_GMCL_WEATHER()", received))

    def test_a_schema_without_procedures_gets_no_forms(self):
        folder, writer = generate(TYPES, JsonTestSupportWriter)
        with folder:
            self.assertEqual(writer.outputs(), [])


if __name__ == "__main__":
    unittest.main()
