#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/text/TextSettings.h"

namespace mavu {

class Mesh;
class MeshRenderer;
class Texture2D;

/// A text that stands in the scene, readable along its +z. The mesh renderer on its object draws it, and is added if
/// missing; give that a material ("overlay", say) to change how. An em is `fontSize` x `characterSize` / 10 units.
class TextMesh : public Component {
public:
    const std::string& text() const { return _text; }
    void setText(const std::string& text) { set(_text, text); }
    Color color() const { return _color; }
    void setColor(Color color);
    /// The point of the text that lies on the object.
    TextAnchor anchor() const { return _anchor; }
    void setAnchor(TextAnchor anchor) { set(_anchor, anchor); }
    TextAlignment alignment() const { return _alignment; }
    void setAlignment(TextAlignment alignment) { set(_alignment, alignment); }
    float characterSize() const { return _characterSize; }
    void setCharacterSize(float size) { set(_characterSize, size); }
    int fontSize() const { return _fontSize; }
    void setFontSize(int size) { set(_fontSize, std::max(size, 1)); }
    FontStyle fontStyle() const { return _fontStyle; }
    void setFontStyle(FontStyle style) { set(_fontStyle, style); }
    float lineSpacing() const { return _lineSpacing; }
    void setLineSpacing(float factor) { set(_lineSpacing, factor); }
    bool richText() const { return _richText; }
    void setRichText(bool value) { set(_richText, value); }

    static void describe(Class<TextMesh>& c);

protected:
    void onCreate() override;
    void onLateFrame() override { refresh(); }
    void onDestroy() override;

private:
    template <class T>
    void set(T& member, const T& value) {
        if (member == value) return;
        member = value;
        _isStale = true;
        refresh();
    }
    /// Paints the text anew if it has changed and could be seen.
    void refresh();

    std::string _text;
    Color _color = Color::white;
    TextAnchor _anchor = TextAnchor::UpperLeft;
    TextAlignment _alignment = TextAlignment::Left;
    float _characterSize = 1, _lineSpacing = 1;
    int _fontSize = 13;
    FontStyle _fontStyle = FontStyle::Normal;
    bool _richText = true;

    bool _isStale = true;
    Ref<MeshRenderer> _renderer;
    Ref<Mesh> _quad;
    Ref<Texture2D> _picture;  ///< Of the whole text, with mipmaps, which keep it calm at a distance.
};

}  // namespace mavu
