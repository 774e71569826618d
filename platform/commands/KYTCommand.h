#pragma once

#include "platform/Api.h"
#include "platform/objects/KYTEventSubscriber.h"
#include "platform/objects/KYTNotification.h"
#include "platform/text/KYTString.h"

class KYTCommand;
class KYTMarshal;

/// Ends a command now: LogicalDeath, then the release of its creator's reference. That reference is given up once,
/// however often this is called on a command that other references keep. Null is allowed.
WEXLORN_PLATFORM_API void KYTCommandDeletion(KYTCommand* command);

/// What Activate, Desactivate and Cancel answer.
enum KYTStatusChangeRC { KYTStatusChangeRCCompleted = 0, KYTStatusChangeRCAborted = 1 };

/// A named member of the tree along which notifications travel. A father does not own its children: they outlive it,
/// without a father. Commands belong to the UI thread.
class WEXLORN_PLATFORM_API KYTCommand : public KYTEventSubscriber {
  WEXLORN_DECLARE_CLASS;

  explicit KYTCommand(KYTCommand* father = nullptr, const KYTString& name = KYTString());
  ~KYTCommand() override;
  KYTCommand(const KYTCommand&) = delete;
  KYTCommand& operator=(const KYTCommand&) = delete;

  virtual const KYTString& GetName() const;
  virtual void SetName(const KYTString& name);

  KYTCommand* GetFather() const { return _father; }
  /// Makes this the last child of `father`, which may be null. A father that would close a loop is reported and
  /// refused.
  void SetFather(KYTCommand* father);
  /// Whether `other` is this command or one of its descendants.
  bool Contains(const KYTCommand* other) const;

  /// The names from the top of the tree down, as in "/App/Options/OK". Characters with a meaning in paths and lists of
  /// paths are written as "%2F". The second sibling of one name is "OK#2". Those on their way out are counted apart, as
  /// "OK~1", so that the paths of the others do not depend on when idle time comes.
  KYTString GetPath() const;
  /// The command that has that path, or null.
  static KYTCommand* FromPath(const KYTString& path);

  /// Sends a notification from this command, and returns when the callbacks have run.
  ///
  /// Of the commands from `receiver` up to the top, only the first that subscribed to this sender and this class hears
  /// it. Its callback may pass it on with `SendNotification(GetFather(), notification)`, to those above that subscribed
  /// to the first sender or to the one passing it on. Subscribers off that path hear it once.
  void SendNotification(KYTCommand* receiver, KYTNotification* notification);

  /// The command is given, loses or gives up the user's attention. The base does nothing.
  virtual KYTStatusChangeRC Activate(KYTCommand* from, KYTNotification* notification);
  virtual KYTStatusChangeRC Desactivate(KYTCommand* from, KYTNotification* notification);
  virtual KYTStatusChangeRC Cancel(KYTCommand* from, KYTNotification* notification);

  /// Has KYTCommandDeletion called at idle time, once the current callback has returned and none is running from or on
  /// this command or a descendant. Asking twice, or deleting the command meanwhile, is harmless.
  virtual void RequestDelayedDestruction();
  /// Marks the command as dead and ends its subscriptions, on both sides. It sends nothing more.
  virtual void LogicalDeath();
  bool IsLogicallyDead() const { return _logicallyDead; }

  /// Non-zero while the process captures, or replays, a record.
  int IsCapture() const;
  int IsReplay() const;

  /// Writes what replaying the notification will need. Answers 0 or 1 when written; the base answers 2, not handled.
  virtual int SaveState(KYTNotification* notification, KYTMarshal& stream);
  /// Reads it back and acts on it. Answers 0 or 3 when done; the base answers 4, failed.
  virtual int RestoreState(KYTNotification* notification, KYTMarshal& stream);

 private:
  friend WEXLORN_PLATFORM_API void KYTCommandDeletion(KYTCommand* command);
  class Delivery;

  /// The two ends of a list of siblings.
  struct Children {
    KYTCommand* first = nullptr;
    KYTCommand* last = nullptr;
  };

  /// For a null father, the commands that have none.
  static Children& ChildrenOf(KYTCommand* father);
  void Link(KYTCommand* father);
  void Unlink();
  bool IsLeaving() const { return _logicallyDead || _destructionRequested; }

  KYTString _name;
  KYTCommand* _father = nullptr;
  KYTCommand* _previous = nullptr;
  KYTCommand* _next = nullptr;
  Children _children;
  bool _logicallyDead = false;
  bool _destructionRequested = false;
  bool _creatorReleased = false;
};
