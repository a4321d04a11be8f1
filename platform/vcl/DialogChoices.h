#pragma once

#include <vector>

#include "platform/vcl/Interaction.h"

enum class DialogIcon { None, Error, Warning, Information, Question };

// What a message box or message dialog offers, read from its flags or its
// type and button set, the same for every interaction.

// The buttons of a message box's flags, in order (IDOK = mrOk...).
std::vector<TModalResult> MessageBoxButtons(unsigned flags);
// The default button that the flags name; mrNone when they name none of the buttons.
TModalResult MessageBoxDefaultButton(unsigned flags);
DialogIcon MessageBoxIcon(unsigned flags);
DialogIcon MessageDialogIcon(TMsgDlgType type);
// The buttons of a message dialog in the order of their kinds; Help has no
// modal result and is left out.
std::vector<TModalResult> MessageDialogButtons(const TMsgDlgButtons& buttons);
// What closing the dialog without choosing gives: Cancel, else No, else OK
// when offered; else the last button, or Cancel when there is none.
TModalResult CancelLike(const std::vector<TModalResult>& buttons);
