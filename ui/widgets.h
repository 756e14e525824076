#pragma once
// Everything a window is built with: the control builders, what screen readers hear, and
// where the keyboard focus goes.

#include "controls.h"
#include "focus.h"
#include "phrases.h"
#include "reader.h"
