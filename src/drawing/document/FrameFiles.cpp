#include "drawing/document/FrameFiles.h"

#include <algorithm>
#include <numeric>

#include "drawing/document/CanvasConfig.h"
#include "drawing/document/FrameWrites.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/files/FileTrouble.h"

namespace mavu {

FrameOrder::FrameOrder(int frameCount) : _formerCount(frameCount), _sources(frameCount) {
    std::iota(_sources.begin(), _sources.end(), 0);
}

void FrameOrder::require(int index, int length) const {
    if (index < 0 || index + length > int(_sources.size()))
        throw std::out_of_range(concat("no such frame  index=", index, "  frameCount=", _sources.size()));
}

FrameOrder& FrameOrder::append(int length) {
    _sources.insert(_sources.end(), length, fresh);
    return *this;
}

FrameOrder& FrameOrder::erase(int index, int length) {
    require(index, length);
    _sources.erase(_sources.begin() + index, _sources.begin() + index + length);
    return *this;
}

FrameOrder& FrameOrder::exchange(int indexA, int indexB, int length) {
    require(indexA, length);
    require(indexB, length);
    for (int i = 0; i < length; ++i) std::swap(_sources[indexA + i], _sources[indexB + i]);
    return *this;
}

FrameOrder& FrameOrder::move(int fromIndex, int toIndex, int length) {
    require(fromIndex, length);
    require(toIndex, length);
    const auto from = _sources.begin() + fromIndex, to = _sources.begin() + toIndex;
    if (to < from)
        std::rotate(to, from, from + length);
    else
        std::rotate(from, from + length, to + length);
    return *this;
}

int FrameOrder::placeOf(int formerIndex) const {
    const auto found = std::ranges::find(_sources, formerIndex);
    return found == _sources.end() ? -1 : int(found - _sources.begin());
}

int FrameOrder::follow(int formerIndex) const {
    const int place = placeOf(formerIndex);
    return place >= 0 ? place : std::max(0, std::min(formerIndex, int(_sources.size()) - 1));
}

namespace {

// A change goes through these states, each of which `recover` can tell from the folder alone:
//   1. the new record is written beside the old one, then the journal, which lists the moves;
//   2. every file that moves or goes is parked under a temporary name, and so is all new content;
//   3. the new record replaces the old one, and with that one rename the change is made;
//   4. the parked files take their new names, and the journal goes.
constexpr const char* newRecordName = "config.temp";
constexpr const char* journalName = "moves.txt";

/// File names. New content comes from none, and what is deleted goes to none.
struct Move {
    std::string from, to;
};

class Journal {
public:
    explicit Journal(const CanvasConfig& config) : folder(config.folderPath()) {}

    std::vector<Move> moves;

    std::string path(const std::string& name) const { return Path::combine(folder, name); }
    std::string parked(size_t i) const { return path(concat(CanvasConfig::FrameName, i, ".temp")); }
    bool exists(const std::string& name) const { return Files::exists(path(name)); }

    void write() const {
        std::string text;
        for (const Move& move : moves) text += concat(move.from, "\t", move.to, "\n");
        Files::writeText(path(journalName), text);
    }

    void read() {
        for (const std::string& line : Files::readLines(path(journalName))) {
            const std::vector<std::string> names = split(line, '\t');
            const auto isName = [](const std::string& name) { return name.empty() || Path::isPlainName(name); };
            if (names.size() != 2 || !std::ranges::all_of(names, isName))
                throw IoError(concat("\"", path(journalName), "\" is damaged"));
            moves.push_back({names[0], names[1]});
        }
    }

    /// Gives the parked files their old or their new names. A file that has the name already was painted since.
    void unpark(std::string Move::*side) const {
        for (size_t i = 0; i < moves.size(); ++i) {
            const std::string& name = moves[i].*side;
            if (!Files::exists(parked(i))) continue;
            if (name.empty() || exists(name))
                Files::remove(parked(i));
            else
                Files::move(parked(i), path(name));
        }
        Files::remove(path(journalName));
    }

    /// Gives a file that belongs to no frame a name that nothing will ever want.
    void setAside(const std::string& filePath) const {
        if (!Files::exists(filePath)) return;
        std::string aside = filePath + ".stray";
        while (Files::exists(aside)) aside += ".stray";
        Log::warning("setting aside  path=", aside);
        Files::move(filePath, aside);
    }

private:
    std::string folder;
};

std::string frameFileName(int index, const std::string& fileType) {
    return index < 0 ? "" : concat(CanvasConfig::FrameName, index, fileType);
}

/// The new content first.
std::vector<Move> planMoves(const Journal& journal, const FrameOrder& order, const std::vector<std::string>& fileTypes,
                            const std::vector<FrameFiles::Content>& contents) {
    std::vector<Move> moves;
    for (const auto& content : contents) moves.push_back({"", frameFileName(content.index, content.fileType)});
    for (int index = 0; index < order.formerCount(); ++index) {
        for (const std::string& fileType : fileTypes) {
            Move move{frameFileName(index, fileType), frameFileName(order.placeOf(index), fileType)};
            if (std::ranges::count(moves, move.to, &Move::to) > 0) move.to.clear();
            if (move.from != move.to && journal.exists(move.from)) moves.push_back(move);
        }
    }
    return moves;
}

}  // namespace

void FrameFiles::change(const CanvasConfig& record, const FrameOrder& order, const std::vector<std::string>& fileTypes,
                        const std::vector<Content>& contents) {
    try {
        makeChange(record, order, fileTypes, contents);
    } catch (const IoError& error) {
        FileTrouble::stepFailed(record.configPath(), error.what());
        throw;
    }
    FileTrouble::writeWorked(record.configPath());
}

void FrameFiles::makeChange(const CanvasConfig& record, const FrameOrder& order,
                            const std::vector<std::string>& fileTypes, const std::vector<Content>& contents) {
    // A frame's write that is still to be done would land on the file of whichever frame takes its number.
    FrameWrites::retry();
    if (const auto unwritten = FrameWrites::unwritten(record.folderPath()); !unwritten.empty())
        throw IoError(concat("a frame is still to be written  path=", unwritten.front()));
    recover(record);
    Journal journal(record);
    journal.moves = planMoves(journal, order, fileTypes, contents);
    for (int index = order.formerCount(); index < int(order.sources().size()); ++index)
        for (const std::string& fileType : fileTypes) journal.setAside(record.getFramePath(index, fileType));
    for (size_t i = 0; i < journal.moves.size(); ++i) journal.setAside(journal.parked(i));

    // Forwards or backwards, as far as it got. What fails here is left to the next change or opening.
    const ScopeExit tidyUp([&] { recover(record); });
    Files::writeText(journal.path(newRecordName), toJson(record));
    journal.write();
    for (size_t i = 0; i < journal.moves.size(); ++i) {
        if (i < contents.size())
            Files::writeBytes(journal.parked(i), contents[i].bytes);
        else
            Files::move(journal.path(journal.moves[i].from), journal.parked(i));
    }
    Files::move(journal.path(newRecordName), record.configPath());
    guarded([&] { journal.unpark(&Move::to); });
}

int FrameFiles::count(const CanvasConfig& config, const std::vector<std::string>& fileTypes, int length) {
    const auto anyIsLeft = [&](int first) {
        for (int index = first; index < first + length; ++index)
            for (const std::string& fileType : fileTypes)
                if (Files::exists(config.getFramePath(index, fileType))) return true;
        return false;
    };
    int count = anyIsLeft(length) ? length : 0;
    while (anyIsLeft(count)) count += length;
    return count;
}

void FrameFiles::replaceLost(const std::string& path, const Bytes& standIn) {
    Log::warning("a frame's file is missing  path=", path);
    guarded([&] { Files::writeBytes(path, standIn); });
}

void FrameFiles::recover(const CanvasConfig& config) {
    FrameWrites::finish();
    Journal journal(config);
    const bool takenBack = journal.exists(newRecordName);
    if (journal.exists(journalName)) {
        journal.read();
        journal.unpark(takenBack ? &Move::from : &Move::to);
    }
    if (takenBack) Files::remove(journal.path(newRecordName));
}

}  // namespace mavu
