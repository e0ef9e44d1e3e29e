// Marks that take alpha away. Each leaves at least what the stroke's opacity spares of the paper as it was when the
// stroke began (_Before), so that marks of one stroke do not add up where they overlap.
#include "mark"
#pragma blend min
#pragma texture _Before

vec4 shade() { return vec4(1.0, 1.0, 1.0, texelFetch(_Before, ivec2(gl_FragCoord.xy), 0).a * (1.0 - mark().a)); }
