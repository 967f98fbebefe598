"""What every emitter shares: the files it writes, relative to the output folder,
and writing them only where their text changed, so that a run that changes
nothing compiles nothing again."""

import os


class Emitter:
    """One group of generated files. `files()` yields (relative path, text);
    `relative_outputs()` names the same paths without building their text.
    Both follow `planned()`, the (relative path, text maker) of every file."""

    def __init__(self, schema, out_dir):
        self.schema = schema
        self.out_dir = out_dir

    def planned(self):
        raise NotImplementedError

    def relative_outputs(self):
        return [path for path, _ in self.planned()]

    def files(self):
        for path, make in self.planned():
            yield path, make()

    def outputs(self):
        return [os.path.join(self.out_dir, path) for path in self.relative_outputs()]

    def write(self):
        for relative, text in self.files():
            path = os.path.join(self.out_dir, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if os.path.exists(path):
                with open(path, encoding="utf-8") as existing:
                    if existing.read() == text:
                        continue
            with open(path, "w", encoding="utf-8") as target:
                target.write(text)


def chunks(items, size):
    """The items in consecutive groups of at most size, numbered from 1."""
    return [(index, items[start:start + size])
            for index, start in enumerate(range(0, len(items), size), start=1)]


def namespaced(namespace, includes, body, header=False, system_includes=()):
    """A generated file: its includes, then the body inside the namespace; a
    header starts with its include guard."""
    lines = (["#pragma once", ""] if header else []) + list(includes)
    if system_includes:
        lines += [""] + list(system_includes)
    lines += ["", f"namespace {namespace} {{", ""] + body + ["", f"}}  // namespace {namespace}"]
    return "\n".join(lines) + "\n"
