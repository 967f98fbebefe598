import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

from protogen.checker import check, min_wire_size, procedure_id_of  # noqa: E402
from protogen.cpp import CppWriter  # noqa: E402
from protogen.parser import SchemaError, parse_text  # noqa: E402

EVERY_KIND = """
pair t_Uid : int high, low   # upper half first
record t_Thing @getActualSize {
    t_Uid uid
    string name
    e_Colour colour
    t_Things children_ids
}
enum e_Colour {
    RED GREEN
    BLUE
}
list t_Things : uint max 4
string t_Label max 8
send 1 C_GMCL_THING_REQ = 0x%08x (t_Uid uid,
                                  string text)
recv 1 S_GMCL_THING = 0x12345678 @id_literal ()
"""


def every_kind():
    return EVERY_KIND % procedure_id_of("C_GMCL_THING_REQ")


class ParserTest(unittest.TestCase):
    def test_every_kind_is_read_in_order(self):
        schema = check(parse_text(every_kind()))
        kinds = [(t.kind, t.name) for t in schema.types]
        self.assertEqual(kinds, [("pair", "t_Uid"), ("record", "t_Thing"), ("enum", "e_Colour"),
                                 ("list", "t_Things"), ("string", "t_Label")])
        thing = schema.find("t_Thing")
        self.assertEqual([f.name for f in thing.fields], ["uid", "name", "colour", "children_ids"])
        self.assertEqual(thing.attributes, ["@getActualSize"])
        self.assertTrue(thing.binary)
        self.assertEqual(schema.find("e_Colour").names, ["RED", "GREEN", "BLUE"])
        self.assertEqual(schema.find("t_Things").max_count, 4)
        self.assertEqual(schema.find("t_Label").max_length, 8)
        send, recv = schema.procedures
        self.assertEqual([a.name for a in send.arguments], ["uid", "text"])
        self.assertTrue(recv.id_literal)
        self.assertEqual(recv.arguments, [])

    def test_minimum_wire_sizes(self):
        types = check(parse_text(every_kind())).type_map()
        self.assertEqual(min_wire_size(types, "t_Uid"), 8)
        self.assertEqual(min_wire_size(types, "t_Thing"), 8 + 4 + 4 + 4)

    def test_procedure_ids_follow_the_crc_of_their_name(self):
        self.assertEqual(procedure_id_of("C_GMCL_GACHA_LIST_REQ"), 0xE0242846)

    def test_unknown_declaration_names_its_line(self):
        with self.assertRaisesRegex(SchemaError, r"inline.gmcl:2: unknown declaration"):
            parse_text("\nstruct x {")

    def test_unclosed_record(self):
        with self.assertRaisesRegex(SchemaError, "no closing brace"):
            parse_text("record r {\n int a\n")


class CheckerTest(unittest.TestCase):
    def assertRejected(self, text, pattern):
        with self.assertRaisesRegex(SchemaError, pattern):
            check(parse_text(text))

    def test_faults_are_refused(self):
        cases = [
            ("record r {\n t_Missing a\n}", "unknown type 't_Missing'"),
            ("record a {\n b x\n}\nrecord b {\n a y\n}", "contain themselves: a -> b -> a"),
            ("list l : l max 3", "contain themselves"),
            ("pair p : int high, low\npair p : int high, low", "already declared"),
            ("record r {\n int a\n int a\n}", "appears twice"),
            ("record r {\n int class\n}", r"C\+\+ keyword"),
            ("record r {\n int EOF\n}", "platform macro"),
            ("record r {\n int toString\n}", "generated class uses"),
            ("record r {\n int r\n}", "name of its type"),
            ("record string {\n int a\n}", "reserved"),
            ("record TypeList {\n int a\n}", "reserved"),
            ("enum e { }", "no values"),
            ("enum e { A b }", "upper-case"),
            ("enum e { A A }", "appears twice"),
            ("list l : float max 3", "list element is int, uint, uchar"),
            ("record empty {\n}\nlist l : empty max 3", "take no bytes"),
            ("pair p : float high, low", "int or uint"),
            ("@nobinary\nrecord hidden {\n int a\n}\n", None),
            ("send 1 C_A = 0x00000001 ()", "does not match its name"),
            ("send 1 C_A = 0x00000000 ()", "has the id 0"),
            ("send 2 C_A = 0x00000001 @id_literal ()", "1 is missing"),
            ("send 1 C_A = 0x00000001 @id_literal ()\nsend 1 C_B = 0x00000002 @id_literal ()", "position 1 is taken"),
            ("send 1 C_A = 0x00000001 @id_literal ()\nrecv 1 S_B = 0x00000001 @id_literal ()", "also the id of C_A"),
            ("send 1 C_A = 0x00000001 @id_literal (int a, int a)", "appears twice"),
            ("send 1 C_A = 0x00000001 @id_literal (t_None a)", "unknown type"),
            ("record r {\n int a\n}\n@nobinary", "before the first declaration"),
        ]
        for text, pattern in cases:
            with self.subTest(text=text):
                if pattern is None:
                    check(parse_text(text))
                else:
                    self.assertRejected(text, pattern)

    def test_binary_types_cannot_hold_types_without_binary_form(self):
        from protogen.parser import parse_files
        with tempfile.TemporaryDirectory() as folder:
            hidden = os.path.join(folder, "hidden.gmcl")
            shown = os.path.join(folder, "shown.gmcl")
            with open(hidden, "w") as out:
                out.write("@nobinary\nrecord h {\n int a\n}\n")
            with open(shown, "w") as out:
                out.write("record s {\n h inner\n}\n")
            with self.assertRaisesRegex(SchemaError, "has a binary form but h has none"):
                check(parse_files([hidden, shown]))


class WriterTest(unittest.TestCase):
    def test_outputs_are_listed_and_written(self):
        schema = check(parse_text(every_kind(), path="family.gmcl"))
        with tempfile.TemporaryDirectory() as folder:
            writer = CppWriter(schema, folder)
            writer.write()
            for path in writer.outputs():
                self.assertTrue(os.path.exists(path), path)
            with open(os.path.join(folder, "include/protocol/family/t_Thing.h")) as header:
                text = header.read()
            self.assertIn('#include "protocol/family/t_Uid.h"', text)
            self.assertIn("unsigned int getActualSize() const;", text)
            self.assertIn("tavol::Buffer::push<::GmClProto::t_Thing>", text)

    def test_type_list_names_every_type_of_the_family_in_order(self):
        schema = check(parse_text(every_kind(), path="family.gmcl"))
        with tempfile.TemporaryDirectory() as folder:
            CppWriter(schema, folder).write()
            with open(os.path.join(folder, "include/protocol/family/TypeList.h")) as header:
                text = header.read()
            self.assertIn('#include "protocol/family.h"', text)
            self.assertIn("namespace GmClProto::type_lists {", text)
            self.assertIn("using family = ::std::tuple<\n    ::GmClProto::t_Uid,\n    ::GmClProto::t_Thing,\n"
                          "    ::GmClProto::e_Colour,\n    ::GmClProto::t_Things,\n    ::GmClProto::t_Label>;", text)

    def test_types_without_binary_form_have_no_buffer_instances(self):
        schema = check(parse_text("@nobinary\nrecord r {\n int a\n}\n", path="family.gmcl"))
        with tempfile.TemporaryDirectory() as folder:
            CppWriter(schema, folder).write()
            with open(os.path.join(folder, "include/protocol/family/r.h")) as header:
                self.assertNotIn("tavol::Buffer", header.read())

    def test_unchanged_files_keep_their_time(self):
        schema = check(parse_text(every_kind(), path="family.gmcl"))
        with tempfile.TemporaryDirectory() as folder:
            writer = CppWriter(schema, folder)
            writer.write()
            path = writer.outputs()[0]
            os.utime(path, (1, 1))
            writer.write()
            self.assertEqual(os.stat(path).st_mtime, 1)


if __name__ == "__main__":
    unittest.main()
