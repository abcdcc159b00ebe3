#pragma once

#include <functional>
#include <string>

// The engine only knows the standard library, so it reports through this hook; the game
// connects it to its own logger at start-up. With no hook set, lines go to stderr.
enum class EngineLogLevel { Info, Warning, Error };

using EngineLogHook = std::function<void(EngineLogLevel, const std::string&)>;

// Replaces the hook; an empty function restores the stderr default.
void SetEngineLogHook(EngineLogHook hook);

void EngineLog(EngineLogLevel level, const std::string& message);
