#pragma once

#include "foundation/files/DataFile.h"

namespace mavu {

/// Hands its subclass the text of a JSON file, and writes the subclass's record back. File errors reach the caller.
class JsonFile : public DataFile {
public:
    enum class State { None, File, WWW };

    State importOnAwake = State::None;

    void fileImport(const std::string& path_);
    Routine wwwImport(std::string url_) override;
    void readJsonFile();
    void openJsonFile();
    void printJson();
    /// Both open the file afterwards.
    void saveJson();
    void saveJsonNoFormat();

    /// Breaks the text into lines for reading. Quoted strings stay as they are.
    static std::string formatJson(std::string_view json);

    static void describe(Class<JsonFile>& c);

protected:
    virtual void onImport(const std::string& fromStr, State state) = 0;
    virtual std::string toJson() { return {}; }

    void onCreate() override;

private:
    void save(const std::string& json);
};

}  // namespace mavu
