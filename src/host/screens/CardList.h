#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

class RawImage;

/// Reads the file off the main thread and shows it, at most `longestSide` pixels large. The texture goes with the
/// image. Its last value is false when the file is no picture.
Routine showPicture(Ref<RawImage> image, std::string path, int longestSide);

/// Fills the layout on its object with copies of a mold, no more of them than scrolling has come near.
class CardList : public UiComponent {
public:
    /// Each part goes to the mold's descendant of that name.
    struct Card {
        std::string name;
        std::string title, detail;
        std::string icon;  ///< Shown until there is a picture.
        std::string picture;
        std::function<void()> clicked;
    };

    Ref<SceneObject> mold;
    Ref<SceneObject> empty;  ///< Shown while there are no cards; may be null.
    int pictureSize = 256;

    void show(std::vector<Card> cards);

    static void describe(Class<CardList>& c);

protected:
    void onFrame() override;

private:
    void addBatch();
    Ref<SceneObject> build(const Card& card);
    Routine loadPictures(size_t from, size_t to);

    std::vector<Card> cards_;
    std::vector<Ref<SceneObject>> built_;
};

}  // namespace mavu
