import glob
import os
import sys
import unittest
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SCHEMA_DIR = os.path.join(ROOT, "protocol", "schema")
CATALOGUE = os.path.join(SCHEMA_DIR, "catalogue.gmcl")
sys.path.insert(0, os.path.join(ROOT, "tools", "protogen"))

from protogen.checker import check  # noqa: E402
from protogen.parser import parse_files  # noqa: E402

LITERAL_IDS = {
    "C_GMCL_VARDEL_GAUGE_REQ": 0xF678A34A,
    "S_GMCL_UPDATE_VARDEL_GAUGE": 0x7D5D04AC,
    "C_GMCL_COLLABO_BRYX_REWARD_REQ": 0x97C7D4D9,
    "C_GMCL_COLLABO_BRYX_REWARD_REQ_Response": 0xDAE724B7,
}

PUBLISHER_IDENTITY = [("string", "strOpenID"), ("e_VarnisaClientType", "eClientType"),
                      ("string", "strAccessToken")]


def arguments_of(procedure):
    return [(argument.type_name, argument.name) for argument in procedure.arguments]


class CatalogueTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.procedures = parse_files([CATALOGUE]).procedures
        cls.sent = [p for p in cls.procedures if p.direction == "send"]
        cls.received = [p for p in cls.procedures if p.direction == "recv"]
        cls.by_name = {p.name: p for p in cls.procedures}

    def test_the_whole_schema_passes_the_generator_checks(self):
        check(parse_files(sorted(glob.glob(os.path.join(SCHEMA_DIR, "*.gmcl")))))

    def test_each_direction_is_counted_from_one_in_declaration_order(self):
        for procedures, count in ((self.sent, 193), (self.received, 357)):
            self.assertEqual([p.position for p in procedures], list(range(1, count + 1)))

    def test_ids_are_distinct_and_not_zero(self):
        ids = [p.procedure_id for p in self.procedures]
        self.assertEqual(len(set(ids)), 550)
        self.assertNotIn(0, ids)

    def test_exactly_four_ids_are_literal_and_none_follows_its_name(self):
        literal = {p.name: p.procedure_id for p in self.procedures if p.id_literal}
        self.assertEqual(literal, LITERAL_IDS)
        for name, procedure_id in literal.items():
            with self.subTest(name):
                self.assertNotEqual(zlib.crc32(("FUNCTION_ID_" + name).encode("ascii")), procedure_id)

    def test_requests_come_before_the_answers_the_client_sends(self):
        requests = [p.name for p in self.sent[:184]]
        self.assertTrue(all(n.startswith("C_GMCL_") and not n.endswith("_Response") for n in requests))
        pushes = {p.name for p in self.received[:201]}
        answered = [p.name[:-len("_Response")] for p in self.sent[184:]]
        self.assertEqual(len(answered), 9)
        self.assertTrue(set(answered) <= pushes)

    def test_received_answers_follow_the_order_of_their_requests(self):
        self.assertTrue(all(p.name.startswith("S_") for p in self.received[:201]))
        requests = [p.name for p in self.sent[:184]]
        answered = [p.name[:-len("_Response")] for p in self.received[201:]]
        self.assertEqual(len(answered), 156)
        self.assertEqual(answered, [n for n in requests if n in set(answered)])

    def test_publisher_variants_carry_the_twin_arguments_and_the_identity(self):
        variants = [p for p in self.sent if "_TW_" in p.name]
        self.assertEqual(len(variants), 10)
        for variant in variants:
            with self.subTest(variant.name):
                twin = arguments_of(self.by_name[variant.name.replace("_TW_", "_")])
                identity = ([("string", "strAccessToken")] if variant.name == "C_GMCL_TW_ACCOUNT_LOGIN_REQ"
                            else PUBLISHER_IDENTITY)
                self.assertEqual(arguments_of(variant), twin + identity)

    def test_fifty_requests_lead_with_a_request_number(self):
        leading = sorted((p.arguments[0].type_name, p.arguments[0].name) for p in self.sent[:184]
                         if p.arguments and p.arguments[0].name in ("request_id", "requestId", "iRequestID"))
        self.assertEqual(len(leading), 50)
        self.assertEqual(leading.count(("uint", "request_id")), 46)
        self.assertEqual(leading.count(("int", "request_id")), 2)
        self.assertEqual(set(leading) - {("uint", "request_id"), ("int", "request_id")},
                         {("uint", "requestId"), ("int", "iRequestID")})

    def test_procedures_without_arguments(self):
        self.assertEqual({p.name for p in self.received if not p.arguments},
                         {"S_GMCL_WARP_FINISH", "S_GMCL_FEED_BEGIN"})
        self.assertEqual(sum(1 for p in self.sent if not p.arguments), 14)

    def test_lowest_and_highest_received_ids(self):
        ids = {p.procedure_id: p.name for p in self.received}
        self.assertEqual(ids[min(ids)], "C_GMCL_ACCOUNT_LOGIN_REQ_Response")
        self.assertEqual(ids[max(ids)], "S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE")

    def test_quoted_procedures(self):
        cases = [
            ("send", 2, "C_GMCL_TW_ACCOUNT_LOGIN_REQ", 0x98EDD89C,
             [("string", "accountToken"), ("string", "sessionToken"), ("int", "platformType"),
              ("uint", "clientVersionCode"), ("string", "strAccessToken")]),
            ("send", None, "C_GMCL_CHANGE_OBJECT_STATE_REQ", 0x1EC76CA1,
             [("t_CUID", "cuid"), ("uint", "flagNumber"), ("bool", "flagState")]),
            ("send", None, "C_GMCL_CHANGE_EVENT_FLAG", 0x0D6F1782, [("uint", "flagnumber"), ("bool", "state")]),
            ("send", None, "C_GMCL_EMOTION_REQUEST", 0x47E3CD80, [("uint", "emotionIndex")]),
            ("send", None, "C_GMCL_GACHA_LIST_REQ", 0xE0242846, []),
            ("send", None, "C_GMCL_QUEST_START_VOYAGE", 0xC444AC5C, [("int", "quest_category_id")]),
            ("send", None, "C_GMCL_BATTLE_USE_SKILL_REQ", 0xD6D29A83,
             [("t_BattleRequestHeader", "tBattleRequestHeader"), ("t_BoutCharUID", "executorCUID"),
              ("t_ItemUID", "tItemUID"), ("t_BattleSkillInfo", "tBattleSkillInfo"),
              ("t_arrBoutCharUID", "targetCharList"), ("int", "iRequestIndex")]),
            ("send", None, "C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES", 0x637F3B0A,
             [("uint", "request_id"), ("bool", "active"), ("uint", "id"), ("sixth_sense_bank", "bank")]),
            ("send", None, "C_GMCL_ITEM_TRUSH_REQ", 0xCB90E10B,
             [("int", "iFromBox"), ("t_arrItemTrushParam", "arrParams")]),
            ("send", None, "S_COMMUNICATION_PING_REQ_Response", 0x0E837802,
             [("int", "serverTimeHigh"), ("int", "serverTimeLow"), ("int", "clientTimeHigh"),
              ("int", "clientTimeLow")]),
            ("send", None, "S_GMCL_WARP_FINISH_Response", 0x217E2502, [("int", "result")]),
            ("recv", 1, "S_GMCL_SET_EXTENSION_ATTRIBUTE", 0x22CE8264, [("extention_attributes", "input_value")]),
            ("recv", 2, "S_GMCL_SYNC_TIMER", 0xD5A4D306,
             [("int", "unixtime"), ("int", "ms"), ("int", "iRcVersion"), ("int", "iProtoVersion"),
              ("int", "tiRcUpdateTime")]),
            ("recv", 3, "S_GMCL_CHAR_LIST", 0xC2B72018, [("t_AccountUID", "accuid"), ("CharacterList", "list")]),
            ("recv", 6, "S_GMCL_RECOVERY_IN_BATTLE", 0xDA084B2E,
             [("int", "iFieldID"), ("int", "iAreaID"), ("int", "iGridX"), ("int", "iGridY")]),
            ("recv", 8, "S_COMMUNICATION_PING_REQ", 0x0A78D721, [("int", "serverTimeHigh"), ("int", "serverTimeLow")]),
            ("recv", 41, "S_GMCL_WARP", 0xBB281483, None),
            ("recv", 43, "S_GMCL_WARP_FINISH", 0x3379D6A1, []),
            ("recv", 48, "S_GMCL_ITEM_INFO", 0xF503D3F0,
             [("t_CUID", "cuid"), ("int", "iBoxType"), ("t_arrItemInfoOne", "arrItemInfo")]),
            ("recv", 116, "S_GMCL_FEED_BEGIN", 0xD64F4118, []),
            ("recv", 162, "S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE", 0xFFC45D50, None),
            ("recv", 202, "C_GMCL_ACCOUNT_LOGIN_REQ_Response", 0x01888052, None),
            ("recv", 204, "C_GMCL_CHAR_LOGIN_REQ_Response", 0x19AAC5FC, None),
            ("recv", None, "C_GMCL_FRIEND_ADD_REQ_Response", 0x211962EA, [("int", "result")]),
            ("recv", 357, "C_GMCL_WEATHER_DETAIL_Response", 0xA8FACCF5, None),
        ]
        for direction, position, name, procedure_id, arguments in cases:
            with self.subTest(name):
                procedure = self.by_name[name]
                self.assertEqual(procedure.direction, direction)
                self.assertEqual(procedure.procedure_id, procedure_id)
                if position is not None:
                    self.assertEqual(procedure.position, position)
                if arguments is not None:
                    self.assertEqual(arguments_of(procedure), arguments)


if __name__ == "__main__":
    unittest.main()
