/*
 * Skips an empty half; the executed flag changes only after both halves return.
 */
#include "table/commands_pair.h"

void CommandsPair::execute() {
    if (command1) command1->execute();
    if (command2) command2->execute();
    executed = true;
}

void CommandsPair::unexecute() {
    if (command2) command2->unexecute();
    if (command1) command1->unexecute();
    executed = false;
}
