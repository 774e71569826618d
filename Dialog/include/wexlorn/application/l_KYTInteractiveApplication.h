#pragma once

#include <memory>
#include <vector>

#include "platform/objects/KYTEventSubscriber.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/ControlIds.h"
#include "wexlorn/application/DestructionQueues.h"

class l_KYTDialog;
class l_KYTDlgWindow;

/// The letter of the application: the process-wide machinery that every widget's letter calls.
class WEXLORN_API l_KYTInteractiveApplication : public KYTEventSubscriber {
 public:
  // TODO(core): construction, start-up, shutdown, the idle step, settings, looks, events and arguments.

  // Top-level windows. The first is the main window.

  void AddWindow(l_KYTDlgWindow* window);
  void RemoveWindow(l_KYTDlgWindow* window);
  /// The hidden parent of the native windows that are between two fathers.
  CWnd* GetReparentCWnd();

  // Control ids

  unsigned idServer(l_KYTDialog* letter) { return letter ? _ids.Serve(*letter) : 0; }
  void idRemove(unsigned id) { _ids.Free(id); }
  l_KYTDialog* GetObjectFromId(unsigned id) const { return _ids.Find(id); }

  // Deferred work

  void registerDifferUpdate() { _updateRegistered = true; }
  bool IsUpdateRegistered() const { return _updateRegistered; }
  /// Makes the running update pass the last of its series.
  void SetGlobalUpdateToStop() { _globalUpdateToStop = true; }
  /// No letter is freed while the count is positive.
  void IncrementNbOfGlobalUpdateRunning() { ++_globalUpdatesRunning; }
  void DecrementNbOfGlobalUpdateRunning() { --_globalUpdatesRunning; }
  int GetNbOfGlobalUpdateRunning() const { return _globalUpdatesRunning; }
  bool IsExplicitCleanUpRunning() const { return _explicitCleanUpRunning; }
  void SetExplicitCleanUpRunning(bool running) { _explicitCleanUpRunning = running; }

  void AddDestroyObject(l_KYTDialog* letter);
  void AddObjectToBeZombified(l_KYTDialog* letter);
  void ZombifyObjects() { _queues.Zombify(); }
  void DestroyObject() { _queues.FreeDestroyed(); }

  bool IsInitInASecondaryThread() const { return _initInASecondaryThread; }

  static bool IsInDisplayBlocked() { return false; }  // TODO(core)
  void SetIsInR5MDrag(bool /*dragging*/) {}           // TODO(core)

  // The busy cursor

  /// 1 when delivering a notification starts the busy cursor.
  static int m_BusyCursor;
  static bool NoBusyCursorOnContextualMenu() { return sNoBusyCursorOnContextualMenu; }
  static bool NoBusyCursorOnEscape() { return sNoBusyCursorOnEscape; }
  void SetBusyCursor() {}                           // TODO(core)
  bool IsBusyCursorShown() const { return false; }  // TODO(core)

  // Look and display

  /// The newer look is on.
  static bool LookY2;
  static double GetDPIScaleRatio() { return 1; }  // TODO(core)

 private:
  static bool sNoBusyCursorOnContextualMenu;
  static bool sNoBusyCursorOnEscape;

  std::vector<l_KYTDlgWindow*> _windows;
  std::unique_ptr<CWnd> _reparentWindow;
  wexlorn::ControlIds _ids;
  wexlorn::DestructionQueues _queues;
  int _globalUpdatesRunning = 0;
  bool _updateRegistered = false;
  bool _globalUpdateToStop = false;
  bool _explicitCleanUpRunning = false;
  bool _initInASecondaryThread = false;
};

/// Null before the application exists and after it is gone.
extern WEXLORN_API l_KYTInteractiveApplication* The_l_KYTInteractiveApplication;
