/*
 * Prepares a statement on the server, sends its parameters and reads the rows back as day numbers,
 * numbers, text or bytes. The constructor prepares and then describes the statement, because Bind
 * needs the parameter types the server inferred to choose the text it sends. The first Step
 * executes and keeps the whole result; later Steps move row_ through it, and the column readers
 * convert the text cell at that row. Reset drops the result and the bindings but keeps the types,
 * so the statement can be bound and run again without preparing it anew.
 */
#include "platform/server/PostgresStatement.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/server/AppServer.h"
#include "platform/server/PostgresSession.h"
#include "platform/server/ServerMessages.h"

namespace {

// Type numbers of PostgreSQL's built-in types (pg_type.oid), fixed for every server.
constexpr Oid boolType = 16, byteaType = 17, int8Type = 20, int2Type = 21, int4Type = 23, textType = 25,
              float4Type = 700, float8Type = 701, bpcharType = 1042, dateType = 1082, timestampType = 1114,
              timestampTzType = 1184, numericType = 1700;

// These types travel as timestamp text but are day numbers to the caller, so both directions ask
// this first.
bool isDateTime(Oid type) { return type == timestampType || type == timestampTzType || type == dateType; }

// The schema's word for an expression's type, where the rows alone would not tell it.
std::string expressionType(Oid type) { return isDateTime(type) ? "DATETIME" : ""; }

}  // namespace

// Day 45356.5 becomes "2024-03-05 12:00:00.000". Year first is read the same way whatever
// day-month order the session uses.
std::string PostgresTimestamp(double days) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeDate(days, year, month, day);
    DecodeTime(days, hour, minute, second, millisecond);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                  millisecond);
    return text;
}

namespace {

// Relies on the ISO output style set by the session. Three fields are enough, so a plain date such
// as "2024-03-05" gets midnight; text like "infinity" yields none and raises. In "14:30:05.25" the
// seconds split into 5 and 250 milliseconds.
double daysOfTimestamp(const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0;
    const int read = std::sscanf(text, "%d-%d-%d %d:%d:%lf", &year, &month, &day, &hour, &minute, &seconds);
    if (read < 3) throw EAppServerError(ServerErrorKind::Internal, ServerMessages::NotAValue(text, "una fecha", "la base de datos"));
    const double date = EncodeDate(year, month, day);
    const int whole = static_cast<int>(seconds);
    const double time = EncodeTime(hour, minute, whole, static_cast<int>(std::lround((seconds - whole) * 1000)) % 1000);
    return ComposeDateTime(date, time);
}

// The shortest text that reads back as the same number.
std::string numberText(double value) {
    char text[40];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A variant as the text PostgreSQL reads for a parameter of that type.
std::string parameterText(const Variant& value, Oid type) {
    // The server's type decides the form as much as the variant's: true is "t" for a boolean
    // parameter but "1" for an integer one, and a plain number bound to a date type is taken as a
    // day number.
    switch (value.Type()) {
        case VarType::Boolean: return type == boolType ? (value.AsBoolean() ? "t" : "f") : (value.AsBoolean() ? "1" : "0");
        case VarType::SmallInt:
        case VarType::Integer:
        case VarType::Int64:
            return isDateTime(type) ? PostgresTimestamp(static_cast<double>(value.AsInt64())) : std::to_string(value.AsInt64());
        case VarType::Double:
        case VarType::Currency: return isDateTime(type) ? PostgresTimestamp(value.AsDouble()) : numberText(value.AsDouble());
        // A date sent to a text column is written out as a timestamp; for a numeric column it
        // stays a day number, such as "45356.5".
        case VarType::Date:
            return isDateTime(type) || type == textType || type == bpcharType ? PostgresTimestamp(value.AsDouble())
                                                                               : numberText(value.AsDouble());
        default: return value.AsString();
    }
}

}  // namespace

PostgresStatement::PostgresStatement(PostgresSession& session, std::string sql,
                                     std::vector<std::string> parameterNames, bool readOnly, bool clientRole)
    : session_(session),
      name_(session.NextStatementName()),
      parameterNames_(std::move(parameterNames)),
      parameters_(parameterNames_.size()),
      readOnly_(readOnly),
      clientRole_(clientRole) {
    session_.UseClientRole(clientRole_);
    // No parameter types are given, so the server infers them from the SQL and describe reads them
    // back.
    session_.Check(PQprepare(session_.Handle(), name_.c_str(), sql.c_str(), 0, nullptr));
    describe();
}

PostgresStatement::~PostgresStatement() {
    const std::string deallocate = "DEALLOCATE " + name_;
    // The result is cleared without Check, since a failure raised here would throw out of a
    // destructor.
    PQclear(PQexec(session_.Handle(), deallocate.c_str()));
}

void PostgresStatement::describe() {
    PostgresResult description = session_.Check(PQdescribePrepared(session_.Handle(), name_.c_str()));
    const PGresult* result = description.get();
    for (std::size_t i = 0; i < parameters_.size(); ++i) parameters_[i].type = PQparamtype(result, static_cast<int>(i));
    for (int column = 0; column < PQnfields(result); ++column) {
        const Oid type = PQftype(result, column);
        ResultColumn described{UpperCase(PQfname(result, column)), expressionType(type), "", "", false};
        // A column read straight from a table takes its declared type from the schema. An
        // expression has no origin and keeps what expressionType gave: DATETIME for now(), empty
        // for count(*).
        if (const PostgresColumn* origin = session_.Column(PQftable(result, column), PQftablecol(result, column))) {
            described.declaredType = origin->declaredType;
            described.originTable = origin->table;
            described.originColumn = origin->name;
            described.notNull = origin->notNull;
        }
        columns_.push_back(std::move(described));
        columnTypes_.push_back(type);
    }
}

std::string PostgresStatement::ParameterName(int index) const {
    return parameterNames_.at(static_cast<std::size_t>(index - 1));
}

PostgresStatement::Parameter& PostgresStatement::parameter(int index) {
    // Indexes count from 1, as the markers do, while the vector counts from 0.
    if (index < 1 || index > ParameterCount())
        throw EAppServerError(ServerErrorKind::Internal, ServerMessages::NoParameterValue(std::to_string(index)));
    return parameters_[static_cast<std::size_t>(index - 1)];
}

void PostgresStatement::Bind(int index, const Variant& value) {
    Parameter& bound = parameter(index);
    if (value.IsArray() || value.Type() == VarType::Object)
        throw EAppServerError(ServerErrorKind::Refused, ServerMessages::CannotStore(ParameterName(index)));
    bound.bound = true;
    bound.binary = false;
    // Null and empty variants are both sent as SQL NULL; an empty string is not one of them and
    // goes as text.
    bound.null = value.IsNull() || value.IsEmpty();
    bound.value = bound.null ? "" : parameterText(value, bound.type);
}

void PostgresStatement::BindBlob(int index, const std::string& bytes) {
    Parameter& bound = parameter(index);
    bound.bound = true;
    // Binary format sends the bytes by length, so zero bytes inside them survive and no escaping
    // is needed.
    bound.binary = true;
    bound.null = false;
    bound.value = bytes;
}

void PostgresStatement::execute() {
    // The pointers refer to the strings inside parameters_, which must stay unchanged until
    // PQexecPrepared returns. A parameter left unbound still has null set and goes as NULL.
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (const Parameter& bound : parameters_) {
        values.push_back(bound.null ? nullptr : bound.value.c_str());
        lengths.push_back(static_cast<int>(bound.value.size()));
        formats.push_back(bound.binary ? 1 : 0);
    }
    // Another statement may have switched the role since this one was prepared, or a rollback may
    // have made it unknown.
    session_.UseClientRole(clientRole_);
    // Dropped before the run, so a failed execution leaves no earlier rows to read.
    result_.reset();
    PostgresResult result = session_.Check(PQexecPrepared(session_.Handle(), name_.c_str(),
                                                          static_cast<int>(values.size()), values.data(),
                                                          lengths.data(), formats.data(), 0));
    // The count arrives as text: "3" after an update of three rows, and "" for a command without a
    // count, which atoi turns into 0.
    session_.RecordChanges(std::atoi(PQcmdTuples(result.get())));
    result_.reset(result.release());
    row_ = -1;
}

bool PostgresStatement::Step() {
    // A command without rows also runs here, and its first Step returns false. Once the rows are
    // used up, further calls return false without running it again until Reset.
    if (!result_) execute();
    if (row_ + 1 >= PQntuples(result_.get())) return false;
    ++row_;
    return true;
}

void PostgresStatement::Reset() {
    result_.reset();
    row_ = -1;
    for (Parameter& bound : parameters_) {
        // The type came from describe, which runs once, so it is carried over the cleared binding.
        const Oid type = bound.type;
        bound = Parameter();
        bound.type = type;
    }
}

bool PostgresStatement::onRow() const { return result_ && row_ >= 0 && row_ < PQntuples(result_.get()); }

// Off a row, every column reads as null, as in the embedded engine.
const char* PostgresStatement::cell(int column) const {
    return onRow() ? PQgetvalue(result_.get(), row_, column) : "";
}

// Dates count as Float because they are handed out as day numbers. Types not listed, such as time
// or uuid, are read as text.
StoredKind PostgresStatement::ColumnKind(int column) const {
    if (!onRow() || PQgetisnull(result_.get(), row_, column)) return StoredKind::Null;
    switch (columnType(column)) {
        case boolType:
        case int2Type:
        case int4Type:
        case int8Type: return StoredKind::Integer;
        case float4Type:
        case float8Type:
        case numericType:
        case dateType:
        case timestampType:
        case timestampTzType: return StoredKind::Float;
        case byteaType: return StoredKind::Binary;
        default: return StoredKind::Text;
    }
}

std::int64_t PostgresStatement::ColumnInt64(int column) const {
    if (ColumnKind(column) == StoredKind::Null) return 0;
    const char* text = cell(column);
    if (columnType(column) == boolType) return text[0] == 't' ? 1 : 0;
    // Numerics and dates go through the double and lose their fraction, "12.75" giving 12.
    // Integers skip that path, so large int8 values keep all their digits.
    if (ColumnKind(column) == StoredKind::Float) return static_cast<std::int64_t>(ColumnDouble(column));
    return std::strtoll(text, nullptr, 10);
}

double PostgresStatement::ColumnDouble(int column) const {
    if (ColumnKind(column) == StoredKind::Null) return 0;
    const char* text = cell(column);
    if (isDateTime(columnType(column))) return daysOfTimestamp(text);
    if (columnType(column) == boolType) return text[0] == 't' ? 1 : 0;
    return std::strtod(text, nullptr);
}

// Null and empty text both give ""; ColumnKind tells them apart.
std::string PostgresStatement::ColumnText(int column) const {
    if (ColumnKind(column) == StoredKind::Null) return "";
    const char* text = cell(column);
    switch (columnType(column)) {
        case byteaType: {
            std::size_t length = 0;
            // The cell holds escaped text such as "\x00ff", here two bytes. The length is passed
            // on because the data may contain zeros, and libpq's buffer must be freed with
            // PQfreemem.
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
            std::string data(reinterpret_cast<const char*>(bytes), length);
            PQfreemem(bytes);
            return data;
        }
        // Fixed texts come back as they were stored, without the padding
        // PostgreSQL adds, as the embedded engine gives them.
        case bpcharType: {
            std::string value(text);
            // For "AB" padded to eight, the last non-blank is at 1 and the erase starts at 2. An
            // all-blank text finds npos, which plus 1 wraps to 0 and empties it.
            value.erase(value.find_last_not_of(' ') + 1);
            return value;
        }
        case dateType:
        case timestampType:
        case timestampTzType: return numberText(daysOfTimestamp(text));
        case boolType: return text[0] == 't' ? "1" : "0";
        default: return text;
    }
}
