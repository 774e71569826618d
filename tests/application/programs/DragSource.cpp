// Another application, in bare Win32, that drags something into ours with real mouse input:
//
//     DragSource text|files X Y [X Y ...] -- ITEM...
//
// It presses the mouse in a window of its own and drags through the screen points. At each point it waits until the
// target under it has answered, and at the last one until that target accepts the drop, or has refused it again and
// again; then it releases the button.
// `text` offers the one item as CF_UNICODETEXT without a terminating null character; `files` offers the items as a
// shell list of files. The exit code tells how it went.

#include <windows.h>

#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

enum Exit : int { kDropped = 0, kBadArguments = 2, kNoOle = 3, kNoWindow = 4, kNotDropped = 5, kTimedOut = 6 };

constexpr UINT_PTR kStepTimer = 1;
constexpr UINT kStepPeriod = 20;
// A leg runs from one route point to the next and is covered in three equal moves, so windows on
// the way also see the mouse pass.
constexpr int kHopsPerLeg = 3;
constexpr int kRefusals = 10;
// Milliseconds, counted from the construction of the Route.
constexpr ULONGLONG kPatience = 20000;
// SendInput spreads the primary screen over this many steps in each direction when coordinates are
// absolute.
constexpr LONG kAbsoluteRange = 0x10000;
constexpr int kWindowSize = 80;

struct Offer {
  CLIPFORMAT format;
  std::vector<unsigned char> bytes;
};

/// Hands out a fresh copy of its blocks, which the receiver frees.
class DataObject final : public IDataObject {
 public:
  explicit DataObject(std::vector<Offer> offers) : _offers(std::move(offers)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == IID_IDataObject ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++_references; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --_references;
    // The object deletes itself with its last reference, so it must come from new. The count is
    // returned from a local because the member is gone by then.
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    const Offer* offer = Find(format);
    if (!offer) return DV_E_FORMATETC;
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, offer->bytes.size());
    if (!block) return E_OUTOFMEMORY;
    std::memcpy(GlobalLock(block), offer->bytes.data(), offer->bytes.size());
    GlobalUnlock(block);
    *medium = {};
    // The cleared medium has a null pUnkForRelease, which tells the receiver to free the block
    // itself through ReleaseStgMedium.
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = block;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override { return Find(format) ? S_OK : DV_E_FORMATETC; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> list;
    for (const Offer& offer : _offers) list.push_back({offer.format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    // The enumerator works on its own copy of the formats, so the local list may go when this
    // returns.
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(list.size()), list.data(), formats);
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    // Cleared although the call fails, so that the caller finds no stray device pointer in its
    // structure.
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  const Offer* Find(const FORMATETC* format) const {
    // `tymed` is a set of bits: a request that accepts several media is served as long as global
    // memory is among them.
    if (!format || !(format->tymed & TYMED_HGLOBAL) || format->dwAspect != DVASPECT_CONTENT) return nullptr;
    for (const Offer& offer : _offers) {
      // The pointer stays valid as long as the object does, since _offers is not changed after
      // construction.
      if (offer.format == format->cfFormat) return &offer;
    }
    return nullptr;
  }

  std::vector<Offer> _offers;
  // Starts with the creator's reference, which main gives back with Release.
  ULONG _references = 1;
};

/// Walks the route from a timer, which DoDragDrop's loop dispatches, and remembers what the targets answered.
class Route final : public IDropSource {
 public:
  explicit Route(std::vector<POINT> points) : _points(std::move(points)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == IID_IDropSource ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // The Route lives on main's stack, so references are not counted and no Release may delete it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    // The button release that LetGo sends arrives here as a missing MK_LBUTTON and turns the drag
    // into a drop.
    return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
    // OLE calls this after each answer from the target, so the count tells Step whether the last
    // move has been seen.
    ++_answers;
    _effect = effect;
    return DRAGDROP_S_USEDEFAULTCURSORS;
  }

  void Step() {
    // Checked before anything else: a target that never answers would otherwise hold the route at
    // the return below for good.
    if (GetTickCount64() > _deadline) {
      _timedOut = true;
      return LetGo();
    }
    if (_answers == _answersBefore) return;  // The target has not seen the last move yet.
    // Two points make 2 * 3 = 6 moves, for _hop 0 to 5. From then on the mouse rests on the last
    // point until the drop is accepted or refused often enough.
    if (_hop < static_cast<int>(_points.size()) * kHopsPerLeg) return MoveOn();
    // A target that keeps refusing will not take the drop, which is then left to fail.
    if (_effect != DROPEFFECT_NONE || _answers - _answersBefore >= kRefusals) LetGo();
  }

  /// Puts the mouse where the route starts.
  void Start(POINT start) {
    _start = start;
    MoveTo(start);
  }

  bool HasTimedOut() const { return _timedOut; }

 private:
  void MoveOn() {
    // With three hops in each leg, _hop 4 belongs to the second leg: it goes from point 0 to point
    // 1 and covers part 2 of 3, two thirds of the way.
    const POINT to = _points[_hop / kHopsPerLeg];
    const POINT from = _hop < kHopsPerLeg ? _start : _points[_hop / kHopsPerLeg - 1];
    // Runs from 1 to 3, so the third hop of a leg lands exactly on its point.
    const int part = _hop % kHopsPerLeg + 1;
    ++_hop;
    MoveTo({from.x + (to.x - from.x) * part / kHopsPerLeg, from.y + (to.y - from.y) * part / kHopsPerLeg});
  }

  void MoveTo(POINT point) {
    // Step stays where it is until _answers has grown past this number.
    _answersBefore = _answers;
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // Rounded up, because the way back to pixels cuts off. On a screen 1920 wide, x = 100 gives
    // 3414, which maps back to 100; rounding down would give 3413 and land on 99.
    move.mi.dx = (point.x * kAbsoluteRange + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
    move.mi.dy = (point.y * kAbsoluteRange + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
    SendInput(1, &move, sizeof move);
  }

  void LetGo() {
    // The timer goes on calling Step until the drag has ended, and the button must be released
    // just once.
    if (_released) return;
    _released = true;
    INPUT up{};
    up.type = INPUT_MOUSE;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &up, sizeof up);
  }

  std::vector<POINT> _points;
  POINT _start{};
  int _hop = 0;
  int _answers = 0;
  int _answersBefore = -1;
  DWORD _effect = DROPEFFECT_NONE;
  bool _released = false;
  bool _timedOut = false;
  ULONGLONG _deadline = GetTickCount64() + kPatience;
};

// A timer procedure gets no pointer of its own, so the route is passed here. It is set only for
// the duration of DoDragDrop; at other times OnStepTimer does nothing.
Route* route = nullptr;

void CALLBACK OnStepTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (route) route->Step();
}

std::vector<unsigned char> TextBlock(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // The size counts the characters alone: three letters give 6 bytes and no null.
  return {bytes, bytes + text.size() * sizeof(wchar_t)};
}

std::vector<unsigned char> FileListBlock(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) list += path + L'\0';
  // Each path ends in a null and one more closes the list, so "a" and "b" become five characters,
  // 10 bytes after the header.
  list += L'\0';
  DROPFILES header{};
  // The offset at which the receiver finds the paths, counted from the start of the block.
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::vector<unsigned char> block(sizeof header + list.size() * sizeof(wchar_t));
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, list.data(), list.size() * sizeof(wchar_t));
  return block;
}

int Drag(DataObject& data, Route& walk) {
  const int right = GetSystemMetrics(SM_CXSCREEN);
  const int bottom = GetSystemMetrics(SM_CYSCREEN);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszClassName = L"DragSource";
  RegisterClassW(&windowClass);
  // Topmost, so that the press made below lands in it. On a screen 1920 wide it covers 1760 to
  // 1840, and its middle, where the route starts, is 1800.
  const HWND window = CreateWindowExW(WS_EX_TOPMOST, L"DragSource", L"Drag source", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                      right - 2 * kWindowSize, bottom - 2 * kWindowSize, kWindowSize, kWindowSize,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return kNoWindow;
  UpdateWindow(window);
  walk.Start({right - 2 * kWindowSize + kWindowSize / 2, bottom - 2 * kWindowSize + kWindowSize / 2});
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &down, sizeof down);
  // DoDragDrop reads the button's state, which is down once the window has seen the press.
  for (MSG message{}; message.message != WM_LBUTTONDOWN;) {
    // Stops on a quit message (0) and on an error (-1) alike, as the press would then never come.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return kNoWindow;
    DispatchMessageW(&message);
  }

  route = &walk;
  SetTimer(nullptr, kStepTimer, kStepPeriod, OnStepTimer);
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = DoDragDrop(&data, &walk, DROPEFFECT_COPY, &effect);
  // Cleared before returning, since `walk` belongs to the caller and a late timer message must not
  // reach it.
  route = nullptr;
  DestroyWindow(window);
  // Tested first: giving up also releases the button, and the drop that may follow must not pass
  // for a success.
  if (walk.HasTimedOut()) return kTimedOut;
  // The result says only that the button was released over a target; the effect says whether the
  // target took the copy.
  return result == DRAGDROP_S_DROP && effect == DROPEFFECT_COPY ? kDropped : kNotDropped;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments(words + 1, words + count);
  LocalFree(words);

  std::vector<POINT> points;
  size_t word = 1;
  // Steps through the coordinates in pairs. For `text 10 20 -- hello`, `word` goes from 1 to 3,
  // where the separator stands, and the items start at 4.
  for (; word + 1 < arguments.size() && arguments[word] != L"--"; word += 2) {
    points.push_back({std::stoi(arguments[word]), std::stoi(arguments[word + 1])});
  }
  if (arguments.empty() || points.empty() || word >= arguments.size() || arguments[word] != L"--") {
    return kBadArguments;
  }
  const std::vector<std::wstring> items(arguments.begin() + static_cast<std::ptrdiff_t>(word) + 1, arguments.end());

  std::vector<Offer> offers;
  if (arguments[0] == L"text" && items.size() == 1) {
    offers.push_back({CF_UNICODETEXT, TextBlock(items[0])});
  } else if (arguments[0] == L"files" && !items.empty()) {
    offers.push_back({CF_HDROP, FileListBlock(items)});
  } else {
    return kBadArguments;
  }

  // DoDragDrop works only on a thread on which OLE has been initialised.
  if (FAILED(OleInitialize(nullptr))) return kNoOle;
  auto* data = new DataObject(std::move(offers));
  Route walk(std::move(points));
  const int exit = Drag(*data, walk);
  // Gives up the creator's reference while OLE is still running.
  data->Release();
  OleUninitialize();
  return exit;
}
