#include "platform/commands/KYTCommand.h"

#include <utility>

#include "platform/commands/DelayedDestruction.h"
#include "platform/record/KYTRecord.h"
#include "platform/system/Checks.h"

WEXLORN_DEFINE_CLASS_IN(KYTCommand, KYTEventSubscriber, "System")

KYTCommand::KYTCommand(KYTCommand* father, const KYTString& name) : _name(name) {
  Link(father);
}

KYTCommand::~KYTCommand() {
  ExpireWeakReferences();
  while (_children.first) _children.first->SetFather(nullptr);
  Unlink();
}

const KYTString& KYTCommand::GetName() const {
  return _name;
}

void KYTCommand::SetName(const KYTString& name) {
  _name = name;
}

void KYTCommand::SetFather(KYTCommand* father) {
  if (father == _father) return;
  if (Contains(father)) {
    WEXLORN_CHECK_FAILED("A command cannot be its own ancestor");
    return;
  }
  Unlink();
  Link(father);
}

bool KYTCommand::Contains(const KYTCommand* other) const {
  while (other && other != this) other = other->_father;
  return other != nullptr;
}

KYTStatusChangeRC KYTCommand::Activate(KYTCommand* /*from*/, KYTNotification* /*notification*/) {
  return KYTStatusChangeRCCompleted;
}

KYTStatusChangeRC KYTCommand::Desactivate(KYTCommand* /*from*/, KYTNotification* /*notification*/) {
  return KYTStatusChangeRCCompleted;
}

KYTStatusChangeRC KYTCommand::Cancel(KYTCommand* /*from*/, KYTNotification* /*notification*/) {
  return KYTStatusChangeRCCompleted;
}

void KYTCommand::RequestDelayedDestruction() {
  if (!std::exchange(_destructionRequested, true)) wexlorn::QueueDestruction(*this);
}

void KYTCommand::LogicalDeath() {
  _logicallyDead = true;
  EndSubscriptions();
}

int KYTCommand::IsCapture() const {
  const KYTRecord* record = KYTRecord::GetMain();
  return record && record->IsCapture();
}

int KYTCommand::IsReplay() const {
  const KYTRecord* record = KYTRecord::GetMain();
  return record && record->IsReplay();
}

int KYTCommand::SaveState(KYTNotification* /*notification*/, KYTMarshal& /*stream*/) {
  return KYTRecord::kNotSaved;
}

int KYTCommand::RestoreState(KYTNotification* /*notification*/, KYTMarshal& /*stream*/) {
  return KYTRecord::kNotRestored;
}

KYTCommand::Children& KYTCommand::ChildrenOf(KYTCommand* father) {
  static constinit Children fatherless;
  return father ? father->_children : fatherless;
}

void KYTCommand::Link(KYTCommand* father) {
  Children& siblings = ChildrenOf(father);
  _father = father;
  _previous = std::exchange(siblings.last, this);
  _next = nullptr;
  (_previous ? _previous->_next : siblings.first) = this;
}

void KYTCommand::Unlink() {
  Children& siblings = ChildrenOf(_father);
  (_previous ? _previous->_next : siblings.first) = _next;
  (_next ? _next->_previous : siblings.last) = _previous;
}

void KYTCommandDeletion(KYTCommand* command) {
  if (!command || std::exchange(command->_creatorReleased, true)) return;
  if (!command->IsLogicallyDead()) command->LogicalDeath();
  command->Release();
}
