// The suite's error display: shows an exception's message in an error box
// captioned with the calling form's title and the error's kind letter.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WideStrings.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Interaction.h"

extern "C" {

// `window` and `reserved` are accepted for the callers' sake and not used.
void PGnMostrarError(uint32_t /*window*/, BSTR title, BSTR kind, int32_t /*reserved*/, Exception* error) {
    const std::string caption = BStrToUtf8(title);
    const std::string letter = BStrToUtf8(kind);
    const std::string message = error ? error->Message : std::string("Error desconocido");
    Application()->MessageBox(message, letter.empty() ? caption : caption + " [" + letter + "]",
                              MB_OK | MB_ICONERROR);
}

}
