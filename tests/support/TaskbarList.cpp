/*
 * Puts recorders in place of two system services within the test process. COM gets a class factory
 * for the taskbar list, and the platform module's imported thumbnail call is pointed at a function
 * here. Both write what they receive into function-local statics, which tests read and reset
 * through references and which outlive the objects that filled them. A registration lasts until
 * its cookie is revoked, a redirection until its TaskbarThumbnails is destroyed.
 */
#include "tests/support/TaskbarList.h"

#include <cstring>
#include <utility>

#include "platform/wnd/ComPtr.h"
#include "tests/support/ImportTable.h"

namespace wexlorn::test {
namespace {

class Factory : public ComObject<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    const ComPtr<ITaskbarList3> list = ComPtr<ITaskbarList3>::Adopt(new TaskBarList);
    return list->QueryInterface(id, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

const void*& OriginalThumbnailCall() {
  static const void* original = nullptr;
  return original;
}

/// Points the platform's calls of DwmSetIconicThumbnail at `target`.
void RedirectThumbnails(const void* target) {
  imports::ForEachImport(
      GetModuleHandleW(L"WexlornPlatform.dll"), [target](const char* library, const char* function, std::byte* slot) {
        if (_stricmp(library, "dwmapi.dll") != 0 || std::strcmp(function, "DwmSetIconicThumbnail") != 0) return;
        // Read once: on the way back the slot holds LookAtThumbnail, which must not be taken for
        // the original.
        if (!OriginalThumbnailCall()) OriginalThumbnailCall() = imports::ReadSlot(slot);
        imports::WriteSlot(slot, target);
      });
}

HRESULT WINAPI LookAtThumbnail(HWND, HBITMAP bitmap, DWORD) {
  DIBSECTION section{};
  // GDI leaves bmBits null for a bitmap that is no DIB section, so such a bitmap is refused.
  if (!GetObjectW(bitmap, sizeof section, &section) || !section.dsBm.bmBits) return E_INVALIDARG;
  std::uint32_t corner = 0;
  // The first four bytes are the top-left pixel when the bitmap is top-down with 32 bits a pixel.
  std::memcpy(&corner, section.dsBm.bmBits, sizeof corner);
  TaskbarThumbnails::Last() = {{section.dsBm.bmWidth, section.dsBm.bmHeight}, corner};
  return S_OK;
}

}  // namespace

TaskbarThumbnails::TaskbarThumbnails() {
  // Emptied first, so that a picture from an earlier test is not taken for a new one.
  Last() = {};
  RedirectThumbnails(reinterpret_cast<const void*>(&LookAtThumbnail));
}

TaskbarThumbnails::~TaskbarThumbnails() {
  RedirectThumbnails(OriginalThumbnailCall());
}

TaskbarThumbnails::Picture& TaskbarThumbnails::Last() {
  static Picture last{};
  return last;
}

std::vector<std::string>& TaskBarList::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::vector<TaskBarList::TabCall>& TaskBarList::TabCalls() {
  static std::vector<TabCall> calls;
  return calls;
}

HRESULT& TaskBarList::RegisterAnswer() {
  static HRESULT answer = S_OK;
  return answer;
}

HRESULT TaskBarList::SetProgressValue(HWND, ULONGLONG done, ULONGLONG total) {
  return Note(std::to_string(done) + " of " + std::to_string(total));
}

HRESULT TaskBarList::SetProgressState(HWND, TBPFLAG state) {
  return Note(state == TBPF_NOPROGRESS ? "none" : state == TBPF_NORMAL ? "normal" : "other");
}

HRESULT TaskBarList::RegisterTab(HWND tab, HWND) {
  // Noted even when the answer set by the test is a refusal.
  NoteTab("register", tab);
  return RegisterAnswer();
}

DWORD TaskBarList::Register() {
  DWORD cookie = 0;
  const ComPtr<IClassFactory> factory = ComPtr<IClassFactory>::Adopt(new Factory);
  // COM takes its own reference to the factory, so the local one may go on return.
  CoRegisterClassObject(CLSID_TaskbarList, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  return cookie;
}

HRESULT TaskBarList::Note(std::string call) {
  Calls().push_back(std::move(call));
  return S_OK;
}

HRESULT TaskBarList::NoteTab(const char* call, HWND tab) {
  TabCalls().push_back({call, tab});
  return S_OK;
}

}  // namespace wexlorn::test
