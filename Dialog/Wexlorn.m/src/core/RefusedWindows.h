#pragma once

class l_KYTDialog;

namespace wexlorn {

/// Says that the system refused a window of `letter`, with the system's error, and nothing more: for a window that the
/// widget makes again by itself, where `l_KYTDialog::WindowRefused` would make the whole widget anew.
void ReportRefusedWindow(const l_KYTDialog& letter);

}  // namespace wexlorn
