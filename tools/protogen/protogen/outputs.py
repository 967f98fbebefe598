"""The emitters of a run, in writing order. An emitter is a class made with
(schema, out_dir) that derives from Emitter and plans its files (see emitter.py);
a new group of generated files is one more entry here."""

from .cpp import CppWriter
from .json_codec import JsonCodecWriter, JsonTestSupportWriter
from .ports import PortWriter
from .procedures import ProcedureWriter
from .testsupport import TestSupportWriter

EMITTERS = [
    CppWriter,
    ProcedureWriter,
    PortWriter,
    JsonCodecWriter,
    TestSupportWriter,
    JsonTestSupportWriter,
]
