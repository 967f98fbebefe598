"""The game's areas as their folders describe them: README's layout rows and the checks that keep the
folders, the build and the includes in agreement.

Every folder of game/src is one area: its CMakeLists.txt calls game_area(<folder> PUBLIC ...) under a
comment saying what the area is, and game/CMakeLists.txt adds it. An include may only reach an area that
the includer's area builds on, directly or through others, so that a header-only reach shows here before
it is a link error.

    areas.py table            prints README's rows of the areas, in the order game/CMakeLists.txt adds them
    areas.py check README.md  checks the folders, the includes and README's rows; exits 1 on a finding
"""

import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SRC = os.path.join(ROOT, "game", "src")
ROW = re.compile(r"^\| `game/src/[a-z_]+/` \|")


def added_areas():
    text = open(os.path.join(ROOT, "game", "CMakeLists.txt")).read()
    listing = re.search(r"foreach\(area ([^)]*)\)\s*\n\s*add_subdirectory\(src/\$\{area\}\)", text)
    return listing.group(1).split() if listing else []


def describe(area):
    """The comment over the area's game_area call and the areas it builds on, or None without the call."""
    path = os.path.join(SRC, area, "CMakeLists.txt")
    if not os.path.isfile(path):
        return None
    lines = open(path).read().split("\n")
    for index, line in enumerate(lines):
        call = re.match(r"game_area\((\w+)", line)
        if not call:
            continue
        comment = []
        for above in reversed(lines[:index]):
            if not above.startswith("#"):
                break
            comment.insert(0, above.lstrip("#").strip())
        body = " ".join(lines[index:])
        body = body[: body.index(")") + 1]
        public = re.search(r"PUBLIC\s+(.*?)(?:\s+PRIVATE\b|\))", body)
        uses = [t[len("game_"):] for t in (public.group(1).split() if public else []) if t.startswith("game_")]
        return call.group(1), " ".join(comment), uses
    return None


def row(area, sentence):
    sentence = sentence.rstrip(".")
    if len(sentence) > 1 and sentence[1].islower():
        sentence = sentence[0].lower() + sentence[1:]
    return "| `game/src/%s/` | `game_%s`: %s |" % (area, area, sentence)


def table():
    return [row(area, described[1]) for area in added_areas() if (described := describe(area))]


def include_findings(descriptions):
    closure = {}

    def below(area, seen=()):
        if area not in closure:
            reached = set()
            for used in descriptions.get(area, (None, None, []))[2]:
                if used not in seen:
                    reached |= {used} | below(used, seen + (area,))
            closure[area] = reached
        return closure[area]

    include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.M)
    for area in sorted(descriptions):
        for folder, _, files in os.walk(os.path.join(SRC, area)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                for reached in include.findall(open(path, errors="replace").read()):
                    if reached != area and reached in descriptions and reached not in below(area):
                        yield "%s includes %s/, which game_%s does not build on" % (
                            os.path.relpath(path, ROOT), reached, area)


def check(readme):
    findings = []
    folders = sorted(d for d in os.listdir(SRC) if os.path.isdir(os.path.join(SRC, d)))
    added = added_areas()
    descriptions = {}
    for folder in folders:
        described = describe(folder)
        if described is None or described[0] != folder:
            findings.append("game/src/%s/CMakeLists.txt makes no game_area(%s ...)" % (folder, folder))
            continue
        if not described[1]:
            findings.append("game/src/%s/CMakeLists.txt says nothing over its game_area call" % folder)
        if folder not in added:
            findings.append("game/CMakeLists.txt does not add src/%s" % folder)
        descriptions[folder] = described
    findings += ["game/CMakeLists.txt adds src/%s, which is no folder" % a for a in added if a not in folders]
    findings += list(include_findings(descriptions))
    rows = [line for line in open(readme).read().split("\n") if ROW.match(line)]
    if rows != table():
        findings.append("%s: the layout rows of game/src differ from the areas' own words "
                        "(tools/areas/areas.py table prints them)" % readme)
    for finding in findings:
        print("areas: " + finding)
    return 1 if findings else 0


def main(arguments):
    if arguments == ["table"]:
        print("\n".join(table()))
        return 0
    if len(arguments) == 2 and arguments[0] == "check":
        return check(arguments[1])
    print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
