#pragma once

namespace mavu {

/// Something that shows one number.
class IValue {
public:
    virtual float value() const = 0;
    virtual void setValue(float value) = 0;

protected:
    ~IValue() = default;
};

}  // namespace mavu
