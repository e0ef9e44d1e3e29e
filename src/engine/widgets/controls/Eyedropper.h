#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/RectTransform.h"

namespace mavu {

/// Reads the colour of the composed screen under the pointer, until the next press is released.
class Eyedropper : public Component {
public:
    Event<> onDeactivated;
    Ref<RectTransform> preview;  ///< Follows the pointer at a distance, so that it is never sampled itself.

    bool sampling() const { return _sampling; }
    /// Ending it raises `onDeactivated`.
    void setSampling(bool value);
    Color lastColor() const { return _lastColor; }

    static void describe(Class<Eyedropper>& c);

protected:
    void onFrame() override;

private:
    void movePreview(Vector2 pointer);
    void sample(Vector2 pointer);

    bool _sampling = false;
    bool _pressed = false;
    int64_t _startFrame = 0;
    Color _lastColor = Color::black;
};

}  // namespace mavu
