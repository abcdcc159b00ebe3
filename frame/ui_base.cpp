#include "frame/ui_base.h"

void UIBase::CloseM(bool isDestroy) {
    // Destroyed at the end of this frame: the button handler that usually calls this is still running.
    if (isDestroy)
        Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}
