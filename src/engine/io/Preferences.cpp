/*
 * Keeps small values in one map in memory and writes them as JSON to a file in the data folder.
 * The getters read the map through valueOr(); the setters go through Store::set(), which marks a
 * change and sets a time for the save. The end-of-frame handler saves once that time has come and
 * until then asks for another frame; the destructor saves what is left.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace mavu {
namespace {

class Store {
public:
    Store() {
        load();
        World::on(Stage::EndOfFrame, [this] {
            if (Time::realNow() >= _saveAt)
                save();
            else
                askForTheSave();
        });
    }
    ~Store() { save(); }

    const Data& get(const std::string& key) const { return _values[key]; }

    /// Null removes the key.
    void set(const std::string& key, Data value) {
        // An equal value causes no write, nor does removing a key that is not there.
        if (get(key) == value) return;
        if (value.isNull())
            _values.erase(key);
        else
            _values.set(key, std::move(value));
        _isChanged = true;
        // The earliest time stands: changes at 10.0 and 10.3 are both saved at 10.5, so a steady
        // stream of them cannot put the save off.
        _saveAt = std::min(_saveAt, Time::realNow() + gatheringTime);
        askForTheSave();
    }

    bool save() {
        // Cleared even if the write fails, so that it is not repeated every frame; _isChanged then
        // stays true, and the next change or save() tries again.
        _saveAt = never;
        if (_isChanged) _isChanged = !guarded([this] { Files::writeText(_path, _values.json()); });
        return !_isChanged;
    }

private:
    /// Seconds for which changes are gathered, since a dragged control makes one every frame.
    static constexpr double gatheringTime = 0.5;
    static constexpr double never = std::numeric_limits<double>::infinity();

    /// A window at rest runs no frame that nobody asks for, and what was gathered would wait for the next input.
    void askForTheSave() const {
        if (_saveAt < never) World::wantFrameIn(_saveAt - Time::realNow());
    }

    void load() {
        if (!Files::exists(_path)) return;
        try {
            Data stored = Data::parseJson(Files::readText(_path));
            if (!stored.isMap()) stored.fail("not a map");
            // Reached only with a valid map; after a failure the empty one stays.
            _values = std::move(stored);
        } catch (const std::exception& error) {
            Log::warning("Starting without the preferences in ", _path, ": ", error.what());
        }
    }

    std::string _path = Paths::data() + "/preferences.json";
    Data _values = Data::map();
    bool _isChanged = false;
    double _saveAt = never;
};

Global<Store> store;

template <class T>
T valueOr(const std::string& key, Data::Kind kind, T fallback) {
    const Data& value = store->get(key);
    try {
        // The kind must match first, so a stored integer 1 does not read as true; a failed
        // conversion gives the fallback too.
        return value.kind() == kind ? fromData<T>(value) : fallback;
    } catch (const DataError&) {
        return fallback;
    }
}

}  // namespace

int Preferences::getInt(const std::string& key, int fallback) { return valueOr(key, Data::Kind::Integer, fallback); }

bool Preferences::getBool(const std::string& key, bool fallback) { return valueOr(key, Data::Kind::Bool, fallback); }

Color Preferences::getColor(const std::string& key, Color fallback) { return valueOr(key, Data::Kind::Map, fallback); }

void Preferences::setInt(const std::string& key, int value) { store->set(key, value); }

void Preferences::setBool(const std::string& key, bool value) { store->set(key, value); }

void Preferences::setColor(const std::string& key, Color value) { store->set(key, toData(value)); }

bool Preferences::has(const std::string& key) { return !store->get(key).isNull(); }

void Preferences::remove(const std::string& key) { store->set(key, {}); }

bool Preferences::save() { return store->save(); }

}  // namespace mavu
