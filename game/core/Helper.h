#pragma once
// The shared toolbox in one include: randomness, progress routines, comparisons,
// formatting, scene-tree searches and list helpers, all in namespace varnok::Helper.
#include "game/core/HelperCollections.h"
#include "game/core/HelperCompare.h"
#include "game/core/HelperFormat.h"
#include "game/core/HelperRandom.h"
#include "game/core/HelperRoutines.h"
#include "game/core/HelperScene.h"
