#pragma once

#include "foundation/files/DataFile.h"

namespace mavu {

/// Reads a table of tab-separated text and hands its subclass the cells of each line.
class CSVFile : public DataFile {
public:
    enum class State { None, Stream, WWW };
    static constexpr char splitChar = '\t';

    /// The import in progress. A failed stream import leaves it at `Stream`.
    State state = State::None;
    State importOnAwake = State::None;
    bool printLines = false;

    /// At once; a file error reaches the caller. Skips lines by their first cell and deletes double quotes.
    void streamImport(const std::string& path_);
    /// Skips by the whole line, and keeps double quotes and carriage returns.
    Routine wwwImport(std::string url_) override;
    void _importCSVFile();
    void _openCsvFile();

    /// Empty lines and comments.
    static bool ignoreLine(std::string_view line);
    /// "1", "0", "true" or "false" in any case; empty is false, and anything else is logged and false.
    static bool toBoolean(std::string_view val);
    static std::string replaceNewLineChar(std::string_view val);
    static std::string removeSuffix(std::string_view val);

    static void describe(Class<CSVFile>& c);

protected:
    /// An import starts, which will deliver every line again.
    virtual void onImportState(State state) = 0;
    virtual void readLine(const std::vector<std::string>& items) = 0;

    void onCreate() override;
};

}  // namespace mavu
