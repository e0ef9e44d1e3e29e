/*
 * Logs the values of a rectangle before and after it is placed at a set distance from its parent's
 * left or top edge. The jump and the two glides share one step that sets the edge distance and
 * keeps the size, and they take the goal from the same field. The handlers are registered by name,
 * so a button that broadcasts such a name can start them.
 */
#include "engine/widgets/RectTransform.h"
#include "samples/tween/TweenSamples.h"
#include "tween/TimeEquation.h"

namespace mavu {
namespace {

/// Moves its rectangle to a distance from an edge of its parent, and logs what that does to its values.
class layout_test : public UiComponent {
public:
    float inset = 0;

    void printRect() { Log::info(report()); }
    void test() {
        printRect();
        moveTo(Edge::Left, inset);
        printRect();
    }
    Routine testX() { return glideE(Edge::Left); }
    Routine testY() { return glideE(Edge::Top); }

    static void describe(Class<layout_test>& c) {
        c.base<UiComponent>();
        c.field("inset", &layout_test::inset);
        c.handler("printRect", &layout_test::printRect);
        c.handler("test", &layout_test::test);
        c.handler("testX", &layout_test::testX);
        c.handler("testY", &layout_test::testY);
    }

protected:
    void onCreate() override { printRect(); }

private:
    std::string report() const {
        const RectTransform& r = rectTransform();
        return concat(r.text(), "\n  anchoredPosition=", r.anchoredPosition(), "\n  localPosition=", r.localPosition(),
                      "\n  anchorMax=", r.anchorMax(), "\n  anchorMin=", r.anchorMin(), "\n  offsetMax=", r.offsetMax(),
                      "\n  offsetMin=", r.offsetMin(), "\n  pivot=", r.pivot(), "\n  rect=", r.rect());
    }

    void moveTo(Edge edge, float distance) {
        // The index is 0, the width, for the left edge and 1, the height, for the top. Passing the
        // present size back leaves it unchanged.
        rectTransform().setInsetAndSizeFromParentEdge(edge, distance, rectTransform().size()[edge == Edge::Top]);
    }

    Routine glideE(Edge edge) {
        co_await seconds(1);
        const Vector2 at = rectTransform().anchoredPosition(), reach = rectTransform().size() * rectTransform().pivot();
        // With a pivot of 0.5, a width of 100 and an anchored x of 150, the glide to the left edge
        // starts at 150 - 50 = 100.
        const float l = edge == Edge::Left ? at.x - reach.x : -at.y - reach.y;
        Log::info(report(), edge == Edge::Top ? concat("\n  l=", l) : "");
        for (float v : TimeEquation().linear().playRealtime(2)) {
            // The goal is read anew in each frame, so a change of inset during the glide bends its
            // path.
            moveTo(edge, lerp(l, inset, v));
            co_await nextFrame();
        }
        printRect();
    }
};

}  // namespace

void registerLayoutCheck() { registerClasses<layout_test>(); }

}  // namespace mavu
