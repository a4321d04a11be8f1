#pragma once

#include <QString>
#include <Qt>
#include <string>

enum class TAlignment;

// A caption without its accelerator marks: "&Aceptar" reads "Aceptar",
// "&&" one ampersand.
QString PlainCaption(const std::string& caption);
Qt::Alignment QtAlignment(TAlignment alignment);
