/*
 * Builds the Spanish texts that refusals and failures carry to the user. Texts without details are
 * constants shared by the whole program, and those that name a user, table or limit are functions
 * that join their arguments into the sentence. The arguments are inserted as they come, without
 * quoting or translation, so a caller must pass words that fit the Spanish grammar around them.
 */
#pragma once

#include <string>

// The texts of the server's refusals and failures, as the screen shows them.
namespace ServerMessages {

// One text covers a wrong user code and a wrong password, so the answer does not tell which of the
// two failed.
inline const std::string WrongCredential = "El código de usuario o la clave no son válidos";
inline const std::string RefusedStatement = "El servidor no permite esta sentencia";
inline const std::string OneStatementOnly = "El servidor ejecuta una sola sentencia a la vez";
inline const std::string EmptyStatement = "La sentencia está vacía";
inline const std::string StatementTooLong =
    "El servidor interrumpió la sentencia: pasó el tiempo máximo que concede a una sentencia";
// ReadRows passes its limit here. The number is written without a thousands separator: 1000000
// gives "más de 1000000 filas".
inline std::string TooManyRows(std::size_t most) {
    return "La consulta trae más de " + std::to_string(most) + " filas; restrinja la selección";
}
// The wording covers both a changed and a deleted row, so it suits a caller that cannot tell them
// apart.
inline const std::string RowNotFound = "No se encontró la fila: otro usuario la cambió o la borró";
inline const std::string TooManySessions = "El servidor de aplicaciones no admite más sesiones";
inline const std::string TooManyRequests = "El servidor de aplicaciones recibe demasiadas solicitudes de esta sesión";
inline const std::string SessionEnded = "La sesión con el servidor de aplicaciones terminó; inicie la sesión de nuevo";
inline const std::string OwnDatabase = "El servidor de aplicaciones trabaja sobre su propia base de datos";
inline const std::string LogRowsStay = "Las filas del registro de operaciones no se cambian ni se borran";

// The reason ends the sentence, so it should read well after a colon and bring its own full stop
// if one is wanted.
inline std::string Unreachable(const std::string& address, const std::string& reason) {
    return "No se puede conectar con el servidor de aplicaciones en " + address + ": " + reason;
}
inline std::string NoAnswerInTime(const std::string& address) {
    return "El servidor de aplicaciones en " + address + " no respondió a tiempo";
}
inline const std::string NoServerComputer =
    "No se indicó el computador del servidor de aplicaciones para la conexión DCOM";
// The argument stands in the middle of the sentence and needs its article, if it takes one.
inline std::string NotLoggedIn(const std::string& what) {
    return "El servidor atiende " + what + " solo después de iniciar la sesión";
}
inline std::string Blocked(const std::string& user) { return "El usuario " + user + " está bloqueado"; }
// The right follows "permiso para", so it should be an infinitive or a noun phrase, not a bare
// code.
inline std::string NoRight(const std::string& user, const std::string& right) {
    return "El usuario " + user + " no tiene permiso para " + right;
}
inline std::string NoMethod(const std::string& method) { return "El servidor no tiene el método " + method; }
// The count is the number of arguments the method takes, not the number it was given.
inline std::string ArgumentCount(const std::string& method, std::size_t count) {
    return "El método " + method + " del servidor recibe " + std::to_string(count) + " argumentos";
}
inline std::string MissingArgument(const std::string& method) { return "Falta un argumento de " + method; }
inline std::string NoProvider(const std::string& provider) { return "El servidor no tiene el proveedor " + provider; }
inline std::string ProviderOnlyReads(const std::string& provider) {
    return "El proveedor " + provider + " solo ejecuta sentencias que leen";
}
// Fits providers whose ownStatement is empty in the catalogue, such as DtsPError, when no command
// text is sent.
inline std::string NoOwnStatement(const std::string& provider) {
    return "El proveedor " + provider + " no tiene sentencia propia";
}
// An empty table name, for which ProviderDefinition::Writes also answers false, is replaced by
// "las filas de esta sentencia" so that the sentence does not break off.
inline std::string ProviderDoesNotWrite(const std::string& provider, const std::string& table) {
    return "El proveedor " + provider + " no escribe en " + (table.empty() ? "las filas de esta sentencia" : table);
}
// The tables end the sentence, so several names must arrive already joined into one text.
inline std::string GroupStatementOnly(const std::string& tables) {
    return "EjecutarSQL solo ejecuta un DELETE o un UPDATE de " + tables;
}
inline std::string NoParameterValue(const std::string& name) { return "No se dio valor al parámetro " + name; }
inline std::string NoCursor() { return "El servidor no tiene esas filas abiertas"; }
// Here the statement's rows are the obstacle, whereas ProviderDoesNotWrite blames the provider.
inline std::string NotWritable(const std::string& table) {
    return "Las filas de esta sentencia no se pueden escribir en " + table;
}
// The column comes first and the table second, as in MissingValue; swapped arguments would still
// compile, since both are strings.
inline std::string KeyNotRead(const std::string& column, const std::string& table) {
    return "La sentencia no lee la columna clave " + column + " de " + table;
}
inline std::string DuplicateKey(const std::string& table) {
    return "Ya existe una fila con la misma llave en " + table;
}
inline std::string MissingValue(const std::string& column, const std::string& table) {
    return "Falta el valor de " + column + " en " + table;
}
inline std::string ChangeRefused(const std::string& table) {
    return "La base de datos no admite este cambio en " + table;
}
inline std::string NoTable(const std::string& table) { return "No existe la tabla " + table; }
// The kind brings its own article and must be masculine to agree with "válido": "abc", "un número"
// and "VAL_TRAN" give "'abc' no es un número válido para VAL_TRAN".
inline std::string NotAValue(const std::string& value, const std::string& kind, const std::string& what) {
    return "'" + value + "' no es " + kind + " válido para " + what;
}
inline std::string CannotStore(const std::string& what) {
    return "Un valor de este tipo no se puede guardar en " + what;
}
inline std::string CannotOpen(const std::string& path, const std::string& reason) {
    return "No se puede abrir la base de datos " + path + ": " + reason;
}
// ServerDatabase::Install refuses with this text, while NoServerTables below is the opposite case,
// raised by ServerDatabase::Open.
inline std::string AlreadyInstalled(const std::string& database) {
    return "La base de datos " + database + " ya tiene las tablas del servidor";
}
inline std::string NoServerTables(const std::string& path) {
    return "La base de datos " + path + " no tiene las tablas del servidor";
}

}  // namespace ServerMessages
