// Marks that do not add up, so that the colour's alpha is the stroke's.
#include "mark"
#pragma blend max

vec4 shade() { return mark(); }
