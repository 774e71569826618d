#include "tests/support/TaskbarList.h"

#include <utility>

#include "platform/wnd/ComPtr.h"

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

}  // namespace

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
  NoteTab("register", tab);
  return RegisterAnswer();
}

DWORD TaskBarList::Register() {
  DWORD cookie = 0;
  const ComPtr<IClassFactory> factory = ComPtr<IClassFactory>::Adopt(new Factory);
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
