// Marks of one colour that add up where they overlap.
#include "mark"
#pragma blend buildUp

vec4 shade() { return mark(); }
