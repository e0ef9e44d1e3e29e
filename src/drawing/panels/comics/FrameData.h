#pragma once

#include "drawing/panels/comics/StripComicsController.h"
#include "engine/widgets/events/Handlers.h"
#include "engine/widgets/text/TextSettings.h"
#include "ui/widgets/shapes/Polygon.h"

namespace mavu {

class Text2;
class Trapezoidal;

/// What a comic panel's file holds. Lengths are page units.
struct ComicPanelRecord {
    /// Of its centre, from the middle of the page's top edge.
    Vector2 position;
    Vector2 size{200, 200};
    /// From its centre. Without any it is the whole rectangle.
    Polygon::SharedCorners points;
    Color frameColor = Color::white;
    Color outlineColor = Color::black;
    Vector2 imagePosition;
    Vector2 imageSize;
    float imageRotation = 0;
    std::string text;
    Color textColor = Color::black;
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    bool verticalRow = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    /// False for values that no editing leads to.
    bool valid() const;

    static void describe(Class<ComicPanelRecord>& c);
};

}  // namespace mavu

namespace mavu::Lumbrix::Controllers {

/// One panel of the open comic: its record, its picture and its object on the page.
class StripComicsController::FrameData : public ComicPanelRecord {
public:
    /// On every panel's object.
    class ResetButtonColor : public Component, public IPointerDownHandler {
    public:
        /// A flash leaves the highlight transparent.
        void onPointerDown(PointerEvent& event) override;
        /// Makes all of the panel's shapes its rectangle.
        void updateRect();

        static void describe(Class<ResetButtonColor>& c) { c.handler("updateRect", &ResetButtonColor::updateRect); }
    };

    Ref<Texture2D> image;
    Ref<RectTransform> frameRect;

    explicit FrameData(int i) : _index(i) {}
    FrameData(int i, const ComicPanelRecord& f);

    int index() const { return _index; }
    /// Renames its object and moves it to that place among the panels.
    void setIndex(int index);
    Ref<RectTransform> imageRT() const { return part("image").as<RectTransform>(); }
    Ref<Text2> textT() const;
    /// The shape that is hit and cut.
    Ref<Trapezoidal> on() const;

    std::string json() const { return toJson<ComicPanelRecord>(*this); }
    /// The record differs from what was last read or written.
    bool edited() const { return json() != storedJson; }
    void markStored() { storedJson = json(); }

    void setFrameRect(Ref<RectTransform> fr, const Ref<StripComicsController>& scc, const CanvasConfig& config);
    /// Replaces `image` by what its file holds. A missing or damaged file gives none.
    void loadImage(const CanvasConfig& config);
    void updateToFrameRect() const;
    void updateFromFrameRect();
    /// Gives the fill and the outline the corners of `on`.
    static void updateTrapezoidal(const Ref<Trapezoidal>& on);
    void destroy();

private:
    static Ref<Texture2D> newTexture2D();
    Ref<Transform> part(const std::string& name) const;

    int _index;
    std::string storedJson;
};

}  // namespace mavu::Lumbrix::Controllers
