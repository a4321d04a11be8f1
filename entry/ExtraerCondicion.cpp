/*
 * Cuts a filter text into tokens from the left and keeps the first that begins with AND, dropping
 * everything before and after it.
 */
#include "entry/ExtraerCondicion.h"

#include "platform/rtl/SysUtils.h"

namespace {

// Takes one token from the front of `rest`, leaving what follows, trimmed.
std::string TomarToken(std::string& rest) {
    std::string token;
    if (!rest.empty() && rest.front() == '"') {
        const std::size_t closing = rest.find('"', 1);
        if (closing == std::string::npos) {
            rest = Trim(std::string_view(rest).substr(1));
            return token;  // an unclosed quote is dropped and yields nothing
        }
        token = Trim(std::string_view(rest).substr(1, closing - 1));
        rest = Trim(std::string_view(rest).substr(closing + 1));
        return token;
    }
    const std::size_t space = rest.find(' ');
    if (space == std::string::npos) {
        token = Trim(rest);
        rest.clear();
    } else {
        token = Trim(std::string_view(rest).substr(0, space));
        // Trimming the remainder brings the next word or opening quote to the front, even after
        // several blanks.
        rest = Trim(std::string_view(rest).substr(space + 1));
    }
    return token;
}

}  // namespace

void ExtraerCondicion(std::string& filtro) {
    std::string rest = filtro;
    // For X=1 "and B = 2" Z the first token X=1 is skipped, then the quoted one replaces filtro as
    // and B = 2, its case kept.
    while (!Trim(rest).empty()) {
        const std::string token = TomarToken(rest);
        if (UpperCase(token).starts_with("AND")) {
            filtro = token;
            return;
        }
    }
    filtro.clear();
}
