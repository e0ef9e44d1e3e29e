#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// How one node takes part in a scene archive. A node must not carry two.
class IArchive {
public:
    /// How to make the node again when it is missing; empty for one that must be there.
    virtual std::vector<std::string> createInfo() = 0;
    /// One line.
    virtual std::string saveJson() = 0;
    /// Raises a DataError for a line that it cannot read.
    virtual void loadJson(const std::string& json) = 0;

protected:
    ~IArchive() = default;
};

/// Saves the node's local placement. Richer records derive from it, and their `J` from its `J`.
class QmNodeArchive : public Component, public IArchive {
public:
    struct J {
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override { _readJson<J>(json); }
    std::string saveJson() override { return _saveJson(J()); }
    std::vector<std::string> createInfo() override { return {}; }

protected:
    /// Places the node, and leaves the rest of the record to the caller.
    template <class T>
    T _readJson(const std::string& json) {
        T j = fromJson<T>(json);
        place(j);
        return j;
    }
    /// Adds the node's placement to what the caller has filled in.
    template <class T>
    std::string _saveJson(T j) const {
        measure(j);
        return toJson(j);
    }

private:
    void place(const J& j);
    void measure(J& j) const;
};

/// Saves which of the three grids show.
class QmLinesArchive : public QmNodeArchive {
public:
    struct J {
        bool x = false, y = false, z = false;

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
};

}  // namespace mavu
