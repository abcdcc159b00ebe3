#include "economy/economy_hooks.h"
