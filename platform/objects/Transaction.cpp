#include "platform/objects/Transaction.h"

#include <unordered_set>
#include <utility>

namespace wexlorn {
namespace {

/// A set, so that an object handed over twice is released once.
using Garbage = std::unordered_set<KYTBaseUnknown*>;

struct State {
  const Transaction* innermost = nullptr;
  Transaction::Serial lastSerial = 0;
  Garbage dueAtEnd;
  Garbage awaitingDelivery;
};

State& TheState() {
  static auto* const state = new State;
  return *state;
}

void ReleaseAll(Garbage& garbage) {
  if (garbage.empty()) return;
  for (KYTBaseUnknown* object : std::exchange(garbage, {})) object->Release();
}

}  // namespace

Transaction::Transaction(const KYTBaseUnknown* carried)
    : _outer(std::exchange(TheState().innermost, this)), _serial(++TheState().lastSerial) {
  State& state = TheState();
  if (auto waiting = state.awaitingDelivery.extract(const_cast<KYTBaseUnknown*>(carried))) {
    state.dueAtEnd.insert(std::move(waiting));
  }
}

Transaction::~Transaction() {
  TheState().innermost = _outer;
  if (!_outer) ReleaseAll(TheState().dueAtEnd);
}

const Transaction* Transaction::Innermost() {
  return TheState().innermost;
}

Transaction::Serial Transaction::CurrentSerial() {
  return Innermost() ? Innermost()->_serial : 0;
}

bool Transaction::IsOpen(Serial serial) {
  for (const Transaction* open = Innermost(); open; open = open->_outer) {
    if (open->_serial == serial) return true;
  }
  return false;
}

void Transaction::ReleaseAtEnd(KYTBaseUnknown* object) {
  State& state = TheState();
  if (!object || state.awaitingDelivery.contains(object)) return;
  (state.innermost ? state.dueAtEnd : state.awaitingDelivery).insert(object);
}

void Transaction::ReleaseLeftovers() {
  if (!Innermost()) ReleaseAll(TheState().awaitingDelivery);
}

void Transaction::SetParties(KYTBaseUnknown* publisher, KYTBaseUnknown* subscriber) {
  _publisher = publisher;
  _subscriber = subscriber;
}

}  // namespace wexlorn
