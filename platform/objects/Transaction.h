#pragma once

#include <cstdint>

#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/Ref.h"

namespace wexlorn {

/// A stretch of the UI thread's time in which the platform runs foreign code: a delivery, a time-out or a work
/// procedure. Transactions nest. Internal to the platform.
class Transaction {
 public:
  /// Tells transactions apart even after they have ended; 0 is none.
  using Serial = std::uint64_t;

  /// `carried` is the notification being delivered, if any.
  explicit Transaction(const KYTBaseUnknown* carried = nullptr);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  static const Transaction* Innermost();
  static Serial CurrentSerial();
  static bool IsOpen(Serial serial);

  /// Takes over a reference until the outermost transaction ends. Outside any, it is kept until the end of one that
  /// carries the object, or until ReleaseLeftovers.
  static void ReleaseAtEnd(KYTBaseUnknown* object);
  /// Does nothing while a transaction is open.
  static void ReleaseLeftovers();

  const Transaction* Outer() const { return _outer; }

  /// The two sides of the callback that is running.
  void SetParties(KYTBaseUnknown* publisher, KYTBaseUnknown* subscriber);
  KYTBaseUnknown* Publisher() const { return _publisher.Get(); }
  KYTBaseUnknown* Subscriber() const { return _subscriber.Get(); }

 private:
  const Transaction* _outer;
  Serial _serial;
  WeakRef<KYTBaseUnknown> _publisher;
  WeakRef<KYTBaseUnknown> _subscriber;
};

}  // namespace wexlorn
