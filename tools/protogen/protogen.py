#!/usr/bin/env python3
"""Generates the C++ of the game protocol from its .gmcl schema files."""

import argparse
import sys

from protogen.checker import check
from protogen.outputs import EMITTERS
from protogen.parser import SchemaError, parse_files


def main(argv):
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("schemas", nargs="+", help=".gmcl files, one per family")
    arguments.add_argument("--out", required=True, help="folder that receives include/ and src/")
    arguments.add_argument("--namespace", default="GmClProto")
    arguments.add_argument("--list-outputs", action="store_true",
                           help="print the files that generation writes, separated by ';', and stop")
    arguments.add_argument("--check", action="store_true", help="check the schema and write nothing")
    options = arguments.parse_args(argv)
    try:
        schema = check(parse_files(options.schemas, options.namespace))
    except SchemaError as error:
        print(f"protogen: {error}", file=sys.stderr)
        return 1
    writers = [emitter(schema, options.out) for emitter in EMITTERS]
    if options.list_outputs:
        print(";".join(path for writer in writers for path in writer.outputs()), end="")
    elif not options.check:
        for writer in writers:
            writer.write()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
