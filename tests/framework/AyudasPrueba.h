#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/rtl/Exceptions.h"

// The message of the exception that the action raises, "(sin error)" when none.
template <class Accion>
std::string MensajeDe(Accion accion) {
    try {
        accion();
    } catch (const Exception& error) {
        return error.Message;
    }
    return "(sin error)";
}

// The bytes of a file; empty when it cannot be read.
inline std::string LeerArchivo(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(entrada), {});
}
