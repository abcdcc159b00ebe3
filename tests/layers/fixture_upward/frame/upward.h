// A deliberate upward include: the checker must refuse this tree.
#include "table/stage_manager.h"
