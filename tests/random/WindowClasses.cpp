// Dialog boxes of every kind, main windows, MDI children, message and file boxes, fugitive windows.

#include "tests/random/Tables.h"

namespace wexlorn::test::random {
namespace {

// KYTDlgWndChildMDI and KYTDlgWndFrameMDI are missing here on purpose: a maker that depends on
// such a bit must OR it in after the draw, since a bit of this list may or may not come.
const std::vector<KYTULONG64> kDialogStyles = {
    KYTDlgGridLayout,
    KYTDlgGridLayout,
    KYTDlgWndNoButton,
    KYTDlgWndBtnOKCancel,
    KYTDlgWndBtnClose,
    KYTDlgWndBtnOKApplyClose,
    KYTDlgWndBtnOKCancelPreview,
    KYTDlgWndBtnWizard,
    KYTDlgWndModal,
    KYTDlgWndNoResize,
    KYTDlgWndAutoResize,
    KYTDlgWndSmallDecoration,
    KYTDlgWndNoDecoration,
    KYTDlgWndTopRight,
    KYTDlgWndPointerLocation,
    KYTDlgWndKeepRatio,
    KYTDlgWndTitleBarHelp,
    KYTDlgWndBtnBottom,
    KYTDlgWndHELP,
    KYTDlgWndSavePreferences,
};

// Gives null when the driver finds no such widget, and otherwise may give a box that is no child
// of the document in question. MDIActivate, MDIMaximize, MDIMinimize and MDIRestore thus meet such
// arguments as well as fitting ones.
KYTDlgDialog* AnyDialog(Driver& d) {
  return dynamic_cast<KYTDlgDialog*>(d.AnyWidget({Role::Window, Role::MDIChild}));
}

// The common start of the lists for dialogs, documents and fugitive windows. Do casts the widget
// to T with static_cast, unchecked, so only a class that derives from KYTDlgWindow may take this
// list. Each call builds a new vector, which the caller may extend.
std::vector<Operation> WindowOperations() {
  using T = KYTDlgWindow;
  return {
      Do<T>("Maximize", [](Driver&, T& w) { w.Maximize(); }),
      Do<T>("Minimize", [](Driver&, T& w) { w.Minimize(); }),
      Do<T>("Restore", [](Driver&, T& w) { w.Restore(); }),
      Do<T>("SetFullScreen", [](Driver& d, T& w) { w.SetFullScreen(d.random().Between(0, 1)); }),
      Do<T>("GetMaximumSize",
            [](Driver&, T& w) {
              int height = 0;
              int width = 0;
              w.GetMaximumSize(&height, &width);
            }),
  };
}

// The list comes by value, so its operations can be moved out of it, and they land behind those
// already in the target.
template <class T>
void Append(std::vector<Operation>& to, std::vector<Operation> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Plain, owned and MDI child boxes share this list: the window operations first, then those that
// need a KYTDlgDialog. A class that isn't one must not take it, because of the unchecked cast in
// Do.
std::vector<Operation> DialogOperations() {
  using T = KYTDlgDialog;
  std::vector<Operation> operations = WindowOperations();
  // SetFocusOn draws from all roles and names no father, so its target need not lie in this box.
  Append<T>(
      operations,
      {
          Do<T>("SetOKTitle", [](Driver& d, T& w) { w.SetOKTitle(d.random().Text()); }),
          Do<T>("SetCANCELTitle", [](Driver& d, T& w) { w.SetCANCELTitle(d.random().Text()); }),
          Do<T>("SetAPPLYTitle", [](Driver& d, T& w) { w.SetAPPLYTitle(d.random().Text()); }),
          Do<T>("SetOKSensitivity", [](Driver& d, T& w) { w.SetOKSensitivity(d.random().Sensitivity()); }),
          Do<T>("SetCANCELSensitivity", [](Driver& d, T& w) { w.SetCANCELSensitivity(d.random().Sensitivity()); }),
          Do<T>("SetCLOSESensitivity", [](Driver& d, T& w) { w.SetCLOSESensitivity(d.random().Sensitivity()); }),
          Do<T>("SetNEXTSensitivity", [](Driver& d, T& w) { w.SetNEXTSensitivity(d.random().Sensitivity()); }),
          Do<T>("SetDefaultButton", [](Driver& d, T& w) { w.SetDefaultButton(d.random().Index(10)); }),
          Do<T>("SetRatioSize", [](Driver& d, T& w) { w.SetRatioSize(static_cast<float>(d.random().Number())); }),
          Do<T>("KeepRatio", [](Driver& d, T& w) { w.KeepRatio(d.random().Between(0, 1)); }),
          Do<T>("SetFocusOn", [](Driver& d, T& w) { w.SetFocusOn(d.AnyWidget()); }),
          Do<T>("GetFocus", [](Driver&, T& w) { std::ignore = w.GetFocus(); }),
          Do<T>("SetMinSize",
                [](Driver& d, T& w) { KYTDlgDialogProtected::SetMinSize(&w, d.random().Size(), d.random().Size()); }),
          Do<T>("SetTopMost",
                [](Driver& d, T& w) {
                  KYTDlgDialogProtected::SetTopMost(&w, static_cast<unsigned char>(d.random().Between(0, 1)));
                }),
          Do<T>("TakePowerInputFocus", [](Driver&, T& w) { w.TakePowerInputFocus(); }),
          Do<T>("ReleasePowerInputFocus", [](Driver&, T& w) { w.ReleasePowerInputFocus(); }),
          Do<T>("UpdatePowerInput", [](Driver&, T& w) { w.UpdatePowerInput(); }),
          Do<T>("ParsePowerInputText",
                [](Driver& d, T& w) {
                  // The count must not pass the size of the array, since the callee sees only a
                  // pointer. With 3 it may use every field, with 0 none; raise both numbers
                  // together.
                  std::array<KYTUnicodeString, 3> fields;
                  w.ParsePowerInputText(fields.data(), d.random().Between(0, 3));
                }),
      });
  return operations;
}

// Reacting calls each getter on the new widget and hooks a random reaction to what it returns, so
// the reaction runs while the box is still inside its own notification. The two MDI notifications
// are hooked for boxes at the top too, which lets all three dialog entries use one list.
template <class T>
auto ReactingAsDialog() {
  return Reacting<T>(&T::GetWindCloseNotification, &T::GetDiaOKNotification, &T::GetDiaCANCELNotification,
                     &T::GetDiaCLOSENotification, &T::GetDiaAPPLYNotification, &T::GetDiaNEXTNotification,
                     &T::GetMDICloseNotification, &T::GetMDIActivateNotification);
}

// TopMaker drops the father that the driver offers and makes the box under the application.
Class Dialog() {
  return {"KYTDlgDialog", Role::Window, TopMaker<KYTDlgDialog>(kDialogStyles), DialogOperations(),
          ReactingAsDialog<KYTDlgDialog>()};
}

/// A dialog box that a window owns.
Class OwnedDialog() {
  return {"KYTDlgDialog owned", Role::Window,
          [](Driver& d, KYTDialog*, KYTULONG64 needed) -> KYTDialog* {
            // The owner is drawn here from the windows and documents of the run, and the father
            // handed in stays unused.
            KYTDialog* owner = d.AnyWidget({Role::Window, Role::Document, Role::MDIDocument});
            // With no window or document to own it, no box is made, so whoever calls a maker must
            // accept null.
            if (!owner) return nullptr;
            return new KYTDlgDialog(owner, NameOfNext("Owned"), d.random().Style(kDialogStyles) | needed);
          },
          DialogOperations(), ReactingAsDialog<KYTDlgDialog>()};
}

// Unlike the owned box, this one goes under the father that the driver hands in. The child bit is
// ORed in after the draw, so each box of this entry is an MDI child whatever other styles it gets.
Class MDIChild() {
  return {"KYTDlgDialog MDI child", Role::MDIChild,
          [](Driver& d, KYTDialog* father, KYTULONG64 needed) -> KYTDialog* {
            return new KYTDlgDialog(father, NameOfNext("Child"),
                                    d.random().Style(kDialogStyles) | KYTDlgWndChildMDI | needed);
          },
          DialogOperations(), ReactingAsDialog<KYTDlgDialog>()};
}

// Both document entries take this list, so the MDI calls also reach a document that was made
// without the frame bit.
std::vector<Operation> DocumentOperations() {
  using T = KYTDlgDocument;
  std::vector<Operation> operations = WindowOperations();
  Append<T>(operations, {
                            Do<T>("MDIActivate", [](Driver& d, T& w) { w.MDIActivate(AnyDialog(d)); }),
                            Do<T>("MDICascade", [](Driver& d, T& w) { w.MDICascade(d.random().Index(3)); }),
                            Do<T>("MDITile", [](Driver& d, T& w) { w.MDITile(d.random().Index(3)); }),
                            Do<T>("MDIIconArrange", [](Driver&, T& w) { w.MDIIconArrange(); }),
                            Do<T>("MDINext", [](Driver&, T& w) { w.MDINext(); }),
                            Do<T>("MDIPrevious", [](Driver&, T& w) { w.MDIPrevious(); }),
                            Do<T>("MDIMaximize", [](Driver& d, T& w) { w.MDIMaximize(AnyDialog(d)); }),
                            Do<T>("MDIMinimize", [](Driver& d, T& w) { w.MDIMinimize(AnyDialog(d)); }),
                            Do<T>("MDIRestore", [](Driver& d, T& w) { w.MDIRestore(AnyDialog(d)); }),
                            Do<T>("MDIGetActive", [](Driver&, T& w) { std::ignore = w.MDIGetActive(); }),
                            Do<T>("AcceptFileDrop", [](Driver& d, T& w) { w.AcceptFileDrop(d.random().Chance(0.5)); }),
                        });
  return operations;
}

Class Document() {
  using T = KYTDlgDocument;
  // The grid bit is only offered to the draw here, while the MDI entry below passes its frame bit
  // as one that is set each time.
  return {"KYTDlgDocument", Role::Document, TopMaker<T>({KYTDlgGridLayout}), DocumentOperations(),
          Reacting<T>(&T::GetWindCloseNotification)};
}

Class MDIDocument() {
  using T = KYTDlgDocument;
  // With an empty list there is nothing to draw: the style is KYTDlgWndFrameMDI plus the bits that
  // the driver needs.
  return {"KYTDlgDocument MDI", Role::MDIDocument, TopMaker<T>({}, KYTDlgWndFrameMDI), DocumentOperations(),
          Reacting<T>(&T::GetWindCloseNotification)};
}

Class NotifyBox() {
  using T = KYTDlgNotify;
  // The list is written out without WindowOperations, so a message box is not maximized, minimized
  // or restored by this table. DisplayBlocked is an ordinary operation here, with its answer
  // dropped.
  return {"KYTDlgNotify",
          Role::MessageBox,
          TopMaker<T>({KYTDlgWndBtnOKCancel, KYTDlgWndBtnClose}),
          {
              Do<T>("SetText", [](Driver& d, T& w) { w.SetText(d.random().Text()); }),
              Do<T>("SetOKTitle", [](Driver& d, T& w) { w.SetOKTitle(d.random().Text()); }),
              Do<T>("SetCANCELTitle", [](Driver& d, T& w) { w.SetCANCELTitle(d.random().Text()); }),
              Do<T>("DisplayBlocked",
                    [](Driver& d, T& w) { std::ignore = w.DisplayBlocked(d.random().Text(), d.random().Text()); }),
          },
          Reacting<T>(&T::GetWindCloseNotification)};
}

Class FileBox() {
  using T = KYTDlgFile;
  // The entry ends after its operations: a file box gets no random reactions.
  return {"KYTDlgFile",
          Role::MessageBox,
          TopMaker<T>({}),
          {
              Do<T>("SetDirectory", [](Driver& d, T& w) { w.SetDirectory(d.random().Text()); }),
              Do<T>("SetFileName", [](Driver& d, T& w) { w.SetFileName(d.random().Text()); }),
              Do<T>("SetFilterPattern", [](Driver& d, T& w) { w.SetFilterPattern(d.random().Text()); }),
              Do<T>("SetFilterStrings",
                    [](Driver& d, T& w) {
                      // Names and patterns are parallel arrays: the pattern at an index belongs to
                      // the name at the same index. Both need at least as many entries as the
                      // largest count drawn below, which is 2.
                      std::array<KYTUnicodeString, 2> names = {d.random().Text(), L"All"};
                      std::array<KYTString, 2> patterns = {"*.txt", ""};
                      w.SetFilterStrings(names.data(), patterns.data(), d.random().Between(0, 2));
                    }),
              Do<T>("SetActiveFilterIndex", [](Driver& d, T& w) { w.SetActiveFilterIndex(d.random().Index(2)); }),
              Do<T>("GetSelection",
                    [](Driver& d, T& w) {
                      // Room for two paths, the most that the count below asks for.
                      std::array<KYTUnicodeString, 2> paths;
                      w.GetSelection(paths.data(), d.random().Between(0, 2));
                    }),
              Do<T>("DisplayBlocked", [](Driver&, T& w) { std::ignore = w.DisplayBlocked(); }),
          }};
}

/// A popup over its father, which shows while the pointer rests there.
Class FugitiveWindow() {
  // It counts as a control, so the driver gives it a father and AnyDialog doesn't ask for it,
  // though it takes the operations of a window.
  return {"KYTDlgFugitiveWindow", Role::Control, Maker<KYTDlgFugitiveWindow>({}), WindowOperations()};
}

}  // namespace

// Call this once, and not while static objects are still being set up: the dialog makers copy
// kDialogStyles, which is itself filled at that time and might still be empty. A second call would
// add all the entries again.
void AddWindowClasses(std::vector<Class>& classes) {
  for (Class (*make)() : {Dialog, OwnedDialog, MDIChild, Document, MDIDocument, NotifyBox, FileBox, FugitiveWindow}) {
    classes.push_back(make());
  }
}

}  // namespace wexlorn::test::random
