// Downward includes are fine.
#include "frame/upward.h"
#include "platform/log.h"
