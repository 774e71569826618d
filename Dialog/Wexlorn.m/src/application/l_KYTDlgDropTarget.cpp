/*
 * Forwards the drop events of one window to the interactive application, together with the dialog
 * object the target was made for. Each event first passes the same test, Takes, and is refused
 * when it fails. Entering drags can also be traced, with their formats and Unicode text, when a
 * switch is set.
 */
#include "wexlorn/application/l_KYTDlgDropTarget.h"

#include <ole2.h>

#include <atomic>

#include "application/DragData.h"
#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/text/Encoding.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/ComPtr.h"
#include "wexlorn/application/KYTDlgDragDataObject.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

using namespace wexlorn;

namespace {

// Counts only the enters that are traced; the printed number is the one before the increment, so
// the first is 0.
std::atomic<int> tracedEnters = 0;

void TraceFormats(IDataObject& data) {
  ComPtr<IEnumFORMATETC> formats;
  if (FAILED(data.EnumFormatEtc(DATADIR_GET, formats.Put())) || !formats) return;
  for (FORMATETC format; formats->Next(1, &format, nullptr) == S_OK;) {
    // The enumerator allocates the target device for the caller, who must free it for each format.
    if (format.ptd) CoTaskMemFree(format.ptd);
    int status = 0;
    const char* name = ClipboardFormatToString(format.cfFormat, status);
    // Formats without a known name are printed by their number.
    status == 0 ? Print(" Format=%s\n\r", name) : Print(" Format=%X\n\r", format.cfFormat);
  }
}

void TraceText(const COleDataObject& data) {
  if (!data.IsDataAvailable(CF_UNICODETEXT)) return;
  const UniqueGlobal block = data.GetGlobalData(CF_UNICODETEXT);
  if (!block) return;
  const std::wstring text = WideTextOf(block);
  Print("l_KYTDlgDropTarget::OnDragEnter CF_UNICODETEXT format found\n\r");
  Print("  string contents=%s\n\r", ToUtf8(text).c_str());
  Print("  string contents in hex=");
  // Four hex digits for each UTF-16 unit, so "A" gives 0041; the 0000 printed afterwards stands
  // for the terminator.
  for (const wchar_t unit : text) Print("%04X", static_cast<unsigned>(unit));
  Print("0000\n\r");
}

/// What comes into the application, for whoever looks into a drag that goes wrong.
void TraceEnter(CWnd* window, const COleDataObject& data) {
  if (!IsSwitchSet<"KYTDlgDragTraces">() || !data.GetInterface()) return;
  Print("l_KYTDlgDropTarget::OnDragEnter static count=%d Window handle=%p\n\r", tracedEnters++,
        static_cast<void*>(CWnd::HandleOf(window)));
  TraceFormats(*data.GetInterface());
  TraceText(data);
}

}  // namespace

l_KYTDlgDropTarget::l_KYTDlgDropTarget(CWnd* window, l_KYTDialog* letter) : _letter(letter) {
  // Without a window handle nothing is registered, and the object receives no drops until Register
  // is called.
  if (CWnd::HandleOf(window)) Register(window);
}

// Tested anew for each event, because the window can be disabled, or the application go, while a
// drag is under way.
bool l_KYTDlgDropTarget::Takes(CWnd* window) const {
  return _letter && The_l_KYTInteractiveApplication && window && window->IsWindowEnabled();
}

DROPEFFECT l_KYTDlgDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) {
  // Traced before the test, so that refused drags show up as well.
  if (data) TraceEnter(window, *data);
  if (!Takes(window)) return DROPEFFECT_NONE;
  return The_l_KYTInteractiveApplication->OnDragEnter(_letter, data, keys, point);
}

DROPEFFECT l_KYTDlgDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) {
  if (!Takes(window)) return DROPEFFECT_NONE;
  return The_l_KYTInteractiveApplication->OnDragOver(_letter, data, keys, point);
}

void l_KYTDlgDropTarget::OnDragLeave(CWnd* window) {
  if (Takes(window)) The_l_KYTInteractiveApplication->OnDragLeave(_letter);
}

BOOL l_KYTDlgDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) {
  if (!Takes(window)) return FALSE;
  return The_l_KYTInteractiveApplication->OnDrop(_letter, data, effect, point);
}
