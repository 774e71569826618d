#pragma once

class KYTCommand;

// The queue behind KYTCommand::RequestDelayedDestruction; internal to the platform.
namespace wexlorn {

void QueueDestruction(KYTCommand& command);

/// Deletes the queued commands that are no longer in use, in the order they were queued.
void DestroyDueCommands();

}  // namespace wexlorn
