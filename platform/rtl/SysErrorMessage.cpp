/*
 * Looks an errno value up in a fixed table of Spanish phrases, chiefly about writing files, and
 * falls back to a text with the bare number.
 */
#include <cerrno>
#include <utility>

#include "platform/rtl/SysUtils.h"

std::string SysErrorMessage(int errorNumber) {
    static const std::pair<int, const char*> meanings[] = {
        {ENOSPC, "no queda espacio en el disco"},
        {EDQUOT, "se agotó la cuota de disco del usuario"},
        {EFBIG, "el archivo supera el tamaño que el sistema permite"},
        {EACCES, "no tiene permiso para escribir allí"},
        {EPERM, "la operación no está permitida"},
        {EROFS, "el disco es de sólo lectura"},
        {ENOENT, "la carpeta no existe"},
        {ENOTDIR, "una parte de la ruta no es una carpeta"},
        {EISDIR, "el nombre es el de una carpeta"},
        {ENAMETOOLONG, "el nombre es demasiado largo"},
        {EIO, "falló la lectura o escritura del disco"},
        {EBUSY, "el archivo está en uso"},
        {EMFILE, "hay demasiados archivos abiertos"},
        {ENFILE, "hay demasiados archivos abiertos"},
        {ENOMEM, "no hay memoria suficiente"},
        {EXDEV, "el destino está en otro disco"},
    };
    // The table is keyed by the symbolic constants, since their numbers differ between systems;
    // its order does not matter to this linear search.
    for (const auto& [number, meaning] : meanings)
        if (number == errorNumber) return meaning;
    // Keeps an unlisted number visible to the reader: -1 gives "error del sistema -1".
    return "error del sistema " + std::to_string(errorNumber);
}
