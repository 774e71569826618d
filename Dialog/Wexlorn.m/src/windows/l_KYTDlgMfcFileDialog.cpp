#include "windows/l_KYTDlgMfcFileDialog.h"

#include <string>

#include "wexlorn/windows/l_KYTDlgFile.h"

using namespace wexlorn;

namespace {

/// Owns a text that the shell allocated.
struct TaskText {
  ~TaskText() { CoTaskMemFree(text); }
  wchar_t* text = nullptr;
};

constexpr std::string_view kNoDefaultExtension = "_NODEFAULTEXT";

}  // namespace

namespace wexlorn {

KYTUnicodeString ExtensionOfPattern(const KYTUnicodeString& pattern) {
  const std::wstring_view text = pattern.View();
  if (!text.starts_with(L"*.")) return {};
  const std::wstring_view extension =
      text.substr(2, text.find(L';') == std::wstring_view::npos ? std::wstring_view::npos : text.find(L';') - 2);
  return extension == L"*" ? KYTUnicodeString() : KYTUnicodeString(extension);
}

KYTUnicodeString WithExtension(const KYTUnicodeString& name, const KYTUnicodeString& extension) {
  std::wstring text(name.View());
  const std::size_t component = text.find_last_of(L"\\/");
  const std::size_t dot = text.rfind(L'.');
  const bool dotInLastComponent = dot != std::wstring::npos && (component == std::wstring::npos || dot > component);
  text = dotInLastComponent ? text.substr(0, dot + 1) : text + L'.';
  return text + std::wstring(extension.View());
}

}  // namespace wexlorn

l_KYTDlgMfcFileDialog::l_KYTDlgMfcFileDialog(l_KYTDlgFile* letter, bool open) : _letter(letter) {
  if (open) {
    CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, _openDialog.PutVoid());
    _dialog = _openDialog.As<IFileDialog>();
  } else {
    CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog, _saveDialog.PutVoid());
    _dialog = _saveDialog.As<IFileDialog>();
  }
  if (!_dialog) return;
  // The dialog keeps the events object alive.
  auto* events = new l_KYTDlgMfcFileDialogEvents(this);
  _dialog->Advise(events, &_cookie);
  events->Release();
  _customize = _dialog.As<IFileDialogCustomize>();
}

l_KYTDlgMfcFileDialog::~l_KYTDlgMfcFileDialog() {
  if (_dialog) _dialog->Unadvise(_cookie);
  _dialog.Reset();
  _openDialog.Reset();
  _saveDialog.Reset();
  _customize.Reset();
}

DWORD l_KYTDlgMfcFileDialog::GetOptions() const {
  DWORD options = 0;
  if (_dialog && FAILED(_dialog->GetOptions(&options))) options = 0;
  return options;
}

void l_KYTDlgMfcFileDialog::SetOptions(DWORD options) {
  if (_dialog) _dialog->SetOptions(options);
}

void l_KYTDlgMfcFileDialog::AddCheckButton(DWORD id, const KYTUnicodeString& label, int checked) {
  if (_dialog && _customize) _customize->AddCheckButton(id, label.c_str(), checked ? TRUE : FALSE);
}

int l_KYTDlgMfcFileDialog::GetCheckButtonState(DWORD id) const {
  BOOL checked = FALSE;
  if (!_dialog || !_customize || FAILED(_customize->GetCheckButtonState(id, &checked))) return 0;
  return checked ? 1 : 0;
}

void l_KYTDlgMfcFileDialog::SetFileTypes(const std::vector<KYTUnicodeString>& names,
                                         const std::vector<KYTString>& patterns) {
  if (!_dialog || names.empty() || names.size() != patterns.size()) return;
  std::vector<std::wstring> texts;
  texts.reserve(names.size() * 2);
  std::vector<COMDLG_FILTERSPEC> fileTypes;
  for (std::size_t index = 0; index < names.size(); ++index) {
    texts.emplace_back(names[index].View());
    texts.emplace_back(KYTUnicodeString(patterns[index]).View());
  }
  for (std::size_t index = 0; index < names.size(); ++index) {
    fileTypes.push_back({texts[2 * index].c_str(), texts[2 * index + 1].c_str()});
  }
  _dialog->SetFileTypes(static_cast<UINT>(fileTypes.size()), fileTypes.data());
}

void l_KYTDlgMfcFileDialog::SetFileTypeIndex(int index) {
  if (_dialog) _dialog->SetFileTypeIndex(static_cast<UINT>(index + 1));
}

int l_KYTDlgMfcFileDialog::GetFileTypeIndex() const {
  UINT index = 0;
  if (!_dialog || FAILED(_dialog->GetFileTypeIndex(&index))) return -1;
  return static_cast<int>(index) - 1;
}

void l_KYTDlgMfcFileDialog::SetFileName(const KYTUnicodeString& name) {
  if (_dialog) _dialog->SetFileName(name.c_str());
}

KYTUnicodeString l_KYTDlgMfcFileDialog::GetFileName() const {
  TaskText name;
  if (!_dialog || FAILED(_dialog->GetFileName(&name.text)) || !name.text) return {};
  return name.text;
}

void l_KYTDlgMfcFileDialog::SetTitle(const KYTUnicodeString& title) {
  if (_dialog) _dialog->SetTitle(title.c_str());
}

void l_KYTDlgMfcFileDialog::SetFolder(const KYTUnicodeString& path) {
  if (!_dialog || path.IsEmpty()) return;
  ComPtr<IShellItem> folder;
  if (SUCCEEDED(SHCreateItemFromParsingName(path.c_str(), nullptr, IID_IShellItem, folder.PutVoid()))) {
    _dialog->SetFolder(folder.Get());
  }
}

int l_KYTDlgMfcFileDialog::ShowModal(HWND owner) {
  return _dialog && SUCCEEDED(_dialog->Show(owner)) ? 1 : 2;
}

std::vector<KYTUnicodeString> l_KYTDlgMfcFileDialog::GetResults() const {
  std::vector<KYTUnicodeString> paths;
  const auto append = [&paths](IShellItem& item, bool orUrl) {
    TaskText name;
    if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &name.text)) && orUrl) item.GetDisplayName(SIGDN_URL, &name.text);
    if (name.text) paths.emplace_back(name.text);
  };
  if (_openDialog) {
    ComPtr<IShellItemArray> items;
    DWORD count = 0;
    if (FAILED(_openDialog->GetResults(items.Put())) || !items || FAILED(items->GetCount(&count))) return paths;
    for (DWORD index = 0; index < count; ++index) {
      ComPtr<IShellItem> item;
      if (SUCCEEDED(items->GetItemAt(index, item.Put())) && item) append(*item.Get(), true);
    }
  } else if (_saveDialog) {
    ComPtr<IShellItem> item;
    if (SUCCEEDED(_saveDialog->GetResult(item.Put())) && item) append(*item.Get(), false);
  }
  return paths;
}

HWND l_KYTDlgMfcFileDialog::GetDialogHandle() const {
  HWND window = nullptr;
  if (const ComPtr<IOleWindow> ole = _dialog.As<IOleWindow>(); !ole || FAILED(ole->GetWindow(&window))) return nullptr;
  return window;
}

HRESULT l_KYTDlgMfcFileDialog::OnFileOk() {
  // The host hears of the choice, and may end the file box meanwhile.
  l_KYTDlgFile* letter = _letter;
  const l_KYTDialog::Hold hold(letter);
  const bool holdsOpen = letter && !letter->GetKeepQuiet() && letter->OnFileNameOK() != 0;
  return holdsOpen ? S_FALSE : S_OK;
}

HRESULT l_KYTDlgMfcFileDialog::OnTypeChange() {
  if (!_letter || !_dialog) return S_OK;
  UINT index = 0;
  KYTUnicodeString extension;
  if (SUCCEEDED(_dialog->GetFileTypeIndex(&index)) && index > 0) {
    std::vector<KYTUnicodeString> names(index);
    std::vector<KYTString> patterns(index);
    if (_letter->GetFilterStrings(names.data(), patterns.data(), static_cast<int>(index)) >= static_cast<int>(index)) {
      extension = ExtensionOfPattern(KYTUnicodeString(patterns[index - 1]));
    }
  }
  if (!_letter->GetName().View().ends_with(kNoDefaultExtension) && !extension.IsEmpty()) {
    _dialog->SetDefaultExtension(extension.c_str());
  }
  if (const KYTUnicodeString name = GetFileName(); !extension.IsEmpty() && !name.IsEmpty()) {
    _dialog->SetFileName(WithExtension(name, extension).c_str());
  }
  return S_OK;
}

HRESULT l_KYTDlgMfcFileDialogEvents::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  if (id != IID_IUnknown && id != IID_IFileDialogEvents) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IFileDialogEvents*>(this);
  AddRef();
  return S_OK;
}

ULONG l_KYTDlgMfcFileDialogEvents::Release() {
  const ULONG left = --_references;
  if (left == 0) delete this;
  return left;
}

HRESULT l_KYTDlgMfcFileDialogEvents::OnFileOk(IFileDialog*) {
  return _window ? _window->OnFileOk() : E_FAIL;
}

HRESULT l_KYTDlgMfcFileDialogEvents::OnTypeChange(IFileDialog*) {
  return _window ? _window->OnTypeChange() : E_FAIL;
}
