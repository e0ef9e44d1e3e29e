#pragma once

// Including this gives all that an animation usually needs.

#include "tween/TimeEquation.h"
#include "tween/TweenerManager.h"
#include "tween/builders/EquationTweenProxy.h"
#include "tween/builders/ObjectTweenProxy.h"
#include "tween/builders/TransformTweenProxy.h"
