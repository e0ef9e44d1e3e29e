#pragma once

#include "engine/core/Component.h"

namespace mavu {

class MessageBox;
class Texture;

/// What the lists of archives and of drawing documents do alike.
namespace FileRows {

/// Puts the picture, at its pixel size, into the row's "icon" if that still shows `placeholder` and the file exists.
Routine loadThumbnail(Ref<Transform> row, Ref<Texture> placeholder, std::string path);

/// The box lists the names as they were typed, as many as leave its buttons on the screen.
Ref<MessageBox> askToDelete(const std::vector<std::string>& names);

}  // namespace FileRows
}  // namespace mavu
