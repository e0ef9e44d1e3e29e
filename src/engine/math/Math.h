#pragma once

// Everything of the mathematics. Space is left-handed (x right, y up, z forward), in metres and degrees.

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
