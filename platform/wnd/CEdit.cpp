/*
 * Wraps the messages of the system's edit control in typed calls, and creates both the plain
 * control and the rich one, whose library has to be loaded before its window class exists.
 */
#include "platform/wnd/CEdit.h"

#include <richedit.h>

#include <algorithm>
#include <vector>

BOOL CEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"EDIT", nullptr, style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD first = 0;
  DWORD last = 0;
  // The positions come back through the pointers, since the message's return value has just 16
  // bits for each.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
  start = static_cast<int>(first);
  end = static_cast<int>(last);
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
  if (!noScroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::SetReadOnly(BOOL readOnly) {
  SendMessage(EM_SETREADONLY, readOnly);
}

int CEdit::GetLineCount() const {
  return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}

int CEdit::GetFirstVisibleLine() const {
  return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE));
}

void CEdit::LineScroll(int lines, int characters) {
  SendMessage(EM_LINESCROLL, static_cast<WPARAM>(characters), lines);
}

std::wstring CEdit::GetLine(int index) const {
  // A negative answer means that there is no such line. EM_LINELENGTH below takes a character
  // position, not a line number, so this start is needed for it too.
  const auto start = SendMessage(EM_LINEINDEX, static_cast<WPARAM>(index));
  if (start < 0) return {};
  const auto length = static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(start)));
  // The first word of the buffer tells the control how much room it has.
  std::vector<wchar_t> buffer(static_cast<size_t>(std::max(length, 1)) + 1);
  // For an empty line the buffer still has two elements, so this write stays inside it.
  buffer[0] = static_cast<wchar_t>(length);
  const auto copied = SendMessage(EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  // The text is cut by the count, because EM_GETLINE adds no terminating null.
  return std::wstring(buffer.data(), static_cast<size_t>(std::clamp<LRESULT>(copied, 0, length)));
}

CRect CEdit::GetRect() const {
  CRect rect;
  SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

BOOL CRichEditCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  // Loading registers the rich-edit class. The result is kept, so a failed load makes later calls
  // fail too.
  static const bool loaded = LoadLibraryW(L"riched20.dll") != nullptr;
  return loaded && CWnd::Create(RICHEDIT_CLASSW, nullptr, style, rect, parent, id);
}
