// The suite's mail: prepares a draft message about the rows the user is
// looking at, as a message file in the outbox folder under the root folder
// ("Correo/Salida"), which any mail program opens for sending. The draft
// names the program, the user and the grid's statement; the user's
// credential is received for the callers' sake and never written.
#include <cctype>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Paths.h"
#include "siblings/ToolLibrariesAbi.h"
#include "siblings/support/OutputFile.h"

namespace {

// A header value on one line: line breaks would start headers of their own.
std::string HeaderValue(const std::string& text) {
    std::string value = text;
    for (char& c : value)
        if (c == '\r' || c == '\n') c = ' ';
    return value;
}

std::string LocalTime(std::time_t now, const char* pattern) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, pattern, &local);
    return text;
}

// A new file in the outbox: the program, the time and a number that makes it unique.
std::filesystem::path NewDraftPath(const std::string& program, std::time_t now) {
    const std::filesystem::path outbox = MapWindowsPath("c:\\Vorlix\\Correo\\Salida");
    std::string name;
    for (char c : program) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    if (name.empty()) name = "VorliX";
    for (int number = 1;; ++number) {
        const std::filesystem::path file = outbox / (name + "-" + LocalTime(now, "%Y%m%d-%H%M%S") + "-" + std::to_string(number) + ".eml");
        if (!std::filesystem::exists(file)) return file;
    }
}

std::string Draft(const std::string& program, const std::string& user, const std::string& statement,
                  std::time_t now) {
    const std::string crlf = "\r\n";
    std::string body = StringReplace(Trim(statement), "\r\n", "\n", ReplaceFlags::All);
    body = StringReplace(body, "\n", crlf, ReplaceFlags::All);
    return "X-Unsent: 1" + crlf + "From: " + HeaderValue(user) + crlf + "Subject: VorliX - " +
           HeaderValue(program) + crlf + "Date: " + LocalTime(now, "%a, %d %b %Y %H:%M:%S %z") + crlf + "MIME-Version: 1.0" + crlf +
           "Content-Type: text/plain; charset=UTF-8" + crlf + "Content-Transfer-Encoding: 8bit" + crlf + crlf +
           "Programa: " + program + crlf + "Usuario: " + user + crlf + "Consulta:" + crlf + body + crlf;
}

}  // namespace

extern "C" {

void FGenerarCorreo(std::uint32_t /*window*/, TDCOMConnection* /*link*/, BSTR program, BSTR user,
                    BSTR /*credential*/, BSTR statement) {
    const std::time_t now = std::time(nullptr);
    const std::string programText = BStrToUtf8(program);
    WriteOutput(NewDraftPath(programText, now), Draft(programText, BStrToUtf8(user), BStrToUtf8(statement), now),
                "VorliX - Correo");
}

}
