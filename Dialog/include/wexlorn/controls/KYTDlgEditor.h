#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTDlgSYPColor;
class KYTDlgSYPInterval;
class l_KYTDlgEditor;

/// A field in which the user types a text: one line or, with `KYTDlgEdtMultiline`, several. A typed text that its type
/// refuses (`KYTDlgEdtInteger`, `KYTDlgEdtFloat`, `KYTDlgEdtDouble` in a unit, ...) or that the verify callback refuses
/// is taken back with a beep. The user commits the text with Enter or by leaving the field, and the application hears
/// of it once, through the modify notification. Single-line fields offer the texts committed before, across runs, with
/// Up and Down; password, read-only and multi-line ones keep none.
///
/// Texts hold line breaks as CR LF and positions count characters, a line break two, unless `KYTDlgEdtNoCR` is given:
/// the application then sees bare line feeds that count one.
class WEXLORN_API KYTDlgEditor : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgEditor);
  using Style = KYTDlgEditorStyle;
  /// Answers 0 to refuse the text. Called with the text being typed and the data given with it.
  using TextCallback = int (*)(const KYTUnicodeString& text, void* data);

  KYTDlgEditor(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  ~KYTDlgEditor() override;

  /// Adds the style's bits to the editor's.
  void SetStyle(const Style& style);

  /// The committed text: what the application set or the user last committed. A text set here that the editor's type
  /// refuses is answered as set until the user commits another.
  KYTUnicodeString& GetText();
  /// Bare line feeds become CR LF. A Double editor takes only the empty text. `notify` sends the modify notification.
  void SetText(const KYTUnicodeString& text, int notify = 0);

  /// The value of a Double editor, in SI units; the text shows it in the editor's unit.
  double GetValue() const;
  void SetValue(double value, int notify = 0);
  /// The value of an Integer editor, read from its text.
  int GetIntegerValue() const;
  void SetIntegerValue(int value, int notify = 0);
  /// The value of a Float editor, read from its text.
  float GetFloatValue() const;
  void SetFloatValue(float value, int notify = 0);

  /// Lines count from 0. A single-line editor has one line, its whole text.
  void GetLine(KYTUnicodeString& line, int number) const;
  /// Inserts a line before line `number`, or after the last one for -1 or a number past the end. Returns the number of
  /// lines. A Double editor is left as it is.
  int SetLine(const KYTUnicodeString& text, int number = -1);
  /// Removes a line with its break; -1, or any number in a single-line editor, clears the text.
  void ClearLine(int number = -1);
  int GetLineCount() const;

  /// In text positions. Before the editor shows, the selection is kept and applied when it does.
  void GetSelection(int& start, int& end) const;
  void SetSelection(int start, int end);

  int GetFirstLine() const;
  int SetFirstLine(int line);
  int GetFirstColumn() const;
  int SetFirstColumn(int column);
  /// The size that the editor asks for, in characters of the editor's font and in lines.
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const;
  void SetVisibleTextHeight(int lines);
  int GetVisibleTextHeight() const;
  /// At most this many characters may be typed; below 1 is ignored.
  void SetMaxCharacterWidth(int characters);
  int GetMaxCharacterWidth() const;
  void SetReadOnly(unsigned char readOnly);
  /// In a multi-line editor, Tab moves the focus on instead of typing a tab.
  void SetTabChangesFocusFlag(unsigned char changesFocus);

  /// Each typed text is given to the callback, which may refuse it.
  void SetVerifyCallback(TextCallback callback, void* data);
  /// Each accepted text is given to the callback; its answer is ignored.
  void SetInputCallback(TextCallback callback, void* data);
  /// Besides the keys that type a character, these keys, as accelerator codes, give a `KYTDlgEdtStealFocus` editor
  /// the focus.
  void SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count);

  /// Sent once for each commit: on Enter, after the extended one, and when the user leaves a changed field.
  KYTDlgEditModifyNotification* GetEditModifyNotification() const;
  /// Sent on a commit by Enter.
  KYTDlgEditModifyExtNotification* GetEditModifyExtNotification() const;
  KYTDlgEditFocusInNotification* GetEditFocusInNotification() const;
  KYTDlgEditFocusOutNotification* GetEditFocusOutNotification() const;
  KYTDlgSelectionChangeNotification* GetSelectionChangeNotification() const;

 protected:
  /// The background; the text turns white on a dark one.
  void SetColor(unsigned char red, unsigned char green, unsigned char blue);

 private:
  friend struct KYTDialogIntrospection;
  friend class KYTDlgEditorProtected;

  KYTDlgEditor();
  /// The caller releases what the getters return.
  KYTDlgSYPColor* GetSYPColor() const;
  void SetSYPColor(KYTDlgSYPColor* colour);
  KYTDlgSYPInterval* GetSYPSelection() const;
  void SetSYPSelection(KYTDlgSYPInterval* selection);
};

/// Operations on editors for privileged callers. Each does nothing, or answers null, 0 or 1.0, for what is no editor.
class WEXLORN_API KYTDlgEditorProtected {
 public:
  /// What `GetTextImage` measures.
  enum RectangleDefinition { EditorRectangle = 0, TextRectangle = 1 };
  using KeyCallback = void (*)(int key, void* data);

  /// 'F', 'G', 'H', 'Y' and 'Z' give the notifications that Ctrl and the letter send.
  static KYTNotification* GetKeyboardCtrlNotification(KYTDlgEditor* editor, char letter);
  /// Called with the key when the user presses it in the editor, before the dialog box acts on it.
  static void SetTabCallback(KYTDlgEditor* editor, KeyCallback callback, void* data);
  static void SetEnterCallback(KYTDlgEditor* editor, KeyCallback callback, void* data);
  static void SetEscapeCallback(KYTDlgEditor* editor, KeyCallback callback, void* data);
  /// The editor takes the keyboard focus at the next update.
  static void SetFocus(KYTDlgEditor* editor);
  /// Enter commits a multi-line editor, and Shift+Enter breaks the line.
  static void SetShiftEnterActive(KYTDlgEditor* editor, unsigned char active);
  /// A cursor key that leaves the field closes the dialog box as its OK button does.
  static void SetQuickEditMode(KYTDlgEditor* editor, unsigned char active);

  // Rich editors.

  static void SetFontColor(KYTDlgEditor* editor, unsigned char red, unsigned char green, unsigned char blue);
  /// In twentieths of a point.
  static void SetFontHeight(KYTDlgEditor* editor, int height);
  /// The wanted ascent, in pixels.
  static void SetFontHeightInPixels(KYTDlgEditor* editor, int pixels);
  static void SetFontName(KYTDlgEditor* editor, const KYTUnicodeString& name);
  /// Colours the characters from `start` to `end`, in text positions.
  static void SetTextColor(KYTDlgEditor* editor, unsigned char red, unsigned char green, unsigned char blue, int start,
                           int end);
  static float getZoom(KYTDlgEditor* editor);

  // Lines of multi-line editors.

  /// Appends the lines, each after a line break with `append` 1, else joined by line breaks. Returns `count`, or 0 when
  /// the editor is no multi-line editor.
  static int SetLines(KYTDlgEditor* editor, const KYTUnicodeString* lines, int count, int append);
  /// The count that `GetLineCount` answers, whatever the text; 0 counts the lines of the text again.
  static void SetLineCount(KYTDlgEditor* editor, int count);

  /// The text drawn in black on white, as rows of red, green, blue and opacity bytes from the top. The caller releases
  /// `pixels` with `delete[]`; it is null for an empty image.
  static void GetTextImage(KYTDlgEditor* editor, RectangleDefinition definition, int& width, int& height,
                           unsigned char*& pixels);
};
