// The pieces that every template is built from, so that all screens look like one game.
#pragma once

#include "kit/backdrop.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/layout.h"
#include "kit/motion.h"
#include "kit/picture.h"
#include "kit/sheen.h"
#include "kit/sheet.h"
#include "kit/theme.h"
#include "kit/toggle.h"
