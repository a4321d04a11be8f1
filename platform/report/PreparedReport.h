#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/report/ReportObjects.h"

// The font of a placed text: the report's face name (mapped to an
// installed face when drawn, ReportFonts.h), points and styles.
struct PreparedFont {
    std::string name = "Arial";
    double size = 10;
    bool bold = false, italic = false, underline = false;
    TColor color = clBlack;
};

PreparedFont PreparedFontOf(const TFont& font);

// What preparation leaves for preview, printing and export: pages of
// placed objects, in millimetres from the page's top-left corner.
struct PreparedObject {
    enum class Kind { Text, Line, Picture };
    // What a text's value was, for the spreadsheet's cell types.
    enum class Value { Text, Number, Date };
    Kind kind = Kind::Text;
    double left = 0, top = 0, width = 0, height = 0;
    std::string text;               // shown text, tags removed
    std::optional<double> number;   // a text that is one numeric value (a date: days since 1899-12-30)
    Value value = Value::Text;
    std::string displayFormat;      // its Format pattern, when it had one
    PreparedFont font;
    THAlign align = THAlign::haLeft;
    TVAlign vAlign = TVAlign::vaTop;
    TColor fill = clNone;
    TFrameLines frame;
    double frameWidth = 0.1;
    std::string picture;            // a picture's image file bytes (BMP, PNG, JPEG)
    TPictureScaling scaling;
    std::string source;             // the report object's name
    bool pageBand = false;          // from a page header or footer
    bool heading = false;           // a column heading of a table, repeated on every printed sheet
};

struct PreparedPage {
    double width = 0, height = 0;
    std::vector<PreparedObject> objects;

    // The texts of the page in reading order (top, then left), one per line
    // for objects on one height, two millimetres a character; for tests.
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
