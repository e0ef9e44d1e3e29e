/*
 * Starts imports by request and fetches their text, asking once a frame whether the request is
 * done so that the game runs on meanwhile.
 */
#include "foundation/files/DataFile.h"

#include "engine/core/World.h"
#include "engine/io/WebRequest.h"

namespace mavu {

void DataFile::_wwwImport() {
    if (failedIf(World::quitting(), text(), "._wwwImport  Application.isPlaying == false")) return;
    Log::info("_wwwImport  url=", fileURL());
    startRoutine(wwwImport(fileURL()));
}

Routine DataFile::fetchText(std::string url) {
    const WebRequest request(url);
    while (!request.isDone()) co_await nextFrame();
    // A failed request yields nothing, so the importer that awaits this finds no string in the
    // value.
    if (!failedIf(request.failed(), "www.error=", request.error())) co_yield atOnce(request.text());
}

bool DataFile::isGiven(const std::string& path_) {
    if (path_.empty()) Log::warning("path_ == ''");
    return !path_.empty();
}

void DataFile::describe(Class<DataFile>& c) { c.handler("_wwwImport", &DataFile::_wwwImport); }

}  // namespace mavu
