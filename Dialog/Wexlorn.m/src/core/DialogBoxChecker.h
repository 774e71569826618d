#pragma once

class KYTDialog;
class KYTNotification;

/// Hands a dialog box to the external dialog-box checker; `automatic` lets it run without asking. Nothing happens where
/// the checker is not installed.
void StartDialogBoxChecker(KYTDialog* dialog, int automatic);

/// Starts the dialog-box checker or the dialog catcher that a replayed notification of `object` asks for. False, and
/// nothing started, for any other notification.
bool StartReplayedTool(const KYTNotification* notification, KYTDialog* object);
