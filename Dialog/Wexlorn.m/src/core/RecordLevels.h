#pragma once

namespace wexlorn {

/// A named level of the record being captured or replayed; `absent` without a record, or when it has no such level.
int RecordLevel(const char* name, int absent = 0);

/// Stores a level with the record being captured. Does nothing outside a capture.
void StoreRecordLevel(const char* name, int value);

}  // namespace wexlorn
