#pragma once

// The numbers of the resources that the library keeps in its DLL. Resource scripts read this file too, so it holds
// nothing but definitions.

/// The cursor of context help.
#define WEXLORN_CONTEXT_HELP_CURSOR 30977
