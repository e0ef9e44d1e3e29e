#include "samples/tween/TweenSamples.h"

#include "engine/widgets/controls/OverlayButtons.h"

namespace mavu {
namespace {

/// Offers the handlers of the samples at and below its object as overlay buttons.
class HandlerButtons : public Component {
public:
    std::vector<std::string> handlers;

    static void describe(Class<HandlerButtons>& c) { c.field("handlers", &HandlerButtons::handlers); }

protected:
    void onFrame() override {
        for (auto& handler : handlers)
            if (OverlayButtons::button(handler)) broadcast(handler, {}, Receiver::Required);
    }
};

}  // namespace

void registerTweenSamples() {
    registerClasses<HandlerButtons>();
    registerEasingGallery();
    registerCubeDemo();
    registerRingDemo();
    registerControlExamples();
    registerMaterialExamples();
    registerRoutineExamples();
    registerLayoutCheck();
    registerPauseDemo();
}

}  // namespace mavu
