#include "table/stage_manager.h"
