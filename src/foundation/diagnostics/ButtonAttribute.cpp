/*
 * Keeps a fixed table of the operations that carry a button marker and finds an entry by class and
 * operation name.
 */
#include "foundation/diagnostics/ButtonAttribute.h"

namespace mavu {
namespace {

// The marker is stored as the plain base type. The derived markers add no fields, so nothing is
// lost in the copy.
struct MarkedOperation {
    std::string_view className;
    std::string_view operation;
    ButtonAttribute marker;
};

// The names are plain text that the compiler does not check against the classes, so renaming a
// class or operation means changing its row too.
constexpr MarkedOperation markedOperations[] = {
    {"AssetBundleView", "load", ButtonInEndAreaAttribute()},
    {"AssetBundleView", "unload", ButtonInEndArea1Attribute()},
    {"CSVFile", "_importCSVFile", ButtonInEndAreaAttribute()},
    {"CSVFile", "_wwwImport", ButtonInEndArea1Attribute()},
    {"CSVFile", "_openCsvFile", ButtonInEndArea2Attribute()},
    {"JsonFile", "readJsonFile", ButtonInBeginLeftAreaAttribute()},
    {"JsonFile", "_wwwImport", ButtonInEndAreaAttribute()},
    {"JsonFile", "openJsonFile", ButtonInEndArea1Attribute()},
    {"JsonFile", "printJson", ButtonInEndArea2Attribute()},
    {"JsonFile", "saveJson", ButtonInEndArea3Attribute()},
    {"JsonFile", "saveJsonNoFormat", ButtonInEndArea4Attribute()},
    {"PrintInfo", "printAllInfo", ButtonInEndAreaAttribute()},
    {"VyApp", "testFixedDeltaTime", ButtonInEndAreaAttribute()},
    {"VyApp", "printFixedDeltaTime", ButtonInEndArea1Attribute()},
};

}  // namespace

const ButtonAttribute* ButtonAttribute::of(std::string_view className, std::string_view operation) {
    // Both names must match: `_wwwImport` has position 1 for `CSVFile` but 0 for `JsonFile`. The
    // pointer returned leads into the table and stays valid while the program runs.
    for (const MarkedOperation& marked : markedOperations)
        if (marked.className == className && marked.operation == operation) return &marked.marker;
    return nullptr;
}

}  // namespace mavu
