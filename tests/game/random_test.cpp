#include "game.h"

#include <gtest/gtest.h>

TEST(Random, Placeholder) {
    SUCCEED();
}
