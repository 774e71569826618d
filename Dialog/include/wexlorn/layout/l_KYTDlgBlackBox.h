#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

class l_KYTDlgMfcBlackBox;

/// The letter of a black box.
class WEXLORN_API l_KYTDlgBlackBox : public l_KYTDialog {
 public:
  static constexpr const char* kWindowCreatedEvent = "KYTDlgBlackBoxWindowCreatedEvt";

  l_KYTDlgBlackBox(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgBlackBox() override;

  void Build() override;
  KYTSysWidgetEx GetNativeWidgetEx() const;

 protected:
  void update(std::uint64_t forced) override;
};

/// The native window of a black box.
class WEXLORN_API l_KYTDlgMfcBlackBox : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcBlackBox, CWnd)

  explicit l_KYTDlgMfcBlackBox(l_KYTDlgBlackBox* letter);

  BOOL Create(const KYTUnicodeString& name, const CRect& rect, CWnd* parent, UINT id);

 protected:
  void OnSetFocus(HWND previous) override;
  bool TrapsForeignMoves() const override { return !_noChildMouseTrap; }

 private:
  /// The viewer's frame handles the short help over its own windows.
  bool _noChildMouseTrap = false;
};

/// The letter of a drawing area, which adopts a window that it does not own.
class WEXLORN_API l_KYTDlgDrawingArea : public l_KYTDlgBox {
 public:
  l_KYTDlgDrawingArea(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgDrawingArea() override;

  void Build() override;
  CWnd* GetCWnd() const override { return _adopted; }
  void DeleteCWnd() override { _adopted = nullptr; }

 private:
  CWnd* _adopted = nullptr;
};
