import contextlib
import io
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import areas  # noqa: E402


class AreasCheckTest(unittest.TestCase):
    """A small tree of three areas, low below middle below high, with its README's rows."""

    def setUp(self):
        self.saved = areas.ROOT, areas.SRC
        self.addCleanup(self.restore)
        self.plant()

    def restore(self):
        areas.ROOT, areas.SRC = self.saved

    def plant(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        areas.ROOT, areas.SRC = self.root, os.path.join(self.root, "game", "src")
        self.write("game/CMakeLists.txt", """\
            foreach(area low middle high)
                add_subdirectory(src/${area})
            endforeach()
            """)
        self.area("low", "# The NPC floor.", "game_base")
        self.area("middle", "# The middle: over the floor.", "game_low")
        self.area("high", "# The top.", "game_middle")
        self.write("game/src/high/High.cpp", '#include "low/Low.h"\n')
        self.write("game/src/low/Low.h", "#pragma once\n")
        self.write("README.md", "| folder | what it is |\n" + "".join(row + "\n" for row in areas.table()))

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(textwrap.dedent(text))

    def area(self, name, comment, uses):
        self.write("game/src/%s/CMakeLists.txt" % name, "%s\ngame_area(%s PUBLIC %s)\n" % (comment, name, uses))

    def findings(self):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            status = areas.check(os.path.join(self.root, "README.md"))
        self.assertEqual(status, 1 if printed.getvalue() else 0)
        return printed.getvalue()

    def test_rows_keep_a_leading_abbreviation_and_the_tree_agrees(self):
        self.assertEqual(areas.table()[0], "| `game/src/low/` | `game_low`: the NPC floor |")
        self.assertEqual(self.findings(), "")

    def test_finds_what_the_folders_and_includes_do_not_agree_on(self):
        cases = {
            "game/src/low/Low.cpp includes high/, which game_low does not build on":
                lambda: self.write("game/src/low/Low.cpp", '#include "high/High.h"\n'),
            "game/src/stray/CMakeLists.txt makes no game_area(stray ...)":
                lambda: self.write("game/src/stray/Stray.cpp", ""),
            "game/src/high/CMakeLists.txt says nothing over its game_area call":
                lambda: self.area("high", "", "game_middle"),
            "the layout rows of game/src differ": lambda: self.area("high", "# The roof.", "game_middle"),
        }
        for finding, spoil in cases.items():
            with self.subTest(finding):
                self.plant()
                spoil()
                self.assertIn(finding, self.findings())


if __name__ == "__main__":
    unittest.main()
