#include "game.h"

#include <gtest/gtest.h>
