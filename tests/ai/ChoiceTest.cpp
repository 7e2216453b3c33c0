#include "ai/AI.h"

#include <gtest/gtest.h>
