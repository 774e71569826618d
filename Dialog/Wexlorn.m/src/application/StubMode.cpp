/*
 * Defines a flag byte with external linkage, zero at start.
 */
#include "wexlorn/application/StubMode.h"

unsigned char KYTDlgBouchon = 0;
