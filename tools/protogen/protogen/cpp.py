"""Writes the C++ of a checked schema: one header per type, one header and one
source per schema file. The forms themselves are generic code in
protocol/runtime; what is written here are the declarations, the field, name
and bound tables and the one-line bodies that instantiate the runtime."""

from .checker import TYPE_LIST, dependencies_of
from .emitter import Emitter, chunks, framed, namespaced
from .model import Enum, ListType, Pair, Record, StringType

RUNTIME = "::GmClProto::runtime"

# Types per generated source file, so that a family compiles in parallel.
TYPES_PER_SOURCE = 24


class CppWriter(Emitter):
    """The types of every family."""

    def __init__(self, schema, out_dir):
        super().__init__(schema, out_dir)
        self.types = schema.type_map()
        self.ns = schema.namespace

    # Paths, relative to the output folder.
    def type_header(self, declaration):
        return f"include/protocol/{declaration.family}/{declaration.name}.h"

    def family_header(self, family):
        return f"include/protocol/{family}.h"

    def type_list_header(self, family):
        return f"include/protocol/{family}/{TYPE_LIST}.h"

    @staticmethod
    def include_of(header):
        return f'#include "{header[len("include/"):]}"'

    def family_sources(self, family):
        return [(f"src/{family}_{index}.cpp", part)
                for index, part in chunks(self.schema.family_types(family), TYPES_PER_SOURCE)]

    def planned(self):
        for family in self.schema.families:
            declarations = self.schema.family_types(family)
            schema_files = [self.schema.family_files[family]]
            yield self.family_header(family), lambda d=declarations: self.aggregate_of(d), schema_files
            yield (self.type_list_header(family), lambda f=family, d=declarations: self.type_list_of(f, d),
                   schema_files)
            for path, part in self.family_sources(family):
                yield path, lambda f=family, p=part: self.source_of(f, p), schema_files
            for declaration in declarations:
                yield self.type_header(declaration), lambda d=declaration: self.header_of(d), schema_files

    def qualified(self, declaration):
        return self.cpp_type(declaration.name)

    # Headers.
    def header_of(self, declaration):
        includes = ['#include "protocol/runtime/TypeSupport.h"']
        for dependency in dict.fromkeys(dependencies_of(declaration)):
            target = self.types.get(dependency)
            if target is not None:
                includes.append(self.include_of(self.type_header(target)))
        body = {
            Pair: self.record_class,
            Record: self.record_class,
            Enum: self.enum_class,
            ListType: self.list_class,
            StringType: self.string_class,
        }[type(declaration)](declaration)
        after = []
        if declaration.binary:
            name = self.qualified(declaration)
            if self.has_binary_parts(declaration):
                after += ["", "namespace GmClProto::runtime {", ""]
                after += [signature + ";" for signature in self.binary_part_signatures(name)]
                after += ["", "}  // namespace GmClProto::runtime"]
            after += [
                "",
                f"template <>\nunsigned int tavol::Buffer::push<{name}>(const {name}& value);",
                f"template <>\nunsigned int tavol::Buffer::pop<{name}>({name}& value);",
            ]
        return namespaced(self.ns, includes, body, header=True, after=after)

    # Records and lists get out-of-line binary parts, so that an enclosing
    # type calls them instead of instantiating its fields' forms again.
    @staticmethod
    def has_binary_parts(declaration):
        return isinstance(declaration, (Record, ListType))

    @staticmethod
    def binary_part_signatures(name, scope=""):
        return [
            f"void {scope}encodeValue(BinaryWriter& writer, const {name}& value)",
            f"void {scope}decodeValue(BinaryReader& reader, {name}& value)",
            f"::std::uint64_t {scope}encodedSize(const {name}& value)",
        ]

    def form_declarations(self, name):
        return [
            "    void isValid() const;",
            "    ::tavol::Pack& toObject(::tavol::Pack& pack) const;",
            f"    static {name} createByObject(::tavol::Pack& pack);",
            "    ::tavol::JSON::Value toObject() const;",
            f"    static {name} createByObject(const ::tavol::JSON::Value& value);",
            "    ::tavol::string toString() const;",
        ]

    def record_class(self, record):
        name = record.name
        shape = "PairShape" if isinstance(record, Pair) else "RecordShape"
        lines = [f"class {name} {{", "public:", f"    using Shape = {RUNTIME}::{shape};", ""]
        for member in record.fields:
            lines.append(f"    {self.cpp_type(member.type_name)} {member.name}{{}};")
        lines += ["", f"    {name}() = default;"]
        if record.fields:
            parameters = ", ".join(f"{self.cpp_type(m.type_name)} {m.name}" for m in record.fields)
            lines.append(f"    {name}({parameters});")
        lines += [
            f"    {name}(const {name}& other) = default;",
            f"    {name}({name}&& other) = default;",
            f"    {name}& operator=(const {name}& other);",
            f"    ~{name}() = default;",
            "",
        ]
        lines += self.form_declarations(name)
        if "@getActualSize" in record.attributes:
            lines.append("    unsigned int getActualSize() const;")
        entries = ",\n".join(
            f'            {RUNTIME}::field("{m.name}", &{name}::{m.name})' for m in record.fields)
        lines += [
            "",
            "    static constexpr auto fields()",
            "    {",
            f"        return ::std::make_tuple(\n{entries});" if entries else "        return ::std::make_tuple();",
            "    }",
            "};",
        ]
        return lines

    def enum_class(self, enum):
        name = enum.name
        lines = [f"class {name} {{", "public:", f"    using Shape = {RUNTIME}::EnumShape;", ""]
        for value, label in enumerate(enum.names):
            lines.append(f"    static constexpr int {label} = {value};")
        names = ", ".join(f'"{label}"' for label in enum.names)
        lines += [
            f"    static constexpr int kCount = {len(enum.names)};",
            f"    static constexpr const char* kNames[kCount] = {{{names}}};",
            "",
            "    int value = 0;",
            "",
            f"    {name}() = default;",
            f"    {name}(int value);",
            "",
            "    void setValue(int value);",
            "    static const char* getNameByValue(int value);",
            "    static int getValueByName(const ::tavol::string& name);",
        ]
        lines += self.form_declarations(name) + ["};"]
        return lines

    def list_class(self, declaration):
        name = declaration.name
        element = self.cpp_type(declaration.element)
        lines = [
            f"class {name} {{",
            "public:",
            f"    using Shape = {RUNTIME}::ListShape;",
            f"    using Element = {element};",
            f"    static constexpr unsigned int kMaxCount = {declaration.max_count};",
            "",
            f"    {name}() = default;",
            f"    {name}(const ::tavol::vector<Element>& elements);",
            "",
            "    ::tavol::vector<Element>& get() { return m_elements; }",
            "    const ::tavol::vector<Element>& get() const { return m_elements; }",
            "    void set(const ::tavol::vector<Element>& elements);",
            "    void add(const Element& element) { m_elements.push_back(element); }",
        ]
        lines += self.form_declarations(name)
        lines += ["", "private:", "    ::tavol::vector<Element> m_elements;", "};"]
        return lines

    def string_class(self, declaration):
        name = declaration.name
        lines = [
            f"class {name} {{",
            "public:",
            f"    using Shape = {RUNTIME}::StringShape;",
            f"    static constexpr unsigned int kMaxLength = {declaration.max_length};",
            "",
            f"    {name}() = default;",
            f"    {name}(const char* text);",
            f"    {name}(const ::tavol::string& text);",
            "",
            "    ::tavol::string& get() { return m_text; }",
            "    const ::tavol::string& get() const { return m_text; }",
            "    void set(const ::tavol::string& text);",
        ]
        lines += self.form_declarations(name)
        lines += ["", "private:", "    ::tavol::string m_text;", "};"]
        return lines

    def aggregate_of(self, declarations):
        return framed([self.include_of(self.type_header(d)) for d in declarations], header=True)

    # Tests run one typed suite over a whole family with this list.
    def type_list_of(self, family, declarations):
        names = ",\n    ".join(self.qualified(d) for d in declarations)
        return namespaced(f"{self.ns}::type_lists", [self.include_of(self.family_header(family))],
                          [f"using {family} = ::std::tuple<\n    {names}>;"], header=True,
                          system_includes=["#include <tuple>"])

    # Sources.
    def source_of(self, family, declarations):
        includes = [f'#include "protocol/{family}.h"', '#include "protocol/runtime/Forms.h"']
        body = []
        for declaration in declarations:
            body += [""] if body else []
            body += {
                Pair: self.record_definitions,
                Record: self.record_definitions,
                Enum: self.enum_definitions,
                ListType: self.list_definitions,
                StringType: self.string_definitions,
            }[type(declaration)](declaration)
            body += self.form_definitions(declaration.name)
        after = []
        for declaration in declarations:
            if declaration.binary:
                after += [""] + self.buffer_definitions(declaration)
        return namespaced(self.ns, includes, body, system_includes=["#include <utility>"], after=after)

    def form_definitions(self, name):
        return [
            f"void {name}::isValid() const {{ {RUNTIME}::validate(*this); }}",
            f"::tavol::Pack& {name}::toObject(::tavol::Pack& pack) const {{ {RUNTIME}::packWrite(pack, *this); return pack; }}",
            f"{name} {name}::createByObject(::tavol::Pack& pack) {{ return {RUNTIME}::packRead<{name}>(pack); }}",
            f"::tavol::JSON::Value {name}::toObject() const {{ return {RUNTIME}::jsonWrite(*this); }}",
            f"{name} {name}::createByObject(const ::tavol::JSON::Value& value) {{ return {RUNTIME}::jsonRead<{name}>(value); }}",
            f"::tavol::string {name}::toString() const {{ return {RUNTIME}::textOf(*this); }}",
        ]

    def record_definitions(self, record):
        name = record.name
        lines = []
        if record.fields:
            parameters = ", ".join(f"{self.cpp_type(m.type_name)} {m.name}" for m in record.fields)
            initialisers = ", ".join(f"{m.name}(::std::move({m.name}))" for m in record.fields)
            lines.append(f"{name}::{name}({parameters})\n    : {initialisers}\n{{\n}}")
        lines.append(
            f"{name}& {name}::operator=(const {name}& other) {{ {RUNTIME}::assignRecord(*this, other); return *this; }}")
        if "@getActualSize" in record.attributes:
            lines.append(
                f"unsigned int {name}::getActualSize() const {{ return {RUNTIME}::actualSize(*this); }}")
        return lines

    def enum_definitions(self, enum):
        name = enum.name
        return [
            f"{name}::{name}(int value) {{ setValue(value); }}",
            f"void {name}::setValue(int value) {{ getNameByValue(value); this->value = value; }}",
            f"const char* {name}::getNameByValue(int value) {{ return {RUNTIME}::enumName<{name}>(value); }}",
            f"int {name}::getValueByName(const ::tavol::string& name) {{ return {RUNTIME}::enumValue<{name}>(name); }}",
        ]

    def list_definitions(self, declaration):
        name = declaration.name
        return [
            f"{name}::{name}(const ::tavol::vector<Element>& elements) : m_elements(elements) {{ isValid(); }}",
            f"void {name}::set(const ::tavol::vector<Element>& elements) {{ m_elements = elements; isValid(); }}",
        ]

    def string_definitions(self, declaration):
        name = declaration.name
        return [
            f"{name}::{name}(const char* text) : m_text(text) {{ isValid(); }}",
            f"{name}::{name}(const ::tavol::string& text) : m_text(text) {{ isValid(); }}",
            f"void {name}::set(const ::tavol::string& text) {{ m_text = text; isValid(); }}",
        ]

    def buffer_definitions(self, declaration):
        name = self.qualified(declaration)
        lines = []
        if self.has_binary_parts(declaration):
            encode, decode, size = self.binary_part_signatures(name, "GmClProto::runtime::")
            lines += [
                f"{encode}\n{{\n    encodeFields(writer, value);\n}}",
                f"{decode}\n{{\n    decodeFields(reader, value);\n}}",
                f"{size}\n{{\n    return sizeOfFields(value);\n}}",
            ]
        return lines + [
            "template <>",
            f"unsigned int tavol::Buffer::push<{name}>(const {name}& value)",
            f"{{\n    return {RUNTIME}::binaryEncode(*this, value);\n}}",
            "template <>",
            f"unsigned int tavol::Buffer::pop<{name}>({name}& value)",
            f"{{\n    return {RUNTIME}::binaryDecode(*this, value);\n}}",
        ]
