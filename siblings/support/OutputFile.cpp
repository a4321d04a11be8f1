/*
 * Builds the path of a generated file, writes the file and escapes text for markup. The path
 * depends just on program, kind, number and extension, so running the same definition again
 * replaces its earlier output.
 */
#include "siblings/support/OutputFile.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Interaction.h"
#include "platform/win/FileText.h"
#include "platform/win/Paths.h"

namespace {

std::string folderName(const std::string& program) {
    std::string name = program;
    for (char& c : name) {
        // The test is per byte, so an accented letter of two UTF-8 bytes becomes two underscores:
        // "Nómina 1" gives "N__mina_1".
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '-';
        if (!kept) c = '_';
    }
    // An empty name would drop the program's folder level from the path.
    return name.empty() ? std::string("_") : name;
}

}  // namespace

std::filesystem::path OutputPath(const std::string& program, const std::string& kind, std::int16_t number,
                                 const std::string& extension) {
    return MapWindowsPath("c:\\Vorlix\\Salidas\\" + folderName(program) + "\\" + kind + "_" + IntToStr(number) +
                          extension);
}

void WriteOutput(const std::filesystem::path& file, std::string_view text, const std::string& caption) {
    // Raising here keeps the box below from announcing a file that was not written.
    if (!ReplaceFileText(file, text)) throw Exception("No se pudo escribir el archivo " + file.string() + ".");
    Application()->MessageBox("Archivo generado: " + file.string(), caption, MB_OK | MB_ICONINFORMATION);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Each character is replaced once, so the "&" of an added entity is not escaped again.
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}
