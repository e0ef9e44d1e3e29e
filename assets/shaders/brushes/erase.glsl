// Marks that take alpha away.
#include "mark"
#pragma blend erase

vec4 shade() { return mark(); }
