#pragma once

#include <string>
#include <vector>

class TField;

// One condition of the query-by-example dialog, for one field.
//
// What the user types, and what it becomes (N the field's name):
//   5, abc, 05/03/2024        N=5, N='abc', N='05/03/2024'
//   ab%  (text fields)        N like 'ab%'
//   >5, <=abc, <>x            N>5, N<='abc', N<>'x'
//   BETWEEN 1 AND 5           N BETWEEN 1 AND 5 (texts and dates quoted)
//   EXPR any expression       the expression itself, as typed
// Values become literals of the field's type: numbers are read with the
// decimal separator in force and written with '.', dates are read and
// written in the short date format (the server compares a quoted date in
// that format as a date), texts are quoted with their quotes doubled; a
// value already typed in quotes is taken without them. So nothing typed
// reaches the statement as SQL except the EXPR form, which is the user's
// own expression by design.
//
// `sql` is the condition as the statement takes it; `fileValue` is what a
// saved query file keeps for it, the text that, read back by the saved-query
// reader (which puts the field's name, and quotes for texts and dates,
// around it), gives `sql` again. That reader takes any value beginning
// with "<" or ">" for a comparison and any value holding EXPR or BETWEEN
// for those forms, and skips one holding a date mask ("yyyy", "/yy",
// "yy/"); a text value such as 'EXPRESS' or '<5' therefore cannot be
// saved, nor can any value holding a line break, which would end the
// file's entry; `savable` tells.
struct QbeCondition {
    std::string field;
    std::string sql;
    std::string fileValue;
    bool savable = true;
};

// Raises EConvertError naming the field's display label when the value
// does not fit the field (a number or date that does not convert, an EXPR
// on a date field, a BETWEEN without AND). An empty input gives no
// condition: `sql` is empty.
QbeCondition ParseQbeCondition(const TField& field, const std::string& name, const std::string& input);

// A value as a literal of the field's type, written as the conditions
// write their values; raises EConvertError when it does not fit the field.
std::string QbeLiteral(const TField& field, const std::string& value);

// A column of the order, with its direction.
struct QbeSort {
    std::string field;
    bool descending = false;
};

// "COD_EMPL DESC, FEC_PROC": comma-separated names of `fieldNames`
// (without regard to case), each optionally followed by ASC or DESC; the
// names come back as `fieldNames` spells them. Raises EConvertError for a
// name that is not one of them or a word that is not a direction.
std::vector<QbeSort> ParseQbeOrder(const std::string& input, const std::vector<std::string>& fieldNames);
