#pragma once

#include "platform/Win32.h"

/// Prints every message that a window of the UI thread receives, indented by how deeply it nests in others.
class KYTDlgMessageTracer {
 public:
  KYTDlgMessageTracer() = delete;

  /// Installs the tracer on the calling thread, once.
  static void Install();

 private:
  static LRESULT CALLBACK OnCall(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK OnReturn(int code, WPARAM wParam, LPARAM lParam);
  static void Trace(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool isReturn);

  static HHOOK _callHook;
  static HHOOK _returnHook;
  static int _depth;
  /// Set while the tracer asks a window for its class and title, which sends messages of its own.
  static bool _querying;
};
