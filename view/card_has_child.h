#pragma once
// Marks a container in the scene: a card with cards on it is not dropped below it.
#include "platform/object.h"

class CardHasChild : public Component {};
