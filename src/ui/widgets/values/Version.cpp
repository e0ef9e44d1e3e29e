/*
 * Sets the text once, on creation, from the string literal MAVU_VERSION.
 */
#include "ui/widgets/values/Version.h"

#include "foundation/helpers/TextEx.h"

namespace mavu {

void Version::onCreate() { TextEx::autoSetText(this, std::string("Version " MAVU_VERSION)); }

}  // namespace mavu
