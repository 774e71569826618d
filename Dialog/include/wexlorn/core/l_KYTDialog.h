#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Types.h"
#include "platform/Win32.h"
#include "platform/objects/Ref.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/DestructionQueues.h"
#include "wexlorn/application/KYTDlgSpeechControl.h"
#include "wexlorn/core/ChildList.h"
#include "wexlorn/core/Geometry.h"
#include "wexlorn/core/Icons.h"
#include "wexlorn/core/Kind.h"
#include "wexlorn/core/Scoped.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDlgList.h"
#include "wexlorn/core/l_KYTDlgStatic.h"
#include "wexlorn/graphics/TextStyle.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"
#include "wexlorn/introspection/StyleBits.h"
#include "wexlorn/layout/Attachment.h"
#include "wexlorn/layout/KYTDlgGridConstraints.h"

class KYTBaseUnknown_var;
class KYTDialog;
class KYTDlgContextualMenu;
class KYTDlgIndexedConstraints;
class KYTDlgSYPIconName;
class KYTDlgSYPPoint;
class KYTDlgSYPRectDimensions;
class KYTMarshal;
class KYTMsgCatalog;
class KYTRscCatalog;
class l_KYTDlgContextualMenu;
class l_KYTDlgDocument;
class l_KYTDlgDropTarget;
class l_KYTDlgToolBar;
class l_KYTDlgLayoutManager;
class l_KYTDlgTab;
class l_KYTDlgWindow;
class l_KYTInteractiveApplication;

namespace Gdiplus {
class Graphics;
}

/// A point on the screen.
using BPoint = CPoint;

/// The base of every letter: the state and the rules of one widget, behind its public object.
///
/// A setter stores its value and marks a change; `update` later carries the marked changes to the native window. A user
/// action comes up from the native window and leaves through `Advise`. All of it runs on the UI thread.
///
/// Any call that can reach the host (`Advise`, `Build`, `update`, a native message) may come back with this letter
/// destroyed, unbuilt or without public object. Its memory stays valid while a `Hold` is on it or on a descendant.
class WEXLORN_API l_KYTDialog {
 public:
  using Kind = wexlorn::Kind;

  /// The bits of the modification mask. A derived letter extends this struct with the bits that it applies itself.
  struct Change {
    static constexpr std::uint64_t Resized = 0x2;  ///< The resize notification is due.
    static constexpr std::uint64_t NativeParent = 0x4;
    static constexpr std::uint64_t Children = 0x8;
    static constexpr std::uint64_t Title = 0x10;
    static constexpr std::uint64_t Cursor = 0x20;
    static constexpr std::uint64_t Size = 0x100;
    static constexpr std::uint64_t Position = 0x200;
    static constexpr std::uint64_t Visibility = 0x400;
    static constexpr std::uint64_t Sensitivity = 0x800;
    static constexpr std::uint64_t Mnemonic = 0x4000;
    static constexpr std::uint64_t Accelerator = 0x8000;
    static constexpr std::uint64_t Icon = 0x10000;
    static constexpr std::uint64_t ContextualMenu = 0x20000;
    static constexpr std::uint64_t Layout = 0x40000;
    static constexpr std::uint64_t OpenContextualMenu = 0x100000;
    static constexpr std::uint64_t WindowPlacement = 0x200000;  ///< A window's own; it goes with its geometry.
    static constexpr std::uint64_t BuildWindow = 0x80000000;    ///< On a window.
    static constexpr std::uint64_t MenuContents = 0x80000000;   ///< On a menu.
  };

  /// The bits of the resources-found mask: what a catalog supplied, and its setter therefore leaves alone.
  struct Resource {
    static constexpr std::uint32_t Loaded = 0x1;
    static constexpr std::uint32_t Title = 0x2;
    static constexpr std::uint32_t Help = 0x4;
    static constexpr std::uint32_t Icon = 0x8;
    static constexpr std::uint32_t Accelerator = 0x10;
    static constexpr std::uint32_t ButtonTitle = 0x20;
    static constexpr std::uint32_t MessageText = 0x40;
    static constexpr std::uint32_t Mnemonic = 0x80;
    static constexpr std::uint32_t ShortHelp = 0x100;
    static constexpr std::uint32_t LongHelp = 0x200;
    static constexpr std::uint32_t LongHelpIconName = 0x400;
    static constexpr std::uint32_t LongHelpId = 0x800;
  };

  static constexpr KYTULONG64 kVisibilityBits = KYTDlgShow | KYTDlgHide;
  static constexpr KYTULONG64 kSensitivityBits = KYTDlgEnable | KYTDlgDisable | KYTDlgUndefined;
  /// The style of a tool bar that lies in the task bar.
  static constexpr KYTULONG64 kTaskBarStyle = 0x1000000;
  /// The style of a dialog box that is built as a part of its father.
  static constexpr KYTULONG64 kEmbeddedDialogStyle = KYTULONG64{1} << 32;

  /// The code with which `OnEvent` hears that a menu item is highlighted.
  static constexpr int kMenuSelectCode = 30292;

  /// Makes a letter and its ancestors busy for the length of a scope, so that none of them is freed under it.
  class WEXLORN_API Hold {
   public:
    explicit Hold(const l_KYTDialog* letter);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    /// True while any letter is held.
    static bool Any();

   private:
    friend class l_KYTDialog;
    const l_KYTDialog* _letter;
    const Hold* _outer;
  };

  /// The destruction guard of a blocking display. A deletion asked for in its scope is carried out when the scope ends.
  class WEXLORN_API BlockingDisplay {
   public:
    explicit BlockingDisplay(l_KYTDialog& letter);
    ~BlockingDisplay();
    BlockingDisplay(const BlockingDisplay&) = delete;
    BlockingDisplay& operator=(const BlockingDisplay&) = delete;

    bool IsDestructionRequested() const;

   private:
    l_KYTDialog& _letter;
    Hold _hold;
    bool _outermost;
  };

  l_KYTDialog(const l_KYTDialog&) = delete;
  l_KYTDialog& operator=(const l_KYTDialog&) = delete;
  /// Only the application deletes a letter, once it is destroyed. A public object that is still there goes with it.
  virtual ~l_KYTDialog();

  // Identity

  bool IsAKindOf(Kind kind) const { return _lineage.Has(kind); }
  template <std::same_as<Kind>... Kinds>
  bool IsAnyOf(Kinds... kinds) const {
    return (IsAKindOf(kinds) || ...);
  }

  /// The public object's class name; null without public object.
  const char* IsA() const;
  /// The name of the library's widget class from which the public object derives, or an empty text.
  const char* GetCharType() const;

  KYTDialog* GetAPIObject() const { return _object; }
  void SetAPIObject(KYTDialog* object) { _object = object; }
  KYTString& GetName() { return _name; }
  const KYTString& GetName() const { return _name; }
  void SetName(const KYTString& name) { _name = name; }
  void* GetUserData() const { return _userData; }
  void SetUserData(void* data) { _userData = data; }

  /// Null before the application exists and after it is gone.
  static l_KYTInteractiveApplication* GetApplication();

  /// What a `WeakLetter` watches.
  std::weak_ptr<const void> LifeToken() const;

  // Style and state

  KYTULONG64 GetStyle() const { return _style; }
  /// True when any of `bits` is set.
  bool HasStyle(KYTULONG64 bits) const { return (_style & bits) != 0; }
  /// Adds bits to the style word; none is ever taken away.
  virtual void SetStyle(KYTULONG64 style);
  /// 1 links the object to the power-input field, 0 unlinks it, and other values change nothing.
  void SetPowerInputLink(int link);

  virtual void SetVisibility(unsigned long visibility);
  virtual unsigned long GetVisibility() const;
  bool IsShown() const { return GetVisibility() == KYTDlgShow; }

  virtual void SetSensitivity(unsigned long sensitivity);
  virtual bool IsUndefinedSensitivityAuthorized() const { return false; }
  unsigned long GetSensitivity() const { return _style & kSensitivityBits; }
  bool IsSetSensitivity() const { return HasStyle(KYTDlgEnable); }
  /// False when the object or an ancestor is disabled. What lies above a contextual menu does not count.
  bool IsGloballySensitive() const;
  /// Makes the children apply their effective sensitivity again.
  void PropagateSensitivity();

  bool IsBuilt() const { return _built; }
  /// True from the start of the destruction on: the object sends nothing any more.
  bool GetKeepQuiet() const { return _keepQuiet; }
  /// True once the object has left the tree for good.
  bool IsDestroyed() const { return _destroyed; }
  bool IsDisplayBlocked() const { return _displayBlocked; }
  void SetDisplayBlocked(bool blocked) { _displayBlocked = blocked; }
  void SetNoSaveState(bool noSaveState) { _noSaveState = noSaveState; }
  void SetPrivateEasyWarning(const KYTUnicodeString& warning) { _privateEasyWarning = warning; }

  // The tree

  l_KYTDialog* GetParent() const { return _father; }
  /// The father that the host named, which differs from `GetParent` under a decorator or an icon box.
  l_KYTDialog* GetOriginalFather() const { return _originalFather; }
  void SetOriginalFather(l_KYTDialog* father) { _originalFather = father; }

  /// Valid until the children change. A loop that can reach the host uses `ForEachChild`.
  std::span<l_KYTDialog* const> GetChildren() const { return _children.View(); }
  /// Visits the present children in order, passing over those that leave meanwhile. No letter is freed during it.
  void ForEachChild(const std::function<void(l_KYTDialog&)>& visit);
  /// In a pass over many letters, at `index`, starts reading into the cache the letter a few places ahead. Letters
  /// have mostly left the cache since they were made, and the pass then does not wait for each of their lines in turn.
  template <class Letters>
  static void FetchAhead(const Letters& letters, size_t index) {
    constexpr size_t kAhead = 2;
    if (index + kAhead >= letters.size()) return;
    if (const l_KYTDialog* ahead = letters[index + kAhead]) ahead->Prefetch();
  }
  virtual int GetChildCount() const;
  /// The 0-based position of a child's public object, or -1.
  virtual int GetChildNumberFromChild(KYTDialog* child) const;
  virtual KYTDialog* GetChildFromChildNumber(int index) const;
  /// The number that the father's list gives the object, which a radio group counts from: its 1-based place, or the
  /// number last set, until the object or a brother before it leaves; 0 while detached.
  int GetNumChild() const;
  /// Gives the object a number among its father's children, and leaves its place alone.
  void SetNumChild(int number);

  virtual void addChild(l_KYTDialog* child);
  virtual void removeChild(l_KYTDialog* child);
  /// Moves the object under `newFather`, or detaches it when that is null. False when the move is refused.
  virtual bool Reparent(l_KYTDialog* newFather);
  /// Called on a moved object and on all its descendants once a move has changed their ancestors.
  virtual void AncestorsChanged();

  /// The nearest of the object and its ancestors that is of `kind`, or null.
  l_KYTDialog* FindAncestor(Kind kind) const;
  /// True for `ancestor` itself and for its descendants.
  bool IsWithin(const l_KYTDialog& ancestor) const;
  /// The window, made under the application, in which the object lies.
  l_KYTDlgWindow* GetMainWindow() const;
  l_KYTDlgWindow* GetWindowFather() const;
  l_KYTDlgWindow* GetWindowOriginalFather() const;
  /// The main window in which the object lies, when it is a document.
  l_KYTDlgDocument* GetDocumentWindow() const;
  /// The nearest tool bar that holds the object, or null.
  l_KYTDlgToolBar* GetToolBarFather() const;
  bool IsInToolBar() const;
  bool IsInTaskBar() const;
  bool IsWndModal() const;
  bool BelongsToAContextualMenu() const { return FindAncestor(Kind::ContextualMenu) != nullptr; }
  /// True when the object or a descendant is of `kind`.
  bool Contains(Kind kind) const;
  /// Appends the windows below the object, each before its own.
  void GetDescendantWindows(l_KYTDlgList& windows) const;
  /// Appends the object, the trees of its children, and a null entry that closes it.
  void dumpTree(l_KYTDlgList* tree);
  /// The first child of `father`, from `start` on, that matches each of the three texts that is not empty.
  static l_KYTDialog* FindWindowExW(l_KYTDialog* father, l_KYTDialog* start, const KYTString& className,
                                    const KYTString& name, const KYTUnicodeString& title);

  // Radio groups: runs of children between separators. A position is a member's 1-based child number.

  /// The next radio button after `child` that the user can reach, going round; null when there is no other.
  l_KYTDialog* GetBrother(l_KYTDialog* child, bool backwards) const;
  l_KYTDialog* GetSelectedBrother(int position) const;
  /// Unchecks the other members of the group.
  void DeselectAllBrothers(int position, bool notify);

  // Texts and icons. A setter is ignored when a catalog supplied the value.

  void SetTitle(const KYTUnicodeString& title);
  KYTUnicodeString& GetTitle();
  void SetHelp(const KYTUnicodeString& help);
  KYTUnicodeString& GetHelp();
  void SetShortHelp(const KYTUnicodeString& help);
  KYTUnicodeString& GetShortHelp();
  void SetLongHelp(const KYTUnicodeString& help);
  KYTUnicodeString& GetLongHelp();
  /// The long help of this object or of the nearest father that has one, up to the first window; null for none.
  KYTUnicodeString* GetNearestLongHelp();
  /// Shows the long help at the cursor: with `nearest`, that of the nearest father too, and with `adviseWhenNone` the
  /// help notification when there is none. `option` 0 is the long help that hovering brings.
  void KYTDlgHelp(int option, int adviseWhenNone, int nearest);
  void SetLongHelpIconName(const KYTString& name);
  KYTString& GetLongHelpIconName() { return _longHelpIconName; }
  void SetLongHelpId(const KYTUnicodeString& id);
  KYTUnicodeString GetLongHelpId() const { return _longHelpId; }
  void SetPowerInputHelp(const KYTUnicodeString& help);
  KYTUnicodeString& GetPowerInputHelp() { return _powerInputHelp; }
  void SetMnemonic(KYTUnicodeChar mnemonic);
  KYTUnicodeChar GetMnemonic();

  void SetIconName(const KYTString& normal, const KYTString& selected, const KYTString& focused,
                   const KYTString& disabled, bool forceSmall);
  void GetIconName(KYTString& normal, KYTString& selected, KYTString& focused, KYTString& disabled) const;
  /// Sets a one-bit icon whose rows are padded to whole bytes.
  void SetIconBitmap(const unsigned char* bits, int width, int height, unsigned char fgRed, unsigned char fgGreen,
                     unsigned char fgBlue, unsigned char bgRed, unsigned char bgGreen, unsigned char bgBlue);
  void SetIconType(KYTDlgIconType type);
  /// Prints the object's name, title, short help and the file of its icon, for developers.
  void DumpInfoAboutIcon();

  /// The texts go up to the window that has a status bar.
  virtual void SetStatusBarText(const KYTUnicodeString& text);
  virtual void SetStatusBarTemporaryText(const KYTUnicodeString& text);
  KYTUnicodeString GetStatusBarText() const { return {}; }
  KYTUnicodeString GetStatusBarTemporaryText() const { return {}; }

  // Values for the introspection layer. The caller releases what a getter returns.

  KYTDlgSYPIconName* GetSYPIconName() const;
  void SetSYPIconName(KYTDlgSYPIconName* names);
  KYTDlgSYPRectDimensions* GetSYPRectDimensions() const;
  void SetSYPRectDimensions(KYTDlgSYPRectDimensions* rect);
  KYTDlgSYPPoint* GetSYPRectPosition() const;
  void SetSYPRectPosition(KYTDlgSYPPoint* position);

  // Catalogs

  void AddResourcePath(const KYTMsgCatalog& catalog, const KYTString& prefix);
  void AddResourcePath(const KYTRscCatalog& catalog, const KYTString& prefix);
  void AddResourcePath(const KYTString& catalogName, const KYTString& prefix);
  void SetResourceID(const KYTString& id) { _resourceId = id; }
  /// The name, unless an identifier was set.
  KYTString& GetResourceID() { return _resourceId ? *_resourceId : _name; }

  /// Looks `key` up in the message catalogs of the ancestors, outermost first, and then in the object's own.
  bool getResourceValue(const KYTString& key, KYTUnicodeString& value, KYTUnicodeString* parameters = nullptr);
  /// The same in the resource catalogs.
  int getResource(const KYTString& key, KYTString& value, KYTString* parameters = nullptr, int count = 0);
  static bool getCatalogResourceValue(const char* catalogName, const KYTString& key, KYTUnicodeString& value,
                                      KYTUnicodeString* parameters);
  static bool getCatalogResourceValue(KYTMsgCatalog* catalog, const KYTString& key, KYTUnicodeString& value,
                                      KYTUnicodeString* parameters);
  /// Takes the object's texts, icons and accelerator from the catalogs, once.
  virtual void loadResources();

  // Accelerator. Its codes are described in Accelerator.h.

  void SetAccelerator(unsigned long code);
  /// A text that names no key changes nothing.
  void SetAcceleratorString(const KYTUnicodeString& text);
  /// Removes also one that a catalog supplied.
  void RemoveAccelerator();
  unsigned long GetAccelerator();
  /// Valid until the next call, on any letter.
  KYTUnicodeString& GetAcceleratorString();

  /// The code of a text such as "Ctrl+Shift+F", in which case and blanks do not matter; 0 when it names no key.
  static unsigned long StringToAccelerator(const KYTUnicodeString& text);
  /// Empty for an unknown key. Valid until the next call.
  static KYTUnicodeString& AcceleratorToString(unsigned long code);
  /// Returns the key's index in `KYTDialog::KeyName`; or -1, with `windowsCode` untouched, when Windows lacks the key.
  static int AcceleratorToWindowsLikeAccelerator(unsigned long code, unsigned long& windowsCode);
  /// The index in `KYTDialog::KeyName` of a name in any case, or -1.
  static int GetKeyIndex(const char* name);

  // Cursor

  /// Returns the previous id. 0 stands for the cursor of the window class or of the parent.
  unsigned long SetCursor(unsigned long id);
  unsigned long GetCursor() const { return _cursorId; }
  void ResetCursor();
  /// Answers WM_SETCURSOR; true when the cursor is settled.
  bool OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  /// Takes the cursor off the screen while it is over the object. Calls are not counted: one `RestoreCursor` undoes
  /// any number of them.
  void HideCursor();
  void RestoreCursor();
  /// Whether any object hides the cursor, in which case the busy cursor does not show either.
  static bool ThereIsAtLeastOneObjecWithCursorHidden() { return sObjectsWithHiddenCursorNumber > 0; }
  /// The registered image of the object's cursor: all -1 and a null buffer when there is none. The caller frees the
  /// RGBA pixels with `delete[]`.
  void GetCursorImage(int& width, int& height, int& hotX, int& hotY, unsigned char*& picture) const;

  // Contextual menu

  /// Returns the previous menu.
  l_KYTDlgContextualMenu* SetContextualMenu(l_KYTDlgContextualMenu* menu);
  l_KYTDlgContextualMenu* GetContextualMenu() const { return _contextualMenu; }
  virtual l_KYTDlgContextualMenu* GetContextualMenuByPosition(CPoint) { return _contextualMenu; }
  virtual void InitContextualMenuContents(KYTDlgContextualMenu*) {}
  /// Shifts the point at which the next contextual menu opens.
  void RequestTranslatedContextualMenu(int dx, int dy) { _contextualMenuOffset = CSize(dx, dy); }
  /// Asks for the contextual menus of the objects under a point of `window`, which open at the next update. `keys` are
  /// the MK_ flags of the moment: with the left or middle button down nothing opens.
  void OpenContextualMenu(CWnd* window, UINT keys, CPoint clientPoint);
  /// Closes the menus of the last opening, and destroys the shared popup.
  void CloseContextualMenu();
  void VirtuallyCloseCurrentContextualMenu() { CloseContextualMenu(); }
  /// The next opening builds the menus without showing them.
  static void DontDisplayNextContextualMenu() { sCtxShow = false; }
  /// The screen point, and the window, of the last request.
  static CPoint GetCtxPoint() { return sCtxPoint; }
  static CWnd* GetCtxWindow() { return sCtxCWnd; }
  /// For a native window that goes.
  static void ForgetContextWindow(const CWnd* window) {
    if (sCtxCWnd == window) sCtxCWnd = nullptr;
  }

  // Power input and keyboard focus

  virtual void BuildPowerInputFieldList(l_KYTDlgList& /*fields*/, int /*linked*/) {}
  virtual void ModifyPowerInput();
  virtual void SetInputText(const KYTUnicodeString&) {}
  virtual KYTUnicodeString& GetInputText();
  virtual void ActivateInput(void*) {}
  virtual l_KYTDialog* GetFirstEditable() { return nullptr; }
  /// The `CWnd`s that take a tab stop, as the last filling left them. Valid until a window is deleted.
  static l_KYTDlgList lstFocus;
  /// Appends the tab stops below the object. `logicalVisibility` asks the letters, and not their windows, what shows.
  virtual void FillFocusList(bool logicalVisibility);
  /// Makes `lstFocus` the tab stops below the object, in reading order.
  void FillFocusListOrdered();
  /// The page that a tab container shows; null for anything else.
  virtual const l_KYTDialog* GetSelectedPageLetter() const { return nullptr; }
  /// Scrolls the nearest scrolling container above `focus`, a window that has just taken the focus, until it shows.
  void MakeCtrlWithFocusVisible(CWnd* focus) const;
  /// A scrolling container moves its content so that a screen rectangle within it shows.
  virtual void ScrollIntoView(const CRect& /*screenRect*/) {}

  // Geometry, in device pixels and in the father's coordinates. The integer forms give the height before the width.

  /// Position and size are each ignored when out of range. `immediate` moves a built window at once. `flag` is kept for
  /// the dialog box, which consults it when it places itself.
  virtual void SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag);
  virtual void SetRectDimensions(const DRECT& rect, bool immediate, bool flag);
  virtual void GetRectDimensions(DRECT* rect) const;
  virtual void GetRectDimensions(int* x, int* y, int* height, int* width) const;
  virtual void GetMinRectDimensions(int* height, int* width);
  virtual void SetRectPosition(int x, int y, bool immediate, bool flag);
  virtual void SetRectPosition(const DPOS& position, bool immediate, bool flag);
  virtual void GetRectPosition(DPOS* position) const;
  virtual void GetRectPosition(int* x, int* y) const;
  virtual void GetAbsolutePosition(int& x, int& y) const;
  virtual void GetScreenPosition(int& x, int& y) const;
  DRECT GetRect() const { return _rect; }
  int GetRectX() const { return _rect.x; }
  int GetRectY() const { return _rect.y; }
  int GetRectWidth() const { return _rect.dx; }
  int GetRectHeight() const { return _rect.dy; }

  /// Where a child's rectangle lies in this object's native window; false when it cannot be shown.
  virtual bool TranslateCoordinates(const DRECT& rect, DPOS& position) const;
  virtual void ChildMoved() {}
  /// In percent.
  virtual int GetDPIScaleValue() const;
  /// Grows the stored size by the border of `window`.
  void IncreaseSizeForBorder(const CWnd* window);
  bool IsOnScreen() const { return _positionValid && IsShown(); }

  // Placement on the screen

  /// Moves the stored rectangle into the work area of its monitor; `clampSize` also shrinks it to fit.
  void MakeRectVisible(bool clampSize);
  static void MakeRectVisible(DRECT& rect, bool clampSize);
  /// `byRect` takes the monitor nearest to the whole rectangle, and not to its top-left corner.
  static void MakeRectVisible(const CRect& in, CRect& out, bool clampSize, bool byRect);
  static void CheckBoundaries(const CRect& bounds, const CRect& in, CRect& out);
  static bool GetNearestMonitorRect(const CRect& rect, CRect& workArea, int& monitorCount, bool byRect);
  /// Places a popup as large as `size` near `point`, on the screen and, if it can, outside `avoid`.
  static void MakeHelpVisible(const CPoint& point, const CRect& size, const CRect& avoid, CRect& out);
  /// Appends the public objects of the other shown windows that overlap a screen rectangle; true when `covering` then
  /// holds any.
  bool IsPartiallyOrTotallyHidden(int x, int y, int width, int height, KYTRawCollPV& covering) const;
  /// True when the native window of the object or of a descendant holds the point.
  virtual bool IsPointInFamilyRect(const BPoint& point) const;
  /// Appends the object and its descendants under a screen point, outermost first.
  /// A tab container looks only into its selected page.
  virtual void FindDlgUnderCursor(CPoint screenPoint, l_KYTDlgList& found);

  // The object's place in its father's layout

  const KYTDlgGridConstraints& GetGridConstraints() const { return _gridConstraints; }
  /// Ignored unless the father has the style `KYTDlgGridLayout`.
  void SetGridConstraints(const KYTDlgGridConstraints& constraints);
  void SetGridConstraints(short row, short column, short xSpan, short ySpan, unsigned justification);
  /// The tabs of the object's near edge or middle, and of its far edge.
  l_KYTDlgTab* getFirstTab(Orientation orientation) const { return _firstTab[orientation]; }
  l_KYTDlgTab* getSecondTab(Orientation orientation) const { return _secondTab[orientation]; }
  void setFirstTab(l_KYTDlgTab* tab, Orientation orientation) { _firstTab[orientation] = tab; }
  void setSecondTab(l_KYTDlgTab* tab, Orientation orientation) { _secondTab[orientation] = tab; }

  // The layout of its children, as `wexlorn::ChildLayout` offers it. A change after the first layout asks for another.

  /// Gives the object a new, empty layout.
  int InitializeLayoutManager();
  /// Null unless the object is a box or a window.
  l_KYTDlgLayoutManager* GetLayoutManager() const { return _layoutManager.get(); }
  Orientation GetDefaultOrientation() const { return _defaultOrientation; }
  void SetDefaultOrientation(Orientation orientation) { _defaultOrientation = orientation; }
  void SetAttachment(Orientation orientation, int tabIndex, KYTDlgAttachment attachment, const l_KYTDlgList& children);
  /// Puts all children in one row or column.
  void SetDefaultAttachments();
  void Attach4Sides(l_KYTDialog* child);
  void InsertAlongTab(Orientation orientation, int tabIndex, l_KYTDialog* child, l_KYTDialog* reference,
                      InsertionMode mode);
  void RemoveAlongTab(Orientation orientation, int tabIndex, l_KYTDialog* child);
  void ReplaceKeepAttachments(l_KYTDialog* replacement, l_KYTDialog* replaced);
  void ResetAttachment(l_KYTDialog* child);
  int GetTabIndex(Orientation orientation, const l_KYTDialog* child, KYTDlgAttachment attachment) const;
  void SetGridColumnResizable(int column, bool resizable);
  void SetGridRowResizable(int row, bool resizable);
  bool IsGridColumnResizable(int column) const;
  bool IsGridRowResizable(int row) const;
  int GetGridColumnResizable() const { return -1; }
  int GetGridRowResizable() const { return -1; }
  void SetIndexedConstraints(const KYTBaseUnknown_var& child, const KYTDlgIndexedConstraints* constraints);
  /// A new object with this widget's own grid constraints, which the caller releases; the argument is not read.
  KYTDlgIndexedConstraints* GetIndexedConstraints(const KYTBaseUnknown_var& child) const;
  /// Called when the window's DPI changes.
  virtual void RequestUpdateLayout();

  // The deferred update

  std::uint64_t GetUpdateState() const { return _changes; }
  void SetUpdateStateFlag(std::uint64_t changes) { _changes |= changes; }
  void ClearUpdateStateFlag(std::uint64_t changes) { _changes &= ~changes; }
  bool CheckUpdateStateFlag(std::uint64_t changes) const { return (_changes & changes) != 0; }
  void ResetUpdateState() { _changes = 0; }
  static void registerDifferUpdate();
  /// Marks changes and asks for the update that applies them.
  void RequestChange(std::uint64_t changes);

  /// Updates the subtree, children first. `forced` changes count as marked on every object.
  void globalUpdate(std::uint64_t forced);
  virtual bool IsUpToDateItself() const;
  bool IsUpToDate() const;
  /// Applies the pending changes around the object and lets its window handle its messages, now.
  void Refresh(int unused = 0);

  // The native window

  /// Creates the native window. It is called again whenever the father's children change.
  virtual void Build() = 0;
  virtual void UnBuild();
  virtual CWnd* GetCWnd() const { return _window.get(); }
  /// The system refused `window`, which a build of this letter asked for: says so, sets the window object aside and
  /// goes back to unbuilt, without its control id, so that the father's next update, or showing it again, builds it
  /// anew. Called by the window itself, while the build still holds it.
  void WindowRefused(const CWnd& window);
  /// Builds again, at the next update, what the system refused within this widget.
  void RetryRefusedWindows();
  /// The handle of `GetCWnd`, or null.
  HWND GetHwnd() const { return CWnd::HandleOf(GetCWnd()); }
  virtual CWnd* GetTabstopCWnd() const { return GetCWnd(); }
  virtual bool HasBuilt(const CWnd* window) const { return GetCWnd() == window; }
  /// The handle that the host sees: a menu's is its native menu.
  virtual void* GetWindowHandle() const { return GetHwnd(); }
  /// Hides the native window and marks the object hidden, without change or notification.
  virtual void HideCWnd();
  /// Deletes the drop target and the native window, which may wait to go down with its window's (KeepUntilGone).
  virtual void DeleteCWnd();
  /// Invalidates what a changed or hidden window leaves behind.
  static void ClearWindow(const CWnd* window, bool whole);
  /// True while the letter itself moves or hides its window, whose messages are then no user action.
  bool IsChangingNativeWindow() const { return _nativeChanges > 0; }

  unsigned GetID() const { return _id; }
  void SetID(unsigned id) { _id = id; }

  // Events. Each operation answers whether it handled the event.

  /// Goes up to the window that knows the control id.
  virtual bool OnEvent(int id, int code, HWND window);
  virtual bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result);
  /// Comes down from that window to the letter that owns the id.
  virtual bool DispatchEvent(int /*code*/, HWND /*window*/) { return false; }
  virtual bool DispatchNotify(NMHDR* /*header*/, LRESULT* /*result*/) { return false; }

  /// Sends a notification from the public object; its callbacks have run when this returns.
  void Advise(KYTNotification* notification);
  /// Sends the pool's instance of a notification class.
  template <class Notification>
  void Advise() {
    Advise(wexlorn::Pooled<Notification>());
  }
  /// Publishes a named event from the public object.
  void DispatchCallbacks(const char* eventName);
  /// True while a notification of the object or of a descendant, present or former, is being delivered.
  bool IsBusy() const;

  static auto* GetCreateNotification() { return wexlorn::Pooled<KYTDlgCreateNotification>(); }
  static auto* GetVisibilityNotification() { return wexlorn::Pooled<KYTDlgVisibilityNotification>(); }
  static auto* GetResizeNotification() { return wexlorn::Pooled<KYTDlgResizeNotification>(); }
  static auto* GetHelpNotification() { return wexlorn::Pooled<KYTDlgHelpNotification>(); }
  static auto* GetDragEnterNotification() { return wexlorn::Pooled<KYTDlgDragEnterNotification>(); }
  static auto* GetDragOverNotification() { return wexlorn::Pooled<KYTDlgDragOverNotification>(); }
  static auto* GetDragLeaveNotification() { return wexlorn::Pooled<KYTDlgDragLeaveNotification>(); }
  static auto* GetDropNotification() { return wexlorn::Pooled<KYTDlgDropNotification>(); }
  static auto* GetEndDropNotification() { return wexlorn::Pooled<KYTDlgEndDropNotification>(); }
  static auto* GetStartDragNotification() { return wexlorn::Pooled<KYTDlgStartDragNotification>(); }
  static auto* GetCancelDragNotification() { return wexlorn::Pooled<KYTDlgCancelDragNotification>(); }
  static auto* GetDragButtonNotification() { return wexlorn::Pooled<KYTDlgDragButtonNotification>(); }
  static auto* GetTitleChangedNotification() { return wexlorn::Pooled<KYTDlgTitleChangedNotification>(); }
  static auto* GetCursorDefinitionChangedNotification() {
    return wexlorn::Pooled<KYTDlgCursorDefinitionChangedNotification>();
  }

  // Destruction

  /// Silences and unbuilds the subtree. `deleteIt` also takes it out of the tree, to be freed at a later idle.
  virtual void Destroy(bool deleteIt);
  /// Has the next idle take the native windows down, while the letter stays in the tree.
  virtual void RequestDelayedDestruction();
  /// False while the letter is busy, or while a destroyed child that still points to it waits to be freed.
  bool CanBeFreed() const { return _lingeringChildren == 0 && !IsBusy(); }

  // Capture and replay

  // Both answer with the codes of `KYTRecord`. The base handles the drag notifications; `wexlorn/replay/Payload.h`
  // shows how a widget adds its own.

  virtual int SaveState(KYTNotification* notification, KYTMarshal& stream);
  virtual int RestoreState(KYTNotification* notification, KYTMarshal& stream);
  bool IsNoSaveState() const { return _noSaveState; }

  /// Writes the style record that opens every payload.
  static void SaveStyle(KYTMarshal& stream, const char* className, KYTULONG64 style);
  /// The recorded style word; 0, with nothing read, from a record that is too old to have one.
  static KYTULONG64 RestoreStyle(KYTMarshal& stream);
  /// Reports a visibility or sensitivity that differs from the recorded one. The replay goes on.
  void ReplayCheck(KYTULONG64 recordedStyle) const;
  /// Reports a failure of the replay at this object, and returns.
  void ReplayExit(int code) const;
  /// Saves a picture of the screen, when KYTDlgReplayScreenShot names a folder.
  static void OnRestoreState();

  // Speech

  /// Appends the standard buttons that the style of a dialog box asks for.
  virtual void InitSpeechDlgList(KYTListValKYTDlgSpeechControl* list);
  /// Appends the descendants that can be named by voice. A control appends itself, and then calls this.
  virtual void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list);

  // Process-wide switches, each read once

  /// The text-test mode, in which windows grow to fit their titles.
  static bool KYTNlsTestIsActivated();
  static bool RefreshedLook();
  static bool AdvancedToolBarPositioning();
  static bool ToolBarViewEnhancement();
  /// 0 without touch input, 1 for a right-handed user, 2 for a left-handed one.
  static int IsMultiTouch();
  /// The level of the record being captured or replayed; 0 without one.
  static int GetIADRecordLevel();
  static bool IsReplay();
  static bool IsCapture();

  // Fonts and text measurement

  static HFONT hFont;
  static HFONT hUnderlinedFont;
  static HFONT hFontMenu;
  static HFONT hFontMenuBar;
  static HFONT hFontToolTip;
  static HFONT hFontFAT;

  static HFONT GetLibraryFont(DLG_FONT font);

  /// The size of "W" in the dialog font, and that of `MaxSizeOfChar`, once start-up has measured them.
  static int m_dwCharacterWidth;
  static int m_dwCharacterHeight;
  static int m_dwEditorCharacterWidth;
  static int m_dwEditorCharacterHeight;
  /// The average width and the height of the characters of the dialog font as the library had it when it was loaded:
  /// dialog units keep these when start-up gives the dialog font the system's message font.
  static const CSize sDialogCharacterSize;

  /// The size of a text in pixels; an empty one counts as a blank. Zero when it cannot be measured. On the newer image
  /// path a null font is the dialog font, and a `prefixMode` of 1 or 2 leaves the "&" of a mnemonic out.
  static CSize SizeOfText(const KYTUnicodeString& text, HFONT font, int prefixMode = 0);
  static CSize SizeOfText(const KYTUnicodeString& text, DLG_FONT font = DLG_FONT_DIALOG,
                          DLG_PREFIXMODE prefixMode = DLG_PREFIXMODE_NONE);
  /// The room that an editor gives to each character.
  static CSize MaxSizeOfChar();
  /// The pixels that `count` characters or lines of `each` pixels take, bounded either way to 32767, the largest side
  /// that a window's size messages carry, so that the margins added to it cannot overflow.
  static int PixelsOf(int count, int each);
  /// The average width and the height of a font's characters.
  static CSize GetTextMetricsW(HFONT font);
  /// The shared surface for measuring, valid until `DeleteGraphicsForNullHDC`. Null when the screen cannot be had.
  /// Leave its modes and its transform as they are.
  static Gdiplus::Graphics* GetGraphicsForNullHDC();
  static void DeleteGraphicsForNullHDC();
  /// The 8-bit form of `text`, which lives in `holder`.
  static const char* GetChar(KYTUnicodeString& holder, const wchar_t* text);

  // What a letter tells its father, or a brother. Only the classes named react.

  /// A child's help texts or accelerator changed.
  virtual void UpdateHelp() {}
  virtual void UpdateChildSensitivity(l_KYTDialog* /*child*/) {}
  virtual void ChildVisibilityModified() {}
  /// A button whose native window is `window` was clicked: an icon box then shows it, with its Select notification
  /// when `notify` is set.
  virtual void SetSelect1(CWnd* /*window*/, int /*notify*/) {}
  /// The shown button of an icon box is a check button whose state is now `checked`.
  virtual void ForceCheck(bool /*checked*/) {}
  /// A child is being destroyed. A menu then makes its native entries again.
  virtual void RequestUpdateContents() {}
  /// An item of a contextual menu changes its sensitivity, perhaps while the menu is open.
  virtual void EnableNativeItem(unsigned /*id*/, bool /*enabled*/) {}
  /// The status bar overrides this.
  virtual void SetEasyWarningButtonSensitivity(unsigned long /*sensitivity*/) {}
  /// The radio button and the radio item override both.
  virtual bool IsCheckedRadio() const { return false; }
  virtual void UncheckRadio(bool /*notify*/) {}

 protected:
  /// Joins `father`, unless that is destroyed. Of `style` it keeps the state, the power-input link and the refusal of
  /// catalogs; a derived constructor adds the bits of its own class.
  l_KYTDialog(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
              Kind kind = Kind::Object);

  /// Applies the changes that all widgets share and forgets the others, so a derived letter applies its own first.
  virtual void update(std::uint64_t forced);
  /// Clears a change, and tells whether it was marked or is forced.
  bool TakeChange(std::uint64_t change, std::uint64_t forced = 0);
  /// Applies those of `changes` that are marked, now, and leaves the others pending.
  void UpdateOnly(std::uint64_t changes);
  /// Tells, once, whether a control or a box came to or left one of the children.
  bool TakeContentChange() { return std::exchange(_contentChanged, false); }
  void ReorderChildren(std::span<l_KYTDialog* const> order) { _children.Reorder(order); }

  /// Gives the object its layout, by grid when `style` says so.
  void MakeLayoutManager(KYTULONG64 style);
  /// For the `GetFirstEditable` of what holds other widgets: the first answer of a child, while shown and enabled.
  l_KYTDialog* FindFirstEditableChild() const;

  /// Whether a widget's native window answers to a control id of its own.
  enum class ControlId { Own, None };
  /// Opens the `Build` of a child widget: loads its resources, marks it built and takes a control id unless told
  /// otherwise. False, and nothing is done, when it is built already, has no father or is being destroyed.
  bool BeginBuild(ControlId id = ControlId::Own);
  void SetBuilt(bool built) { _built = built; }
  /// Makes the object of the native window, which the letter owns until `DeleteCWnd`.
  template <class Window, class... Arguments>
  Window& MakeWindow(Arguments&&... arguments) {
    _refusedWindow.reset();
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    Window& made = *window;
    _window = std::move(window);
    return made;
  }
  /// Lets the created native window, or `window` when given, take part in drag and drop.
  void MakeDropTarget(CWnd* window = nullptr);
  wexlorn::ScopedCount ChangingNativeWindow() { return wexlorn::ScopedCount(_nativeChanges); }

  static unsigned idServer(l_KYTDialog* letter);
  /// Gives a control id back, with the accelerator that was bound to it.
  void idRemove(unsigned id);
  static l_KYTDialog* GetObjectFromId(unsigned id);

  /// True when a catalog supplied `resource`, so that the named setter must leave it alone.
  bool IsIgnored(const char* className, const char* methodName, std::uint32_t resource);
  /// Forgets what the catalogs supplied to the subtree.
  void deleteResources();
  bool HasResource(std::uint32_t resource) const { return (_resources & resource) != 0; }
  /// Loads the resources unless that is done.
  void EnsureResources();
  /// Takes a text from the message catalogs, and notes `resource` as supplied when it is there.
  bool LoadText(const KYTString& key, KYTUnicodeString& text, std::uint32_t resource);

  /// What the running blocking display shows, for the replay's warnings. One text serves all letters.
  static const KYTUnicodeString& GetDisplayBlockedMessage();
  static void SetDisplayBlockedMessage(const KYTUnicodeString& message);

  // These two store without check or change.
  void SetRectX(int x) { _rect.x = x; }
  void SetRectY(int y) { _rect.y = y; }
  /// Store the size that a widget finds it needs, bounded either way to 32767, the largest side that a window's
  /// messages carry, so that a huge text or image gives a huge widget and the layout that adds such sides no overflow.
  void SetRectWidth(int width);
  void SetRectHeight(int height);

  /// Replaces the bits of `mask` in the style word.
  void ReplaceStyle(KYTULONG64 mask, KYTULONG64 bits) { _style = (_style & ~mask) | bits; }

  /// Whether `FindDlgUnderCursor` looks into this object when it comes from the father.
  virtual bool LiesInFatherAt(CPoint screenPoint) const;

  /// The windows whose places order `lstFocus`, in the order in which they were found.
  static l_KYTDlgList lstFocusGeo;

  KYTUnicodeString _title;
  KYTUnicodeString _help;
  KYTUnicodeString _shortHelp;
  KYTUnicodeString _longHelp;
  KYTUnicodeString _longHelpId;
  KYTString _longHelpIconName;
  KYTUnicodeString _powerInputHelp;
  KYTUnicodeChar _mnemonic;
  unsigned long _accelerator = 0;
  bool _acceleratorRemoved = false;  ///< Until the update has taken it out of the main window's table.
  wexlorn::IconNames _iconNames;
  std::unique_ptr<wexlorn::IconBits> _iconBits;  ///< What `SetIconBitmap` keeps on the older image path.
  wexlorn::Ref<l_KYTDlgBitmap> _iconImage;       ///< What it keeps on the newer one.

  DRECT _rect = {kInitialPosition.x, kInitialPosition.y, 0, 0};
  DPOS _appliedPosition;  ///< Where the native window was last moved to.
  CSize _contextualMenuOffset;
  bool _positionFlag = true;
  bool _sizeFlag = true;

  bool _isMainWindow = false;  ///< Made under the application.
  bool _noSaveState = false;
  bool _contentsAreFilePath = false;

 private:
  friend class wexlorn::ChildList;
  friend class wexlorn::DestructionQueues;
  struct Catalogs;
  using CatalogLookUp = std::function<int(l_KYTDialog& owner, const KYTString& key)>;
  enum class Guard : std::uint8_t { None, Displaying, DestructionRequested };
  enum class Queue : std::uint8_t { None, Zombies, Destroyed };

  static constexpr DPOS kInitialPosition = {1, 1};

  bool CanMoveUnder(const l_KYTDialog& newFather) const;
  /// Prints each icon name that is set, with the file it names, when developers ask for that.
  void TraceIconNames() const;
  void LeaveFather();
  void NoteContentChange(const l_KYTDialog& child);

  l_KYTDlgLayoutManager* LayoutByTabs() const;
  bool CanAttach(const l_KYTDialog* child) const;
  void Attach(Orientation orientation, int tabIndex, KYTDlgAttachment attachment, l_KYTDialog* child);
  void RequestLayoutAgain();
  void LeaveFathersLayout();

  void ShowWindowAheadOfChildren();
  void ApplyNativeParent();
  void ApplyVisibility();
  void ApplyTitle();
  void ApplySensitivity();
  void ApplyPosition();
  void ApplySize();
  void ApplyCursor();
  void AnnounceResize();
  /// Builds and tracks the contextual menus of the objects under the last right click. True when a popup showed.
  bool ShowContextualMenus();
  /// Shows the shared popup at the last right click, then closes the menus. True when it showed. The watcher of a
  /// replay is asked about `watched`, the last menu found under the cursor.
  bool TrackSharedPopup(const wexlorn::WeakLetter<l_KYTDlgContextualMenu>& watched);
  bool IsPlacedByUpdate() const;
  bool WidenToFitTitle(int margin);

  bool TakesBusyCursor(const KYTNotification* notification) const;
  bool IsBlockedByModalWindow(const KYTNotification* notification) const;

  void DestroyChildren(bool deleteIt);
  void Prefetch() const;
  void LeaveTreeForGood();
  void LeavePowerInputFields();

  bool KeepsOnlyNormalIcon() const;
  void LoadIconNames();
  void LoadAccelerator();
  void StoreAccelerator(unsigned long code);
  Catalogs& OwnCatalogs();
  /// Asks `lookUp` about each of the object's ancestors, outermost first, with the key as seen from that ancestor.
  int SearchCatalogOwners(const KYTString& key, const CatalogLookUp& lookUp);

  const wexlorn::Lineage _lineage;
  KYTDialog* _object;
  KYTString _name;
  KYTULONG64 _style;
  std::uint64_t _changes = Change::Visibility | Change::Title;
  void* _userData = nullptr;
  mutable std::shared_ptr<const void> _life;

  l_KYTDialog* _father = nullptr;
  wexlorn::WeakLetter<> _originalFather;
  wexlorn::WeakRef<KYTDialog> _fatherObject;  ///< The father at construction, whose catalogs the object sees.
  wexlorn::ChildList _children;
  int _slot = 0;               ///< The place in the father's list.
  int _lingeringChildren = 0;  ///< Destroyed children that are not freed yet.

  static bool sCtxShow;
  static CPoint sCtxPoint;
  static CWnd* sCtxCWnd;
  static int sObjectsWithHiddenCursorNumber;

  std::unique_ptr<CWnd> _window;
  /// The object of a window that the system refused, which the build that made it may still be using.
  std::unique_ptr<CWnd> _refusedWindow;
  /// A window that the system refused lies within, to be tried again when this is shown.
  bool _refusedWithin = false;
  std::unique_ptr<l_KYTDlgDropTarget> _dropTarget;
  unsigned _id = 0;
  int _nativeChanges = 0;
  unsigned long _cursorId = 0;
  bool _cursorHidden = false;
  l_KYTDlgContextualMenu* _contextualMenu = nullptr;
  KYTUnicodeString _privateEasyWarning;

  std::unique_ptr<l_KYTDlgLayoutManager> _layoutManager;
  Orientation _defaultOrientation = Horizontal;
  KYTDlgGridConstraints _gridConstraints;
  wexlorn::ByOrientation<l_KYTDlgTab*> _firstTab;
  wexlorn::ByOrientation<l_KYTDlgTab*> _secondTab;

  std::uint32_t _resources = 0;
  std::optional<KYTString> _resourceId;
  std::unique_ptr<Catalogs> _catalogs;

  Guard _guard = Guard::None;
  Queue _queue = Queue::None;
  bool _built = false;
  bool _keepQuiet = false;
  bool _destroyed = false;
  bool _displayBlocked = false;
  bool _contentChanged = false;
  bool _positionValid = true;
};

/// Moves a screen rectangle into the work area of its monitor, as `l_KYTDialog::MakeRectVisible` does.
WEXLORN_API void KYTMakeRectVisible(const CRect& in, CRect& out, int clampSize, int byRect);
WEXLORN_API void KYTMakeRectVisible(const DRECT& in, DRECT& out, int clampSize, int byRect);

/// Chooses the touch mode that `l_KYTDialog::IsMultiTouch` answers from now on.
WEXLORN_API void KYTDlgSetMultiTouch(int mode);
