/*
 * Translates Win32-style message box flags and VCL-style dialog types and button sets into one
 * shared vocabulary of modal results and icons. The message box functions each mask their own bit
 * field out of the same flags, while the message dialog functions map enumerators. Both button
 * lists have the same form, so CancelLike can work on either.
 */
#include "platform/vcl/DialogChoices.h"

namespace {

TModalResult resultOf(TMsgDlgBtn button) {
    switch (button) {
        case TMsgDlgBtn::mbYes: return mrYes;
        case TMsgDlgBtn::mbNo: return mrNo;
        case TMsgDlgBtn::mbOK: return mrOk;
        case TMsgDlgBtn::mbCancel: return mrCancel;
        case TMsgDlgBtn::mbAbort: return mrAbort;
        case TMsgDlgBtn::mbRetry: return mrRetry;
        case TMsgDlgBtn::mbIgnore: return mrIgnore;
        case TMsgDlgBtn::mbAll: return mrAll;
        case TMsgDlgBtn::mbNoToAll: return mrNoToAll;
        case TMsgDlgBtn::mbYesToAll: return mrYesToAll;
        // mrNone marks a button without a result, which MessageDialogButtons filters out.
        case TMsgDlgBtn::mbHelp: return mrNone;
    }
    return mrNone;
}

}  // namespace

std::vector<TModalResult> MessageBoxButtons(unsigned flags) {
    // The low four bits choose the button set; unlisted values fall back to a lone OK.
    switch (flags & 0xF) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

TModalResult MessageBoxDefaultButton(unsigned flags) {
    const std::vector<TModalResult> buttons = MessageBoxButtons(flags);
    // Bits 8 to 11 hold a zero-based position in the button list. MB_YESNO with 0x100 gives index
    // 1, so IDNO; a lone OK with 0x100 has no such button and gives mrNone.
    const auto index = static_cast<std::size_t>((flags >> 8) & 0xF);
    return index < buttons.size() ? buttons[index] : mrNone;
}

DialogIcon MessageBoxIcon(unsigned flags) {
    switch (flags & 0xF0) {
        case MB_ICONERROR: return DialogIcon::Error;
        case MB_ICONQUESTION: return DialogIcon::Question;
        case MB_ICONWARNING: return DialogIcon::Warning;
        case MB_ICONINFORMATION: return DialogIcon::Information;
        default: return DialogIcon::None;
    }
}

DialogIcon MessageDialogIcon(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning: return DialogIcon::Warning;
        case TMsgDlgType::mtError: return DialogIcon::Error;
        case TMsgDlgType::mtInformation: return DialogIcon::Information;
        case TMsgDlgType::mtConfirmation: return DialogIcon::Question;
        case TMsgDlgType::mtCustom: return DialogIcon::None;
    }
    return DialogIcon::None;
}

std::vector<TModalResult> MessageDialogButtons(const TMsgDlgButtons& buttons) {
    std::vector<TModalResult> results;
    for (TMsgDlgBtn button : buttons)
        if (resultOf(button) != mrNone) results.push_back(resultOf(button));
    return results;
}

TModalResult CancelLike(const std::vector<TModalResult>& buttons) {
    // The preference is the outer loop, so it outranks the order of the buttons: Yes and No give
    // mrNo, while Abort, Retry and Ignore match none and give the last, mrIgnore.
    for (TModalResult preferred : {mrCancel, mrNo, mrOk})
        for (TModalResult offered : buttons)
            if (offered == preferred) return preferred;
    return buttons.empty() ? mrCancel : buttons.back();
}
