#pragma once

#include <QStringList>
#include <string>

// The name filters of a file dialog from a resource's filter text, pairs of
// description and patterns joined by "|" ("Texto|*.txt|Todos|*.txt;*.csv"):
// "Texto (*.txt)", "Todos (*.txt *.csv)". A description that already ends
// with the same patterns in parentheses ("Consultas (*.vqb)") is kept.
QStringList NameFilters(const std::string& filter);
