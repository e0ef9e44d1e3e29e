#pragma once

namespace mavu {

/// A UI component that shows and hides itself with an animation of its own.
class IVisible {
public:
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;

protected:
    ~IVisible() = default;
};

}  // namespace mavu
