/*
 * Defines the global pointer Static, which starts out null.
 */
#include "wexlorn/core/l_KYTDlgStatic.h"

l_KYTDlgStatic* Static = nullptr;

l_KYTDlgStatic::l_KYTDlgStatic() = default;

l_KYTDlgStatic::~l_KYTDlgStatic() = default;
