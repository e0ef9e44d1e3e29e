/*
 * Sets GTEST_HAS_PTHREAD before the gtest headers, which read it as they are included.
 */
#include "Precompiled.h"

#define GTEST_HAS_PTHREAD 1
#include <gmock/gmock.h>
#include <gtest/gtest.h>
