/*
 * Keeps one report in memory and mirrors it to a small JSON file. Saving replaces the document in
 * memory, serializes it by hand and swaps the file in by a rename. Loading reads the file at most
 * once, parses it with json11 and afterwards answers from memory. The m_loaded flag ties the two
 * together: after a save or a first load the file is not read again.
 */
#include "platform_hud/ad/ReviewReport.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/platform/Application.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace jqv::ad {
namespace {

// Indexed by the Condition value, so the order must match the enum and kConditionCount must match
// the number of texts. The texts are also the file format: renaming one makes older files read as
// kCondition_None.
constexpr const char* kConditionTexts[] = {"none", "in_review", "return_yes", "return_no"};
constexpr int kConditionCount = 4;

// The directory part of the path, without its last "/"; "" when there is none.
std::string directoryOf(const std::string& path)
{
    // "/data/app/account/review.txt" gives "/data/app/account".
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool makeDirectory(const std::string& directory)
{
    if (directory.empty()) {
        return true;
    }
    struct stat status {};
    if (stat(directory.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode);
    }
    // Makes the last level alone, so the parent must exist. EEXIST covers a directory that
    // appeared after the stat above.
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

void ReviewReport::Data::serialize(std::string& out) const
{
    // Appends to what the string holds. Nothing needs escaping, since the text comes from the
    // fixed table: return_yes with reason 3 gives { "condition" : "return_yes", "reason" : 3 }.
    out += "{ \"condition\" : \"";
    out += ConditionToString(condition);
    out += "\", \"reason\" : ";
    out += std::to_string(reason);
    out += " }";
}

void ReviewReport::Document::serialize(std::string& out) const
{
    out += "{ \"data\" : ";
    data.serialize(out);
    out += " }";
}

bool ReviewReport::Document::deserialize(const std::string& bytes)
{
    std::string error;
    const json11::Json json = json11::Json::parse(bytes, error);
    if (!error.empty()) {
        log::push(log::Ad, log::Error, "[ReviewReport][Document][deserialize] error:%s", error.c_str());
        return false;
    }
    // In json11 a missing key, or a lookup in something that is not an object, gives a null value,
    // so the chained lookups need no checks until is_string().
    const json11::Json& member = json["data"];
    const json11::Json& condition = member["condition"];
    if (!condition.is_string()) {
        log::push(log::Ad, log::Error, "[ReviewReport][Document][deserialize] error:%s",
                  "data.condition is missing or not a text");
        return false;
    }
    const json11::Json& reason = member["reason"];
    // An unknown text still counts as a successful read and becomes kCondition_None; a missing or
    // non-numeric reason becomes -1.
    data.condition = StringToCondition(condition.string_value());
    data.reason = reason.is_number() ? reason.int_value() : -1;
    return true;
}

const char* ReviewReport::ConditionToString(int condition)
{
    return condition >= 0 && condition < kConditionCount ? kConditionTexts[condition] : kConditionTexts[0];
}

ReviewReport::Condition ReviewReport::StringToCondition(const std::string& text)
{
    for (int condition = 0; condition < kConditionCount; ++condition) {
        if (text == kConditionTexts[condition]) {
            return static_cast<Condition>(condition);
        }
    }
    return kCondition_None;
}

std::string ReviewReport::GetFilePath()
{
    return application::GetDataDirectory() + "account/review.txt";
}

ReviewReport& ReviewReport::shared()
{
    static ReviewReport s_report(GetFilePath());
    return s_report;
}

ReviewReport::ReviewReport(std::string filePath) : m_filePath(std::move(filePath))
{
}

void ReviewReport::save(const Document& document)
{
    // Memory takes the new document even if the write then fails, and setting m_loaded keeps a
    // later load() from putting the old file's content over it.
    m_document = document;
    m_loaded = true;
    std::string text;
    document.serialize(text);
    if (writeFile(text)) {
        log::push(log::Ad, log::Information, "Review report: save report file");
    } else {
        log::push(log::Ad, log::Error, "Review report: can't open file");
    }
}

// Through a temporary file and a rename, so that a report is either the old one or the new one.
bool ReviewReport::writeFile(const std::string& text) const
{
    if (!makeDirectory(directoryOf(m_filePath))) {
        return false;
    }
    const std::string temporaryPath = m_filePath + ".tmp";
    {
        // The inner block closes the stream before the rename. The flush pushes the buffered bytes
        // out, so that a write error shows up while the old report is still in place.
        std::ofstream out(temporaryPath, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) {
            std::remove(temporaryPath.c_str());
            return false;
        }
    }
    if (std::rename(temporaryPath.c_str(), m_filePath.c_str()) != 0) {
        std::remove(temporaryPath.c_str());
        return false;
    }
    return true;
}

const ReviewReport::Document& ReviewReport::load()
{
    if (!m_loaded) {
        readFile();
        // Set even when the file is missing or broken: there is one attempt, and the defaults
        // (kCondition_None, reason 0) then stand until a save.
        m_loaded = true;
    }
    return m_document;
}

void ReviewReport::readFile()
{
    struct stat status {};
    // No file yet is the normal first state, so it is not logged.
    if (stat(m_filePath.c_str(), &status) != 0) {
        return;
    }
    std::ifstream in(m_filePath, std::ios::binary);
    if (!in) {
        log::push(log::Ad, log::Error, "Review report: can't open file");
        return;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Document document;
    if (document.deserialize(bytes)) {
        log::push(log::Ad, log::Information, "Review report: load report file");
        m_document = document;
    } else {
        log::push(log::Ad, log::Error, "Review report: broken report file");
    }
}

} // namespace jqv::ad
