#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// What the components that import a file, from the disk or by a request, have in common.
class DataFile : public Component {
public:
    virtual std::string filePath() const = 0;
    virtual std::string fileURL() const { return "file:///" + filePath(); }

    virtual Routine wwwImport(std::string url_) = 0;
    /// Starts the import of `fileURL`.
    void _wwwImport();

    static void describe(Class<DataFile>& c);

protected:
    /// Its last value is the text; it has none after an error, which is logged.
    static Routine fetchText(std::string url);
    /// Warns of an empty path.
    static bool isGiven(const std::string& path_);
};

}  // namespace mavu
