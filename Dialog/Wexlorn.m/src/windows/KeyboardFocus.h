#pragma once

// For the message pre-translation of the native top-level windows.

#include <vector>

#include "platform/Win32.h"

/// For Ctrl with `key` in an edit window. True when the pre-translation is to stop, and answer `result`.
bool FilterEditorControlKey(HWND window, UINT key, BOOL& result);

/// Appends the visible, enabled black boxes in and under `window`, each after those that it holds.
void CollectViewerWindows(HWND window, std::vector<HWND>& viewers);

/// Whether `window`, or one of its parents below `top`, shows HTML, whose keys are its own.
bool LiesInHtmlView(HWND window, HWND top);

/// Puts the lowest window first, and of those in one row the rightmost.
void SortWindowsByPosition(std::vector<HWND>& windows);

class CWnd;
class l_KYTDialog;

/// Where the menu of a push button that opens it under the left button comes.
enum class LeftButtonMenuPlace { Click, ButtonTop };

/// For a click in `owner` or below it: the letter of `owner` asks for the contextual menus under the point when the
/// click is the one that opens them (the right button, or the left one on a push button that asks for that).
void RequestContextualMenu(const MSG& message, CWnd& owner, l_KYTDialog& letter, LeftButtonMenuPlace place);
