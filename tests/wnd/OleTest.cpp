#include <memory>

#include "platform/wnd/COleDropSource.h"
#include "platform/wnd/COleDropTarget.h"
#include "platform/wnd/COleMessageFilter.h"
#include "platform/wnd/ComObject.h"
#include "platform/wnd/ComPtr.h"
#include "platform/wnd/Ole.h"
#include "tests/support/Rig.h"
#include "tests/wnd/ScriptedWindow.h"

namespace {

using namespace testing;
using namespace wexlorn;
using namespace wexlorn::test;

constexpr int kPayload = 1234;

/// Offers one number as CF_RIFF, in a block that stays its own.
class NumberData final : public ComObject<IDataObject> {
 public:
  NumberData() : _block(GlobalAlloc(GMEM_FIXED, sizeof(int))) { *static_cast<int*>(_block.Get()) = kPayload; }

  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (FAILED(QueryGetData(format))) return DV_E_FORMATETC;
    *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = _block, .pUnkForRelease = ComPtr(this).Detach()};
    return S_OK;
  }
  HRESULT QueryGetData(FORMATETC* format) override { return format->cfFormat == CF_RIFF ? S_OK : DV_E_FORMATETC; }
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  UniqueGlobal _block;
};

class Inbox : public COleDropTarget {
 public:
  DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint point) override {
    hovered = point;
    const DROPEFFECT effect = data->IsDataAvailable(CF_RIFF) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    if (owner) owner->reset();
    return effect;
  }
  void OnDragLeave(CWnd*) override { left = true; }
  BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint) override {
    const UniqueGlobal block = data->GetGlobalData(CF_RIFF);
    received = *static_cast<int*>(GlobalLock(block));
    GlobalUnlock(block);
    return TRUE;
  }

  CPoint hovered;
  bool left = false;
  int received = 0;
  /// When set, the target deletes itself at the first hover.
  std::unique_ptr<Inbox>* owner = nullptr;
};

class DragAndDrop : public Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.OpenPopup());
    ASSERT_TRUE(inbox->Register(&window));
  }

  DWORD DropAllowing(DWORD effects) {
    const ComPtr target(inbox->GetInterface());
    EXPECT_EQ(target->Drop(data.Get(), 0, POINTL{}, &effects), S_OK);
    return effects;
  }

  ScriptedWindow window;
  std::unique_ptr<Inbox> inbox = std::make_unique<Inbox>();
  ComPtr<NumberData> data = ComPtr<NumberData>::Adopt(new NumberData);
};

TEST_F(DragAndDrop, ARealDragDeliversItsDataInClientCoordinates) {
  constexpr CPoint kDestination(150, 120);
  mouse.Press({window.GetSafeHwnd(), {10, 10}});
  ModalDriver driver;
  driver.Then([&] { mouse.MoveTo({window.GetSafeHwnd(), kDestination}); })
      .When([&] { return inbox->hovered == kDestination; }, [] { mouse.Release(); });

  DWORD effect = DROPEFFECT_NONE;
  EXPECT_EQ(COleDropSource().DoDragDrop(data.Get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect), DRAGDROP_S_DROP);
  EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
  EXPECT_EQ(inbox->received, kPayload);
}

TEST_F(DragAndDrop, AnEffectThatTheSourceForbidsTurnsTheDropIntoALeave) {
  EXPECT_EQ(DropAllowing(DROPEFFECT_MOVE), DWORD{DROPEFFECT_NONE});
  EXPECT_TRUE(inbox->left);
  EXPECT_EQ(inbox->received, 0);
}

TEST_F(DragAndDrop, ATargetDeletedInItsHandlerRefusesAndFreesTheWindow) {
  EXPECT_FALSE(Inbox().Register(&window));
  inbox->owner = &inbox;
  EXPECT_EQ(DropAllowing(DROPEFFECT_COPY), DWORD{DROPEFFECT_NONE});
  EXPECT_TRUE(Inbox().Register(&window));
}

TEST_F(DragAndDrop, AWindowDestroyedBeforeItsTargetRevokesItAndOLELetsItGo) {
  const ComPtr target(inbox->GetInterface());
  window.DestroyWindow();
  EXPECT_EQ(inbox->GetInterface(), nullptr);
  // Ours is the last reference.
  target->AddRef();
  EXPECT_EQ(target->Release(), 1U);
}

TEST(MessageFilter, IsTheThreadsFilterAndRetriesOnlyBusyServers) {
  ASSERT_TRUE(AfxOleInit());
  COleMessageFilter* filter = AfxOleGetMessageFilter();
  filter->EnableBusyDialog(FALSE);
  filter->SetMessagePendingDelay(0);

  ComPtr<IMessageFilter> registered;
  ASSERT_EQ(CoRegisterMessageFilter(nullptr, registered.Put()), S_OK);
  ASSERT_EQ(registered.Get(), filter->GetInterface());
  constexpr DWORD kCancel = static_cast<DWORD>(-1);
  EXPECT_NE(registered->RetryRejectedCall(nullptr, 1000, SERVERCALL_RETRYLATER), kCancel);
  EXPECT_EQ(registered->RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), kCancel);

  AfxOleTerm();
  EXPECT_EQ(AfxOleGetMessageFilter(), nullptr);
}

}  // namespace
