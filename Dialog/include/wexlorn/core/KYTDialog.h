#pragma once

#include <array>

#include "platform/Types.h"
#include "platform/commands/KYTCommand.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Accelerator.h"
#include "wexlorn/core/Geometry.h"
#include "wexlorn/core/Icons.h"
#include "wexlorn/core/Notifications.h"
#include "wexlorn/introspection/StyleBits.h"
#include "wexlorn/introspection/Styles.h"
#include "wexlorn/layout/KYTDlgGridConstraints.h"

class KYTBaseUnknown_var;
class KYTDlgIndexedConstraints;
class KYTDlgSYPIconName;
class KYTDlgSYPPoint;
class KYTDlgSYPRectDimensions;
class KYTDlgWindow;
class KYTMsgCatalog;
class KYTRscCatalog;
class l_KYTDialog;
namespace wexlorn {
class ChildLayout;
}

/// Opens a widget class: gives it its metaclass, and `Letter()`, its letter as an `l_<Class>`. What follows is public.
/// WEXLORN_DEFINE_WIDGET, in the class's source file, goes with it.
#define WEXLORN_DECLARE_WIDGET(Class) \
 private:                             \
  l_##Class* Letter() const;          \
  WEXLORN_DECLARE_CLASS

/// The base of every widget.
///
/// Make a widget with `new` and its father. End it with `delete` or `RequestDelayedDestruction`, also from one of its
/// own callbacks; its descendants are then deleted at the next idle time. A setter shows in its getter at once, and on
/// the screen after the next update. A value that a catalog supplies wins over its setter.
///
/// A widget that was made without father or in stub mode has no letter: its setters do nothing, and its getters answer
/// zero, null or an empty text.
///
/// A widget is not copied: two public objects over one letter would each end it.
class WEXLORN_API KYTDialog : public KYTCommand {
  WEXLORN_DECLARE_CLASS;
  using Style = KYTDialogStyle;

  ~KYTDialog() override;

  /// The implementation object, or null.
  virtual l_KYTDialog* GetLetterObject() const { return _letter; }
  /// Called by a letter that goes before its public object.
  virtual void ResetLetterObject() { _letter = nullptr; }

  // Name and place in the tree

  const KYTString& GetName() const override;
  void SetName(const KYTString& name) override;
  void* GetUserData() const;
  void SetUserData(void* data);

  int GetChildCount() const;
  /// The 0-based position of a child, or -1.
  int GetChildNumberFromChild(KYTDialog* child) const;
  KYTDialog* GetChildFromChildNumber(int index) const;
  /// The nearest window among the widget and its ancestors.
  KYTDlgWindow* GetFatherWindow() const;
  /// Moves a box or a control under another box, window or tool bar, or detaches it when given null. 0 when refused.
  int Reparent(KYTDialog* newFather);

  // State

  KYTULONG64 GetStyle() const;
  /// Adds the style's bits to the widget's; none is taken away.
  void SetStyle(const Style& style);
  /// `KYTDlgShow` or `KYTDlgHide`.
  unsigned long GetVisibility() const;
  void SetVisibility(unsigned long visibility);
  /// `KYTDlgEnable`, `KYTDlgDisable`, or `KYTDlgUndefined` for the widgets that have such a state.
  unsigned long GetSensitivity() const;
  void SetSensitivity(unsigned long sensitivity);
  short IsSetSensitivity() const;
  /// 1 links the widget to the power-input field, and 0 unlinks it.
  void SetPowerInputLink(int link);

  // Texts and icons

  KYTUnicodeString& GetTitle() const;
  void SetTitle(const KYTUnicodeString& title);
  /// The text of the status bar.
  KYTUnicodeString& GetHelp() const;
  void SetHelp(const KYTUnicodeString& help);
  /// The text of the tooltip.
  KYTUnicodeString& GetShortHelp() const;
  void SetShortHelp(const KYTUnicodeString& help);
  /// The text of the help bubble.
  KYTUnicodeString& GetLongHelp() const;
  void SetLongHelp(const KYTUnicodeString& help);
  KYTString& GetLongHelpIconName() const;
  void SetLongHelpIconName(const KYTString& name);
  void SetLongHelpId(const KYTUnicodeString& id);
  KYTUnicodeString& GetPowerInputHelp() const;
  void SetPowerInputHelp(const KYTUnicodeString& help);
  KYTUnicodeChar GetMnemonic() const;
  void SetMnemonic(KYTUnicodeChar mnemonic);

  /// Both go to the status bar of the widget's window.
  void SetStatusBarText(const KYTUnicodeString& text);
  void SetStatusBarTemporaryText(const KYTUnicodeString& text);

  void GetIconName(KYTString& normal, KYTString& selected, KYTString& focused) const;
  /// Names icons on the graphic path. A state without a name of its own is derived from the normal icon.
  void SetIconName(const KYTString& normal, const KYTString& selected = {}, const KYTString& focused = {},
                   const KYTString& disabled = {}, short forceSmall = 0);
  void SetIconType(KYTDlgIconType type);

  // Accelerator, of a control or a menu item

  /// The name of every key.
  static const std::array<const char*, KYTDlgKeyCount> KeyName;
  /// A key's X11 symbol, with any of `KYTDlgAlt`, `KYTDlgCtrl` and `KYTDlgShift`; 0 for none.
  unsigned long GetAccelerator() const;
  void SetAccelerator(unsigned long code);
  /// As "Alt+Ctrl+Shift+F". Valid until the next call, on any widget.
  KYTUnicodeString& GetAcceleratorString() const;
  /// Case, blanks and the order of the modifiers do not matter. A text that names no key changes nothing.
  void SetAcceleratorString(const KYTUnicodeString& text);
  void RemoveAccelerator();

  // Catalogs. A key is made of the prefix and of the resource identifiers below the catalog's owner, as in
  // "Prefix.Frame.Button.Title". The outermost owner that has the key wins.

  void AddResourcePath(const KYTMsgCatalog& catalog, const KYTString& prefix);
  void AddResourcePath(const KYTRscCatalog& catalog, const KYTString& prefix);
  /// Adds the message catalog and the resource catalog of that name, as far as they exist.
  void AddResourcePath(const KYTString& catalogName, const KYTString& prefix);
  /// A subclass may name its catalogs, for the index 0, 1 and so on, until it answers null. Their keys have no prefix.
  virtual const char* GetResourceFilename(int index) const;
  /// The name, unless an identifier was set.
  KYTString& GetResourceID() const;
  void SetResourceID(const KYTString& id);
  /// Non-zero when a message catalog has the key.
  int GetResourceValueFromKey(const KYTString& key, KYTUnicodeString& value, KYTUnicodeString* parameters = nullptr);
  /// Non-zero when a resource catalog has the key.
  int GetResourceFromKey(const KYTString& key, KYTString& value, KYTString* parameters = nullptr, int count = 0);

  // Cursor

  /// The standard cursors. Each one's id is its value plus 1. Hosts store these values, so the list keeps its order.
  // clang-format off
  enum KYTDlgCursor : int {
    NorthWestArrow, Cross, NorthHand, NorthWestHand, FilterNorthWestHand, NoArrow, MoveArrow, NorthSouthArrow, Target,
    Forward, Backward, OpenedHand, Magnifier, ClosedHand, NoEntry, MeasureItemSeek, MeasureItemOnTarget,
    MeasureItemOnTargetPlus, MeasureItemOnTargetMinus, MeasureBetweenOnFirstTarget, MeasureBetweenOnSecondTarget,
    MeasureThreePointsOnFirstPoint, MeasureThreePointsOnSecondPoint, MeasureThreePointsOnThirdPoint, EastWestArrow,
    EastArrow, NorthWestSmallArrow, NorthWestSmallArrowWithPoint, NorthWestSmallArrowWithEdge,
    NorthWestSmallArrowWithFace, NorthWestContextualArrow, CrossWhiteContour,
    MeasureItemOnPlane, MeasureItemOnCylinder, MeasureItemOnCone, MeasureItemOnSphere, MeasureItemOnSurface,
    MeasureItemOnLine, MeasureItemOnCircle, MeasureItemOnCurve, MeasureItemOnPoint, MeasureItemOnAxisSystem,
    MeasureItemOnVolume,
    MeasureBtwn1OnPlane, MeasureBtwn1OnCylinder, MeasureBtwn1OnCone, MeasureBtwn1OnSphere, MeasureBtwn1OnSurface,
    MeasureBtwn1OnLine, MeasureBtwn1OnCircle, MeasureBtwn1OnCurve, MeasureBtwn1OnPoint, MeasureBtwn1OnAxisSystem,
    MeasureBtwn1OnVolume,
    MeasureBtwn2OnPlane, MeasureBtwn2OnCylinder, MeasureBtwn2OnCone, MeasureBtwn2OnSphere, MeasureBtwn2OnSurface,
    MeasureBtwn2OnLine, MeasureBtwn2OnCircle, MeasureBtwn2OnCurve, MeasureBtwn2OnPoint, MeasureBtwn2OnAxisSystem,
    MeasureBtwn2OnVolume,
  };
  // clang-format on
  static constexpr int kCursorCount = MeasureBtwn2OnVolume + 1;

  unsigned long GetCursor() const;
  /// Returns the previous cursor's id.
  unsigned long SetCursor(unsigned long id);
  unsigned long UseCursor(unsigned long id) { return SetCursor(id); }
  void ResetCursor();
  /// Does nothing: a cursor lives as long as the application.
  static void FreeCursor(unsigned long /*id*/) {}
  /// The id of the cursor that shows an icon, such as "I_CursorCross"; 0 for an empty name or one with a folder.
  static unsigned long GetCursor(const KYTUnicodeString& name);
  /// The id of a cursor of at most 32 x 32 characters, top row first: "*" is black, "." white, the rest transparent.
  /// 0 when the size or the hot spot is out of range.
  static unsigned long DefineCursor(int width, int height, int hotX, int hotY, const char* picture);

  // Geometry, in the father's coordinates. The plain forms count in 96-DPI units, unless automatic scaling is off; the
  // Ex forms do unless `inPixels`. The height comes before the width.

  void GetRectDimensions(DRECT* rect) const;
  void GetRectDimensionsEx(DRECT* rect, bool inPixels) const;
  void SetRectDimensions(const DRECT& rect, short flag = 0);
  void SetRectDimensionsEx(const DRECT& rect, bool inPixels, short flag = 0);
  void SetRectDimensions(int x, int y, int height, int width, short flag = 0);
  /// A negative height or width keeps the size; the position is then in pixels.
  void SetRectDimensionsEx(int x, int y, int height, int width, bool inPixels, short flag = 0);
  void GetRectPosition(DPOS* position) const;
  void GetRectPositionEx(DPOS* position, bool inPixels) const;
  void SetRectPosition(DPOS position, short flag = 0);
  void SetRectPositionEx(DPOS position, bool inPixels, short flag = 0);
  void SetRectPosition(int x, int y, short flag = 0);
  void SetRectPositionEx(int x, int y, bool inPixels, short flag = 0);
  /// The position of a window; 0, 0 for any other widget.
  void GetAbsolutePosition(int& x, int& y) const;
  void GetAbsolutePositionEx(int& x, int& y, bool inPixels) const;

  const KYTDlgGridConstraints& GetGridConstraints() const;
  /// Places the widget in its father's grid, before that is first shown. A cell that is occupied keeps its occupant.
  void SetGridConstraints(const KYTDlgGridConstraints& constraints);
  void SetGridConstraints(short row, short column, short xSpan, short ySpan, unsigned justification);

  // The native window

  /// An HWND, or the HMENU of a menu; null until the widget is built.
  void* GetWindowHandle() const;
  /// Brings the widget and its brothers up to date on the screen, now.
  void Refresh(int unused = 0);
  /// Does nothing.
  void Dump(int /*level*/ = 0) const {}

  // Notifications, to subscribe with

  KYTDlgCreateNotification* GetCreateNotification() const;
  KYTDlgVisibilityNotification* GetVisibilityNotification() const;
  KYTDlgResizeNotification* GetResizeNotification() const;
  KYTDlgHelpNotification* GetHelpNotification() const;
  KYTDlgDragEnterNotification* GetDragEnterNotification() const;
  KYTDlgDragOverNotification* GetDragOverNotification() const;
  KYTDlgDragLeaveNotification* GetDragLeaveNotification() const;
  KYTDlgDropNotification* GetDropNotification() const;
  KYTDlgEndDropNotification* GetEndDropNotification() const;
  KYTDlgStartDragNotification* GetStartDragNotification() const;
  KYTDlgCancelDragNotification* GetCancelDragNotification() const;
  KYTDlgDragButtonNotification* GetDragButtonNotification() const;

  // As a command

  /// Shows the widget.
  KYTStatusChangeRC Activate(KYTCommand* from, KYTNotification* notification) override;
  /// Both hide the widget.
  KYTStatusChangeRC Desactivate(KYTCommand* from, KYTNotification* notification) override;
  KYTStatusChangeRC Cancel(KYTCommand* from, KYTNotification* notification) override;
  /// Takes the widget off the screen at the next idle time, and deletes it once no callback needs it.
  void RequestDelayedDestruction() override;
  /// Called by the record engine, for each notification that is captured or replayed.
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  /// Makes no letter: the constructor of a widget class then calls `MakeLetter`.
  KYTDialog(KYTDialog* father, const KYTString& name, KYTULONG64 style);

  /// Gives this object a `Letter(father's letter, name, this, arguments...)`, unless stub mode is on or the father has
  /// no letter.
  template <class Letter, class... Arguments>
  void MakeLetter(KYTDialog* father, const KYTString& name, Arguments&&... arguments);
  /// The same for the library's own nameless widgets, which lie under the hidden root.
  template <class Letter>
  void MakeLetterUnderHiddenRoot();

  /// The pool's instance of a notification class; null without letter.
  template <class Class>
  Class* Notification() const;

  /// Tells introspection clients that a property changed. An adapter of the wrong class is reported as an error of
  /// this class, whichever widget set the property.
  void AnnounceProperty(const char* name);
  /// Runs a change that may notify and then announces the property, unless a callback deleted this widget meanwhile.
  template <class Change>
  void ChangeAndAnnounce(const char* name, Change&& change);

  l_KYTDialog* _letter = nullptr;

 private:
  friend struct KYTDialogIntrospection;
  friend class wexlorn::ChildLayout;

  KYTUnicodeString GetStatusBarText() const { return {}; }
  KYTUnicodeString GetStatusBarTemporaryText() const { return {}; }
  int InitializeLayoutManager();
  KYTDlgIndexedConstraints* GetIndexedConstraints(const KYTBaseUnknown_var& child) const;
  void SetIndexedConstraints(const KYTBaseUnknown_var& child, const KYTDlgIndexedConstraints* constraints);
  KYTDlgSYPIconName* GetSYPIconName() const;
  void SetSYPIconName(KYTDlgSYPIconName* names);
  KYTDlgSYPRectDimensions* GetSYPRectDimensions() const;
  void SetSYPRectDimensions(KYTDlgSYPRectDimensions* rect);
  KYTDlgSYPPoint* GetSYPRectPosition() const;
  void SetSYPRectPosition(KYTDlgSYPPoint* position);
};
