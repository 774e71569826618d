#pragma once

#include <vector>

#include "platform/Win32.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/ComPtr.h"
#include "wexlorn/core/WeakLetter.h"
// After windows.h.
#include <shobjidl.h>

class l_KYTDlgFile;

/// The native side of a file box for one display: the system's open or save dialog, seen through its COM interfaces.
/// It never has a native window of its own. Without a system dialog every operation does nothing, or answers as if
/// the user had cancelled.
class l_KYTDlgMfcFileDialog : public CWnd {
 public:
  l_KYTDlgMfcFileDialog(l_KYTDlgFile* letter, bool open);
  ~l_KYTDlgMfcFileDialog() override;
  l_KYTDlgMfcFileDialog(const l_KYTDlgMfcFileDialog&) = delete;
  l_KYTDlgMfcFileDialog& operator=(const l_KYTDlgMfcFileDialog&) = delete;

  DWORD GetOptions() const;
  void SetOptions(DWORD options);
  void AddCheckButton(DWORD id, const KYTUnicodeString& label, int checked);
  int GetCheckButtonState(DWORD id) const;
  /// Nothing unless both lists have the same, non-zero size.
  void SetFileTypes(const std::vector<KYTUnicodeString>& names, const std::vector<KYTString>& patterns);
  /// 0-based.
  void SetFileTypeIndex(int index);
  /// 0-based; -1 when the dialog cannot tell.
  int GetFileTypeIndex() const;
  void SetFileName(const KYTUnicodeString& name);
  KYTUnicodeString GetFileName() const;
  void SetTitle(const KYTUnicodeString& title);
  /// A path that the shell cannot parse leaves the dialog's folder as it was.
  void SetFolder(const KYTUnicodeString& path);
  /// 1 when the dialog ended with a choice, 2 otherwise.
  int ShowModal(HWND owner);
  /// The paths of the chosen items; a URL for an item without file-system path.
  std::vector<KYTUnicodeString> GetResults() const;
  HWND GetDialogHandle() const;

  /// What the events object hands on. Answers as `IFileDialogEvents` does.
  virtual HRESULT OnFileOk();
  virtual HRESULT OnTypeChange();

 private:
  wexlorn::WeakLetter<l_KYTDlgFile> _letter;
  wexlorn::ComPtr<IFileDialog> _dialog;
  wexlorn::ComPtr<IFileOpenDialog> _openDialog;
  wexlorn::ComPtr<IFileSaveDialog> _saveDialog;
  wexlorn::ComPtr<IFileDialogCustomize> _customize;
  DWORD _cookie = 0;
};

/// Hears the system dialog's events for one file dialog window.
class l_KYTDlgMfcFileDialogEvents : public IFileDialogEvents {
 public:
  explicit l_KYTDlgMfcFileDialogEvents(l_KYTDlgMfcFileDialog* window) : _window(window) {}
  virtual ~l_KYTDlgMfcFileDialogEvents() = default;
  l_KYTDlgMfcFileDialogEvents(const l_KYTDlgMfcFileDialogEvents&) = delete;
  l_KYTDlgMfcFileDialogEvents& operator=(const l_KYTDlgMfcFileDialogEvents&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++_references; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog*) override;
  HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override;
  HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override {
    return E_NOTIMPL;
  }

 private:
  ULONG _references = 1;
  l_KYTDlgMfcFileDialog* _window;
};

namespace wexlorn {

/// The extension that a type pattern gives a typed name: from its third character to its first ";". Empty for a
/// pattern that does not begin with "*.", and for "*".
KYTUnicodeString ExtensionOfPattern(const KYTUnicodeString& pattern);
/// `name` with the extension of its last path component replaced by `extension`, or given one when it has none.
KYTUnicodeString WithExtension(const KYTUnicodeString& name, const KYTUnicodeString& extension);

}  // namespace wexlorn
