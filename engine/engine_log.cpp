/*
 * Sends engine messages to a replaceable hook or, without one, to stderr.
 */
#include "engine/engine_log.h"

#include <iostream>
#include <mutex>

namespace {

std::mutex& HookMutex() {
    // A function-local static is built on first use, so logging works even from another file's
    // static initialiser.
    static std::mutex mutex;
    return mutex;
}

EngineLogHook& Hook() {
    static EngineLogHook hook;
    return hook;
}

const char* LevelName(EngineLogLevel level) {
    switch (level) {
        case EngineLogLevel::Info:
            return "info";
        case EngineLogLevel::Warning:
            return "warning";
        case EngineLogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void SetEngineLogHook(EngineLogHook hook) {
    std::lock_guard<std::mutex> lock(HookMutex());
    Hook() = std::move(hook);
}

void EngineLog(EngineLogLevel level, const std::string& message) {
    EngineLogHook hook;
    {
        // The deal tool runs engines on several threads; copy the hook so a call never races a swap.
        std::lock_guard<std::mutex> lock(HookMutex());
        hook = Hook();
    }
    // Called outside the lock, so a hook may itself log or replace the hook without deadlocking;
    // it can also run on several threads at once.
    if (hook) {
        hook(level, message);
        return;
    }
    std::cerr << "[engine " << LevelName(level) << "] " << message << '\n';
}
