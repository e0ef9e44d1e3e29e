// Marks that recolour what is there and leave its alpha alone.
#include "mark"
#pragma blend alphaLock

vec4 shade() { return mark(); }
