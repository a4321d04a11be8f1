#include "entry/ExtraerCondicion.h"

#include "platform/rtl/SysUtils.h"

namespace {

// The text without its leading characters of codes up to 32; a view, so
// that walking a long filter never copies what is still to come.
std::string_view SinBlancosIniciales(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32) ++start;
    return text.substr(start);
}

// Takes one token from the front of `rest`, leaving what follows, trimmed.
// The end of `rest` is trimmed once by the caller and never moves.
std::string TomarToken(std::string_view& rest) {
    if (rest.front() == '"') {
        const std::size_t closing = rest.find('"', 1);
        if (closing == std::string_view::npos) {
            rest = SinBlancosIniciales(rest.substr(1));
            return {};  // an unclosed quote is dropped and yields nothing
        }
        std::string token = Trim(rest.substr(1, closing - 1));
        rest = SinBlancosIniciales(rest.substr(closing + 1));
        return token;
    }
    const std::size_t space = rest.find(' ');
    std::string token = Trim(rest.substr(0, space));
    rest = space == std::string_view::npos ? std::string_view() : SinBlancosIniciales(rest.substr(space + 1));
    return token;
}

}  // namespace

void ExtraerCondicion(std::string& filtro) {
    const std::string texto = TrimRight(filtro);
    std::string_view rest = texto;
    while (!rest.empty()) {
        std::string token = TomarToken(rest);
        if (UpperCase(std::string_view(token).substr(0, 3)) == "AND") {
            filtro = std::move(token);
            return;
        }
    }
    filtro.clear();
}
