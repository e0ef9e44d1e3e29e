/*
 * Imports tab-separated text in two ways, at once from the disk or over several frames by a
 * request, and passes the cells of each kept line to `readLine`. Both ways set `state` and call
 * `onImportState` before the first line, so that a subclass can drop its old rows. `onCreate`
 * starts whichever import `importOnAwake` names, or none.
 */
#include "foundation/files/CSVFile.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"

namespace mavu {

void CSVFile::onCreate() {
    if (importOnAwake == State::WWW) startRoutine(wwwImport(fileURL()));
    if (importOnAwake == State::Stream) streamImport(filePath());
}

void CSVFile::streamImport(const std::string& path_) {
    if (!isGiven(path_)) return;
    onImportState(state = State::Stream);
    for (const std::string& line : Files::readLines(path_)) {
        if (printLines) Log::info("line=", line);
        std::vector<std::string> cells = split(line, splitChar);
        // The test sees the first cell alone, so a line that begins with a tab is skipped here,
        // though `wwwImport` keeps it.
        if (ignoreLine(cells.front())) continue;
        for (std::string& cell : cells) std::erase(cell, '"');
        readLine(cells);
    }
    state = State::None;
}

Routine CSVFile::wwwImport(std::string url_) {
    // Resets the state however the routine ends, also when it is destroyed while it waits for the
    // text.
    const ScopeExit idle([this] { state = State::None; });
    onImportState(state = State::WWW);
    const Value text = co_await fetchText(url_);
    // After a failed request the text counts as empty, so `readLine` is not called, though
    // `onImportState` was.
    for (const std::string& line : split(text.valueOr(std::string()), '\n')) {
        if (ignoreLine(line)) continue;
        if (printLines) Log::info("line=", line);
        readLine(split(line, splitChar));
    }
}

void CSVFile::_importCSVFile() {
    Log::info("_streamImport  path=", filePath());
    streamImport(filePath());
}

void CSVFile::_openCsvFile() {
    Log::info("open csv file! path=", fileURL());
    Url::open(fileURL());
}

bool CSVFile::ignoreLine(std::string_view line) {
    return line.empty() || line == "\n" || line == "\r" || line.starts_with("//");
}

bool CSVFile::toBoolean(std::string_view val) {
    const std::string word = toLower(trim(val));
    // The words are trimmed and lowered first, so " True " gives true.
    if (val == "1" || word == "true") return true;
    failedIf(!val.empty() && val != "0" && word != "false",
             formatText("Failed to convert string to boolean. Raw value: {0}", val));
    return false;
}

// Lines end at a real line feed, so a cell writes its breaks as a backslash and an n.
std::string CSVFile::replaceNewLineChar(std::string_view val) { return replaceAll(val, "\\n", "\n"); }

// Cuts at the last dot: "a.b.csv" gives "a.b". Without a dot `rfind` gives `npos`, and the whole
// text stays.
std::string CSVFile::removeSuffix(std::string_view val) { return std::string(val.substr(0, val.rfind('.'))); }

void CSVFile::describe(Class<CSVFile>& c) {
    c.base<DataFile>();
    c.property("state", &CSVFile::state);
    c.field("importOnAwake", &CSVFile::importOnAwake);
    c.field("printLines", &CSVFile::printLines);
    c.handler("_importCSVFile", &CSVFile::_importCSVFile);
    c.handler("_openCsvFile", &CSVFile::_openCsvFile);
}

}  // namespace mavu
