import os
import pathlib
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import port_catalogue  # noqa: E402


class PortCatalogueTest(unittest.TestCase):
    """A small game folder whose ports reach the registry through different headers."""

    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.write("base/port/FeaturePorts.h", """\
            #pragma once
            // A port declares `static constexpr const char* kName = "<Feature>Port";`.
            namespace jqv { class FeaturePorts {}; }
            """)
        self.write("network/port/ChatPort.h", """\
            #pragma once
            #include "network/port/FeaturePorts.h"
            namespace jqv {
            class ChatPort {
            public:
                static constexpr const char* kName = "ChatPort";
            };
            }
            """)
        self.write("scene/port/BattleScenePort.h", """\
            #pragma once
            #include "base/port/FeaturePorts.h"
            namespace jqv::scene {
            struct Outer {
                class BattleScenePort {
                    static constexpr const char* kName = "BattleScenePort";
                };
            };
            }
            """)
        self.write("item/port/ItemNoticePort.h", """\
            #pragma once
            #include "item/port/ItemNoticeArguments.h"
            namespace jqv {
            class ItemNoticePort {
                static constexpr const char* kName = "ItemNoticePort";
            };
            }
            """)
        self.write("item/Item.cpp", 'namespace { constexpr const char* kName = "Item"; }\n')

    def write(self, path, text):
        full = self.root / path
        full.parent.mkdir(parents=True, exist_ok=True)
        full.write_text(textwrap.dedent(text), encoding="utf-8")

    def run_catalogue(self):
        out = self.root.parent / (self.root.name + ".h")
        self.addCleanup(lambda: out.unlink(missing_ok=True))
        port_catalogue.main(["--root", str(self.root), "--out", str(out)])
        return out.read_text(encoding="utf-8")

    def test_every_class_declaring_the_name_is_a_port_whatever_its_header_includes(self):
        text = self.run_catalogue()
        visits = [line.strip() for line in text.splitlines() if line.strip().startswith("visit(")]
        self.assertEqual(visits, [
            'visit(PortTag<jqv::ChatPort>(), "jqv::ChatPort");',
            'visit(PortTag<jqv::ItemNoticePort>(), "jqv::ItemNoticePort");',
            'visit(PortTag<jqv::scene::Outer::BattleScenePort>(), "jqv::scene::Outer::BattleScenePort");',
        ])
        self.assertIn('#include "item/port/ItemNoticePort.h"\n', text)

    def test_a_class_declaring_the_name_the_catalogue_cannot_take_fails_it(self):
        cases = {
            "another form": ("gui/Spawner.h",
                             'namespace jqv { class Spawner { static const char kName[] = "x"; }; }\n'),
            "no namespace": ("gui/Spawner.h", 'class Spawner { static constexpr const char* kName = "x"; };\n'),
            "a source file": ("gui/Spawner.cpp", 'namespace { struct Spawner { static constexpr int kName = 1; }; }\n'),
        }
        for case, (path, text) in cases.items():
            with self.subTest(case):
                self.write(path, text)
                with self.assertRaises(SystemExit) as failure:
                    self.run_catalogue()
                self.assertIn(path, str(failure.exception))
                (self.root / path).unlink()


if __name__ == "__main__":
    unittest.main()
