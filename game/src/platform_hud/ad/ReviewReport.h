#pragma once

#include <string>

namespace jqv::ad {

// The player's last answer to the review prompt, kept in a small JSON file of the data directory.
// Main thread only.
class ReviewReport {
public:
    enum Condition : int {
        kCondition_None = 0,
        kCondition_InReview = 1,
        kCondition_ReturnYes = 2,
        kCondition_ReturnNo = 3,
    };

    struct Data {
        Condition condition = kCondition_None;
        int reason = 0;

        void serialize(std::string& out) const;
    };

    struct Document {
        Data data;

        void serialize(std::string& out) const;
        // True when the bytes hold the report; false, logged, when they do not parse or the condition
        // is missing or not a text, leaving the document as it was.
        bool deserialize(const std::string& bytes);
    };

    // "none" for a value outside the table.
    static const char* ConditionToString(int condition);
    // 0 for a text outside the table.
    static Condition StringToCondition(const std::string& text);
    // The data directory followed by "account/review.txt".
    static std::string GetFilePath();

    // The report of the process, kept at GetFilePath().
    static ReviewReport& shared();

    explicit ReviewReport(std::string filePath);

    // Keeps the document and rewrites the file with it, making its directory when missing.
    void save(const Document& document);
    // The kept document; the first call reads the file when there is one.
    const Document& load();

private:
    bool writeFile(const std::string& text) const;
    void readFile();

    std::string m_filePath;
    Document m_document;
    bool m_loaded = false;
};

} // namespace jqv::ad
