// Duktape, compiled from the source that its package ships, because the ready-made library cannot stop a script.

#define DUK_COMPILING_DUKTAPE
#include <duk_config.h>

/// Defined in ScriptEngine.cpp.
bool IsScriptOverdue(void* engine);

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK IsScriptOverdue
#include <duktape.c>
