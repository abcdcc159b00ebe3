#include "table/continue_match_link.h"

namespace {
IContinueMatch* registered = nullptr;
}

void ContinueMatchLink::Set(IContinueMatch* match) {
    registered = match;
}

IContinueMatch* ContinueMatchLink::Get() {
    return registered;
}
