/*
 * Turns a prepared report into a PDF 1.4 file built entirely in memory and written in one go.
 * PageContent translates the objects of one page into drawing operators, and PdfFile numbers the
 * file's objects and lays them out with their cross-reference table. Write joins the two: it
 * reserves the page tree's number first because each page refers to it, adds the pages, and fills
 * in the tree once their numbers are known. Byte offsets are computed last, in PdfFile::Text, so
 * object bodies may change until then.
 */
#include "platform/report/ReportPdfExport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/report/ReportExpression.h"
#include "platform/report/ReportMetrics.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/vcl/Utf8.h"

namespace {

// About 2.83; a paper width of 210 mm becomes 595.28 points.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// Fixed notation matters here, as PDF numbers have no exponent form.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A PDF literal string in Latin-1, with its delimiters escaped.
std::string literal(const std::string& utf8) {
    std::string out = "(";
    for (std::size_t at = 0; at < utf8.size();) {
        // NextCodePoint moves `at` forward, which is why the loop has no step of its own. Code
        // points above 255 have no Latin-1 byte and become question marks.
        const char32_t c = NextCodePoint(utf8, at);
        const char byte = c < 256 ? static_cast<char>(c) : '?';
        if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
        out += byte;
    }
    return out + ")";
}

// Red sits in the lowest byte of a TColor and blue in the third, each scaled to 0..1: 0x0000FF
// with "rg" gives "1.00 0.00 0.00 rg".
std::string colour(TColor color, const char* op) {
    const auto value = static_cast<std::uint32_t>(color);
    return number((value & 0xFF) / 255.0) + " " + number(((value >> 8) & 0xFF) / 255.0) + " " +
           number(((value >> 16) & 0xFF) / 255.0) + " " + op + "\n";
}

// The drawing operators of one page; y grows downwards in millimetres here
// and upwards in points in the file.
class PageContent {
public:
    PageContent(double pageHeight, bool background) : height_(pageHeight), background_(background) {}

    // Later operators paint over earlier ones, so the fill has to come before the lines and the
    // text or it would cover them.
    void Add(const PreparedObject& object) {
        if (background_ && object.fill != clNone)
            out_ << colour(object.fill, "rg") << x(object.left) << ' ' << y(object.top + object.height) << ' '
                 << number(object.width * kPointsPerMillimetre) << ' ' << number(object.height * kPointsPerMillimetre)
                 << " re f\n";
        if (object.kind == PreparedObject::Kind::Line) line(object.left, object.top, object.left + object.width, object.top, object.frameWidth);
        frame(object);
        if (object.kind == PreparedObject::Kind::Text && !object.text.empty()) text(object);
    }

    std::string Text() const { return out_.str(); }

private:
    std::string x(double mm) const { return number(mm * kPointsPerMillimetre); }
    // Measures from the page's bottom edge: on a 297 mm page, 15 mm from the top is 282 mm up, or
    // 799.37 points.
    std::string y(double mm) const { return number((height_ - mm) * kPointsPerMillimetre); }

    void line(double x1, double y1, double x2, double y2, double width) {
        out_ << "0 0 0 RG " << number(width * kPointsPerMillimetre) << " w " << x(x1) << ' ' << y(y1) << " m " << x(x2)
             << ' ' << y(y2) << " l S\n";
    }

    // Each side is stroked on its own, so any combination of sides works.
    void frame(const PreparedObject& o) {
        const double right = o.left + o.width, bottom = o.top + o.height;
        if (o.frame.count(TFrameLine::ftTop)) line(o.left, o.top, right, o.top, o.frameWidth);
        if (o.frame.count(TFrameLine::ftBottom)) line(o.left, bottom, right, bottom, o.frameWidth);
        if (o.frame.count(TFrameLine::ftLeft)) line(o.left, o.top, o.left, bottom, o.frameWidth);
        if (o.frame.count(TFrameLine::ftRight)) line(right, o.top, right, bottom, o.frameWidth);
    }

    // One line per line of the text, the first near the top of the object.
    void text(const PreparedObject& o) {
        const double lineHeight = ReportMetrics::LineHeight(o.fontSize);
        // The baseline lies at 0.8 of the line height: at 10 points, 3.39 mm below the object's
        // top.
        double baseline = o.top + lineHeight * 0.8;
        std::istringstream lines(o.text);
        // The baseline advances after empty lines too, which keeps blank lines visible as gaps.
        // Lines are neither wrapped nor clipped here.
        for (std::string part; std::getline(lines, part); baseline += lineHeight) {
            const double width = ReportMetrics::TextWidth(part, o.fontSize);
            // Left is the starting case and also serves haBlock. Right alignment uses the
            // estimated width: four characters at 10 points take 8.76 mm, so in an object from 20
            // to 60 mm they start at 51.24.
            double left = o.left + ReportMetrics::kPadding / 2;
            if (o.align == THAlign::haRight) left = o.left + o.width - width;
            if (o.align == THAlign::haCenter) left = o.left + (o.width - width) / 2;
            // The fill colour also colours text and persists between operators, so black is set
            // again after a possible background fill.
            out_ << "0 0 0 rg BT /" << (o.bold ? "F2 " : "F1 ") << number(o.fontSize) << " Tf " << x(left) << ' '
                 << y(baseline) << " Td " << literal(part) << " Tj ET\n";
        }
    }

    double height_;
    bool background_;
    std::ostringstream out_;
};

// The file's numbered objects and the cross-reference table that finds them.
class PdfFile {
public:
    // Returns the object's number, which is its position plus one, since PDF reserves object 0.
    int Add(const std::string& body) {
        objects_.push_back(body);
        return static_cast<int>(objects_.size());
    }
    // The number must be one that Add returned; it is not checked.
    void Set(int number, const std::string& body) { objects_[static_cast<std::size_t>(number - 1)] = body; }
    static std::string Stream(const std::string& data) {
        return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "endstream";
    }

    std::string Text(int root, int info) const {
        std::string out = "%PDF-1.4\n";
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            // Taken before the object is appended, so it points at the object's first byte; the
            // first one is 9, the length of the header line.
            offsets.push_back(out.size());
            out += std::to_string(i + 1) + " 0 obj\n" + objects_[i] + "\nendobj\n";
        }
        const std::size_t table = out.size();
        // The count includes object 0, the head of the free list, which has this fixed entry.
        out += "xref\n0 " + std::to_string(objects_.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : offsets) {
            char entry[24];
            // Each entry must be exactly 20 bytes long, including the space and line break at its
            // end, because readers compute an entry's position from its number.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            out += entry;
        }
        out += "trailer\n<< /Size " + std::to_string(objects_.size() + 1) + " /Root " + std::to_string(root) +
               " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
        return out;
    }

private:
    std::vector<std::string> objects_;
};

}  // namespace

void TReportPDFExport::Write(const std::filesystem::path& file, const PreparedReport& report) {
    PdfFile pdf;
    // Becomes object 1, empty until the pages are known.
    const int pages = pdf.Add("");
    // Helvetica is one of PDF's standard fonts, so no font data is embedded. WinAnsiEncoding has
    // accented letters at the same bytes as Latin-1, which literal() writes.
    const int regular = pdf.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int bold = pdf.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    std::string kids;
    for (const PreparedPage& page : report.pages) {
        PageContent content(page.height, background_);
        for (const PreparedObject& object : page.objects) content.Add(object);
        const int stream = pdf.Add(PdfFile::Stream(content.Text()));
        // The fonts are objects 2 and 3 and each page's stream precedes its page object, so two
        // pages give the kids "5 0 R 7 0 R ".
        kids += std::to_string(pdf.Add("<< /Type /Page /Parent " + std::to_string(pages) + " 0 R /MediaBox [0 0 " +
                                       number(page.width * kPointsPerMillimetre) + " " +
                                       number(page.height * kPointsPerMillimetre) + "] /Resources << /Font << /F1 " +
                                       std::to_string(regular) + " 0 R /F2 " + std::to_string(bold) +
                                       " 0 R >> >> /Contents " + std::to_string(stream) + " 0 R >>")) +
                " 0 R ";
    }
    pdf.Set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(report.pages.size()) + " >>");
    const int root = pdf.Add("<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
    const int info = pdf.Add("<< /Title " + literal(title_) + " /Subject " + literal(subject_) + " >>");
    // Binary mode keeps line breaks as single bytes; translating them would shift the offsets in
    // the table.
    std::ofstream out(file, std::ios::binary);
    out << pdf.Text(root, info);
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // catches both.
    if (!out.flush()) throw EReportError("Cannot write " + file.string());
}

void RegisterPdfExportClasses(ClassRegistry& registry) {
    registry.Register<TReportPDFExport, TReportExportFilter>("TReportPDFExport")
        .Property("Title", &TReportPDFExport::SetTitle)
        .Property("Subject", &TReportPDFExport::SetSubject)
        .Property("Background", &TReportPDFExport::SetBackground)
        // Pictures are not written, so their quality has no use.
        .Ignored("Quality")
        // No outline is written.
        .Ignored("Outline")
        // Tags are read when the report is prepared.
        .Ignored("HTMLTags")
        // The file is not protected, so every use of it is permitted.
        .Ignored("ProtectionFlags");
}
