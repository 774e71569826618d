#pragma once

class KYTDialog;

/// Hands a dialog box to the external dialog-box checker; `automatic` lets it run without asking. Nothing happens where
/// the checker is not installed.
void StartDialogBoxChecker(KYTDialog* dialog, int automatic);
