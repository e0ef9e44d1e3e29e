#pragma once

// Including this gives all that a component usually needs.

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
