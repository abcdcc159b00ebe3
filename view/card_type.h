#pragma once
// The special reward type of a face-down card (the player record's own enumeration).
#include "economy/resource_type.h"
