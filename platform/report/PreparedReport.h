#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/report/ReportObjects.h"

// What preparation leaves for preview, printing and export: pages of
// placed objects, in millimetres from the page's top-left corner.
struct PreparedObject {
    enum class Kind { Text, Line, Picture };
    Kind kind = Kind::Text;
    double left = 0, top = 0, width = 0, height = 0;
    std::string text;               // shown text, tags removed
    std::optional<double> number;   // a text that is one numeric value
    std::string displayFormat;      // its Format pattern, when it had one
    std::string fontName = "Arial";
    double fontSize = 10;
    bool bold = false, italic = false, underline = false;
    THAlign align = THAlign::haLeft;
    TColor fill = clNone;
    TFrameLines frame;
    double frameWidth = 0.1;
    std::string source;             // the report object's name
    bool pageBand = false;          // from a page header or footer
};

struct PreparedPage {
    double width = 0, height = 0;
    std::vector<PreparedObject> objects;

    // The texts of the page in reading order (top, then left), one per line
    // for objects on one height; for tests and the text printer.
    std::vector<std::string> Lines() const;
};

struct PreparedReport {
    std::string name;
    std::vector<PreparedPage> pages;

    // Every text object of every page, in order.
    std::vector<const PreparedObject*> Texts() const;
    // The texts of the objects made from the named report object.
    std::vector<std::string> TextsOf(const std::string& source) const;
};
