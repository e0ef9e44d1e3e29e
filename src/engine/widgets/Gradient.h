#pragma once

#include "engine/widgets/Graphic.h"

namespace mavu {

/// Multiplies the graphic on its object by colours that are spread evenly across the rectangle.
class Gradient : public MeshEffect {
public:
    enum class Direction {
        Vertical,    ///< From top to bottom.
        Horizontal,  ///< From left to right.
    };

    const std::vector<Color>& colors() const { return _colors; }
    void setColors(std::vector<Color> colors);
    Direction direction() const { return _direction; }
    void setDirection(Direction direction);

    void modifyMesh(UiMesh& mesh) override;

    static void describe(Class<Gradient>& c);

private:
    std::vector<Color> _colors{Color::white, Color::gray};
    Direction _direction = Direction::Vertical;
};

}  // namespace mavu
