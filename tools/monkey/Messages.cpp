// What a host may send: its own messages with odd values, and junk.

#include "tools/monkey/Monkey.h"

namespace mavu::monkey {
namespace {

// These are pasted into a record as they stand, so strings bring their own quotes. 1e309 is too
// large for a double, and 2147483648 is one more than a signed 32-bit integer holds.
const std::vector<std::string> oddTexts = {"\"\"",
                                           "\"x\"",
                                           "0",
                                           "-1",
                                           "1e309",
                                           "null",
                                           "[]",
                                           "{}",
                                           "true",
                                           "\"../../../etc/passwd\"",
                                           "\"file:///nonexistent/a.png\"",
                                           "\"ch_001\"",
                                           "\"中文\"",
                                           "2147483648"};

// A message is a method's name, a caret and a JSON record. These parse, though the files and ids
// they name need not exist.
const std::vector<std::string> wellFormed = {
    R"(openFiguro^{"figuroId":"ch_001","figuroName":"ch_001","modelURL":"ch_001"})",
    R"(openFiguro^{"figuroId":"nosuch","modelURL":"file:///nonexistent/model.zip"})",
    R"(archiveDownloadFinishX^{"path":"","objectInfos":[]})",
    R"(archiveDownloadFinishX^{"path":"/nonexistent/mavu_ch_001_x.json","objectInfos":[]})",
    R"(archiveDownloadFinishX^{"objectInfos":[{"url":"file:///nonexistent.zip","types":"object_","name":"x","moId":"1"}]})",
    R"(refreshArchivesFinish^{"refreshType":1})",
    R"(refreshArchivesFinish^{"refreshType":0})",
    R"(paintingImages^{"urls":[],"size":"1280x720"})",
    R"(paintingImages^{"urls":["file:///nonexistent/front.png","file:///nonexistent/back.png"],"size":"0x0"})",
    R"(paintingImages^{"urls":[],"size":"99999x1"})",
    R"(selectedImages^{"urls":[]})",
    R"(selectedImages^{"urls":["file:///nonexistent/a.png","/nonexistent/b.jpg"]})",
    R"(screenOrientation^{"screenOrientation":1})",
    R"(screenOrientation^{"screenOrientation":3})",
    R"(screenOrientation^{"screenOrientation":5})",
    R"(setVexaLanguage^{"language":"English"})",
    R"(setVexaLanguage^{"language":"Chinese"})",
    R"(setVexaLanguage^{"language":"TChinese"})",
    R"(optimizeSetting^{"optimize":true})",
    R"(optimizeSetting^{"optimize":false})",
    R"(restartOrbel^{})",
};

const std::vector<std::string> methods = {"openFiguro",      "archiveDownloadFinishX", "refreshArchivesFinish",
                                          "paintingImages",  "selectedImages",         "screenOrientation",
                                          "setVexaLanguage", "optimizeSetting",        "restartOrbel"};

// Drawn independently of the method, so a record often holds keys that belong to another message.
const std::vector<std::string> keys = {"figuroId", "figuroName",  "figuroFileName", "modelURL", "objectInfos",
                                       "path",     "refreshType", "urls",           "size",     "screenOrientation",
                                       "language", "optimize"};

}  // namespace

// Of ten messages, four on average are well formed, four pair a known method with odd values, and
// two are junk.
void Monkey::sendHostMessage() {
    const int kind = below(10);
    // The language goes back to English now and then, so that most of a run is read as its journeys are.
    if (kind < 4) {
        const std::string& message = pick(wellFormed);
        // The search matches both Chinese and TChinese. Half of those draws are replaced by the
        // English message, so among the well-formed ones English is sent twice as often as the
        // other two together.
        const bool leavesEnglish = message.find("Chinese") != std::string::npos;
        return post(leavesEnglish && chance(0.5f) ? R"(setVexaLanguage^{"language":"English"})" : message);
    }
    if (kind < 8) {
        // A known method with keys of any kind.
        std::string record = "{";
        // Takes 0 to 3 keys, with a comma before each but the first. A key can come twice, as in
        // {"size":null,"size":-1}.
        for (int i = 0, count = below(4); i < count; ++i)
            record += fmt::format("{}\"{}\":{}", i ? "," : "", pick(keys), pick(oddTexts));
        return post(pick(methods) + "^" + record + "}");
    }
    // Junk: a cut record, no caret, an unknown method, bytes of any kind but a line's end.
    std::string junk;
    switch (below(5)) {
        // Keeps 0 to 39 characters, so the cut may fall in the name or the record, or leave
        // nothing. A message shorter than the cut stays whole.
        case 0: junk = pick(wellFormed).substr(0, size_t(below(40))); break;
        case 1: junk = "openFiguro"; break;
        case 2: junk = R"(noSuchMethod^{"a":1})"; break;
        // Up to 2999 open brackets, to see how a reader copes with deep nesting that never closes.
        case 3: junk = "^" + std::string(size_t(below(3000)), '['); break;
        default:
            for (int i = 0, count = 1 + below(60); i < count; ++i) {
                // From 1 to 255, so there is no zero byte, and the result is seldom valid UTF-8.
                // Line ends become spaces because the journal keeps each message on one line.
                const char byte = char(1 + below(255));
                junk += byte == '\n' || byte == '\r' ? ' ' : byte;
            }
    }
    post(junk);
}

}  // namespace mavu::monkey
