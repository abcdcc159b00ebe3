/*
 * Holds the one shared StageHooks, built on first use.
 */
#include "table/stage_hooks.h"

StageHooks& StageHooks::Instance() {
    static StageHooks hooks;
    return hooks;
}
