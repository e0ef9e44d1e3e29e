/*
 * Moves JSON text between a file or request and the subclass, without parsing it. Imports end in
 * `onImport`, which is told the source; saves begin with `toJson`, whose default is empty and
 * would write an empty file.
 */
#include "foundation/files/JsonFile.h"

#include "engine/io/Files.h"
#include "engine/io/Url.h"

namespace mavu {
namespace {

std::string laidOut(char c) {
    switch (c) {
        case '&': return "\n\t&";
        case ',': return "\n\t, ";
        case '{': return "\n\t{";
        case '}': return "\n\t}\n";
        default: return {c};
    }
}

}  // namespace

void JsonFile::onCreate() {
    if (importOnAwake == State::WWW) startRoutine(wwwImport(fileURL()));
    if (importOnAwake == State::File) fileImport(filePath());
}

void JsonFile::fileImport(const std::string& path_) {
    if (isGiven(path_)) onImport(Files::readText(path_), State::File);
}

Routine JsonFile::wwwImport(std::string url_) {
    const Value text = co_await fetchText(url_);
    // An empty reply is still a string and is handed on; after a failed request there is none, and
    // `onImport` is not called.
    if (const auto json = text.get<std::string>()) onImport(*json, State::WWW);
}

void JsonFile::readJsonFile() {
    Log::info("_streamImport  path=", filePath());
    fileImport(filePath());
}

void JsonFile::openJsonFile() {
    Log::info("open json file! path=", fileURL());
    Url::open(fileURL());
}

void JsonFile::printJson() { Log::info(formatJson(toJson())); }

void JsonFile::saveJson() { save(formatJson(toJson())); }

void JsonFile::saveJsonNoFormat() { save(toJson()); }

void JsonFile::save(const std::string& json) {
    Log::info("saveJson  path=", filePath());
    // Comes before the opening, so a write that throws opens nothing.
    Files::writeText(filePath(), json);
    Url::open(fileURL());
}

// One pass that tracks whether it is inside a quoted string. {"a":1,"b":"x,y"} breaks before the
// brace, before the comma after 1 and around the last brace, while the comma in "x,y" stays.
std::string JsonFile::formatJson(std::string_view json) {
    std::string result;
    bool isQuoted = false, isEscaped = false;
    for (const char c : json) {
        if (isQuoted)
            result += c;
        else
            result += laidOut(c);
        if (c == '"' && !isEscaped) isQuoted = !isQuoted;
        isEscaped = isQuoted && c == '\\' && !isEscaped;
    }
    return result;
}

void JsonFile::describe(Class<JsonFile>& c) {
    c.base<DataFile>();
    c.field("importOnAwake", &JsonFile::importOnAwake);
    c.handler("readJsonFile", &JsonFile::readJsonFile);
    c.handler("openJsonFile", &JsonFile::openJsonFile);
    c.handler("printJson", &JsonFile::printJson);
    c.handler("saveJson", &JsonFile::saveJson);
    c.handler("saveJsonNoFormat", &JsonFile::saveJsonNoFormat);
}

}  // namespace mavu
