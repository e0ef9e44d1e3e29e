/*
 * Turns cards into clones of a mold and fills in their pictures afterwards. `show` drops the old
 * clones and builds a first batch, and `onFrame` adds further ones as scrolling gets near the end.
 * Each batch starts a routine that loads its pictures one by one through `showPicture`. built_
 * follows the order of cards_, so one index serves both, and `show` must stop the routines before
 * it replaces either.
 */
#include "host/screens/CardList.h"

#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/ThreadPool.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"

namespace mavu {
namespace {

class TextureOwner : public Component {
public:
    // The new texture is stored before the old one is destroyed; null just lets go of the old one.
    void take(Ref<Texture> texture) { mavu::destroy(std::exchange(texture_, texture)); }

protected:
    void onDestroy() override { take(nullptr); }

private:
    Ref<Texture> texture_;
};

Bitmap readSmall(const std::string& path, int longestSide) try {
    Bitmap picture = decodeImage(Files::readBytes(path));
    // A picture of 4000 × 3000 with a longest side of 256 gets the scale 0.064 and becomes 256 ×
    // 192. Smaller pictures are not enlarged, and a very thin one keeps at least one pixel across.
    const float scale = float(longestSide) / float(std::max(picture.width, picture.height));
    if (scale >= 1) return picture;
    return picture.resized(std::max(1, roundToInt(picture.width * scale)),
                           std::max(1, roundToInt(picture.height * scale)));
} catch (const IoError&) {
    return {};
}

template <class T>
Ref<T> part(const Ref<SceneObject>& card, std::string_view name) {
    // Inactive parts count, because `build` fills the clone before it activates it. The card
    // itself is skipped: it bears a name from the data, and a folder called "icon" would pass for
    // the part.
    for (const auto& each : card->getAllInChildren<T>(Inactive::Include))
        if (each->name() == name && each->object() != card) return each;
    return nullptr;
}

}  // namespace

Routine showPicture(Ref<RawImage> image, std::string path, int longestSide) {
    Background<Bitmap> reading([path, longestSide] { return readSmall(path, longestSide); });
    co_await until([&] { return reading.isDone(); });
    Bitmap picture = reading.take();
    const bool shown = !picture.empty();
    image->setEnabled(shown);
    // The image gets its new texture before the owner destroys the former one, so it is not left
    // with a destroyed texture.
    image->setTexture(shown ? make<Texture2D>(std::move(picture), true) : nullptr);
    image->getOrAdd<TextureOwner>()->take(image->texture());
    co_yield atOnce(shown);
}

void CardList::show(std::vector<Card> cards) {
    stopAllRoutines();
    for (const auto& card : std::exchange(built_, {})) {
        card->setActive(false);
        card->destroy();
    }
    cards_ = std::move(cards);
    if (empty) empty->setActive(cards_.empty());
    getInParent<ScrollView>()->content->setAnchoredPosition({});
    addBatch();
}

void CardList::onFrame() {
    if (built_.size() < cards_.size() && rectTransform().screenRect().y > -float(Screen::height())) addBatch();
}

void CardList::addBatch() {
    constexpr size_t batch = 32;
    const size_t from = built_.size(), to = std::min(cards_.size(), from + batch);
    // 70 cards arrive as 32, 32 and 6, at most one batch a frame.
    for (size_t i = from; i < to; ++i) built_.push_back(build(cards_[i]));
    startRoutine(loadPictures(from, to));
}

Ref<SceneObject> CardList::build(const Card& card) {
    const auto object = mold->clone(transform());
    object->setName(card.name);
    part<Text>(object, "title")->setText(card.title);
    if (const auto detail = part<Text>(object, "detail")) detail->setText(card.detail);
    if (!card.icon.empty()) part<Image>(object, "icon")->setIcon(card.icon);
    if (card.clicked) object->get<Button>()->onClick.add(this, card.clicked);
    object->setActive(true);
    return object;
}

Routine CardList::loadPictures(size_t from, size_t to) {
    // One after the other: a folder of photographs must not fill the memory.
    for (size_t i = from; i < to; ++i) {
        if (cards_[i].picture.empty()) continue;
        const Value shown = co_await showPicture(part<RawImage>(built_[i], "picture"), cards_[i].picture, pictureSize);
        // The icon gives way only to a picture that was really shown; an unreadable file keeps it.
        part<Image>(built_[i], "icon")->setEnabled(!shown.valueOr(false));
    }
}

void CardList::describe(Class<CardList>& c) {
    c.base<UiComponent>();
    c.field("mold", &CardList::mold);
    c.field("empty", &CardList::empty);
    c.field("pictureSize", &CardList::pictureSize);
}

}  // namespace mavu
