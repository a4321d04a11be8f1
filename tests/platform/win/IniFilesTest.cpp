/*
 * Exercises TIniFile on files under a scratch folder that stands in for drive paths such as
 * c:\Vorlix. Tests either write raw text first and read it through the class, or write through the
 * class and compare the bytes on disk. Together they fix how names are matched, what reading
 * strips, and how little of a file a write may disturb.
 */
#include "platform/win/IniFiles.h"

#include "platform/win/Paths.h"
#include "tests/platform/win/ScratchRoot.h"

namespace {

std::vector<std::string> linesOf(const TStringList& list) { return {list.begin(), list.end()}; }

}  // namespace

class IniFilesTest : public ScratchRoot {
protected:
    // textos.ini under the root, spelled as another program might have left it.
    TIniFile textos(const std::string& content) {
        // The file's case differs from that of the path opened below, so the lookup has to ignore
        // case in folder and file names alike.
        writeFile("version/TEXTOS.INI", content);
        return TIniFile("c:\\Vorlix\\Version\\textos.ini");
    }
};

TEST_F(IniFilesTest, MissingFileReadsAsEmptyAndTheFirstWriteCreatesIt) {
    TIniFile ini("c:\\Vorlix\\Version\\textos.ini");
    EXPECT_EQ(ini.FileName(), "c:\\Vorlix\\Version\\textos.ini");
    EXPECT_EQ(ini.ReadString("GRILLA", "colorFilaA", "nada"), "nada");
    EXPECT_EQ(ini.ReadInteger("GRILLA", "colorFilaA", -1), -1);
    EXPECT_FALSE(ini.SectionExists("GRILLA"));
    TStringList lines;
    lines.Add("previa");
    ini.ReadSectionValues("GRILLA", lines);
    // The list is emptied even though the section doesn't exist, so the old line must not survive.
    EXPECT_EQ(lines.Count(), 0);

    ini.WriteString("GRILLA", "ColorFilaA", "$00FBFBFB");
    ini.WriteInteger("GRILLA", "ColorFoco", 12615680);
    // Read while ini is still open: each write is on disk when the call returns.
    EXPECT_EQ(readFile(root / "Version" / "textos.ini"), "[GRILLA]\r\nColorFilaA=$00FBFBFB\r\nColorFoco=12615680\r\n");
    EXPECT_EQ(ini.ReadInteger("grilla", "colorfoco", 0), 12615680);
}

TEST_F(IniFilesTest, MatchesWithoutCaseAndReadsTheFirstOccurrence) {
    TIniFile ini = textos(
        "[grilla]\ncolorFilaA=1\nCOLORFILAA=2\nNumero = x12 \n"
        "[Otra]\nclave=otra\n"
        "[GRILLA]\ncolorFoco=3\n");
    EXPECT_EQ(ini.ReadString("GRILLA", "ColorFilaA", ""), "1");
    // "x12" is not a number, so the default comes back.
    EXPECT_EQ(ini.ReadInteger("Grilla", "numero", 7), 7);
    // colorFoco stands only in the second [GRILLA], and lookups stop at the first section of that
    // name.
    EXPECT_FALSE(ini.ValueExists("GRILLA", "colorFoco"));
    EXPECT_TRUE(ini.ValueExists("otra", "CLAVE"));

    TStringList lines;
    ini.ReadSectionValues("GRILLA", lines);
    // Names are listed as they stand in the file, but each value is looked up by name. The second
    // line therefore shows 1, the first match, and not its own 2.
    EXPECT_EQ(linesOf(lines), (std::vector<std::string>{"colorFilaA=1", "COLORFILAA=1", "Numero=x12"}));
    ini.ReadSections(lines);
    EXPECT_EQ(linesOf(lines), (std::vector<std::string>{"grilla", "Otra"}));
}

// The byte order mark, the comment, the blank line and the line without an equals sign are passed
// over. CRLF, LF and a lone CR each end a line, and the last line needs no ending. A value starts
// after the first equals sign, so "VAL_TRAN=>1000" gives ">1000".
TEST_F(IniFilesTest, ReadsUntidyFilesWithoutFailing) {
    TIniFile ini = textos(
        "\xEF\xBB\xBF[SQL]\r\n"
        "; guardado por la consulta\r\n"
        "\r\n"
        "una línea sin igual\r\n"
        "  COD_EMPO  =  5  \r\n"
        "VAL_TRAN=>1000\n"
        "NOM_EMPL=\"JUAN\"\r"
        "VACIO=\r\n"
        "[ORDER]\n"
        "1=COD_EMPO   DESC");
    TStringList lines;
    ini.ReadSectionValues("sql", lines);
    EXPECT_EQ(linesOf(lines),
              (std::vector<std::string>{"COD_EMPO=5", "VAL_TRAN=>1000", "NOM_EMPL=JUAN", "VACIO="}));
    EXPECT_EQ(ini.ReadString("ORDER", "1", ""), "COD_EMPO   DESC");
    EXPECT_TRUE(ini.SectionExists("Sql"));
}

TEST_F(IniFilesTest, WriteReplacesTheFirstOccurrenceAndKeepsEveryOtherByte) {
    const std::string before =
        "\xEF\xBB\xBF; colores\r\n"
        "[Otra]\r\n"
        "colorFilaA=no es esta\r\n"
        "[grilla]\r\n"
        "  colorfilaa = $00000000\r\n"
        "sin igual\r\n"
        "COLORFILAA=segunda\r\n"
        "\r\n"
        "[Fin]\n"
        "x=1";
    TIniFile ini = textos(before);
    // The whole line is replaced, indentation and old spelling included, but only the first match
    // within the section; the same name under [Otra] stays.
    ini.WriteString("GRILLA", "ColorFilaA", "$00FBFBFB");
    // A new name goes after the section's last line of text, in front of the blank line that
    // separates it from the next section.
    ini.WriteString("GRILLA", "ColorFoco", "clInfoBk");
    // A new section goes at the end. The last line had no line ending, so it must get one first.
    ini.WriteString("Nueva", "Clave", "valor");

    EXPECT_EQ(readFile(root / "version" / "TEXTOS.INI"),
              "\xEF\xBB\xBF; colores\r\n"
              "[Otra]\r\n"
              "colorFilaA=no es esta\r\n"
              "[grilla]\r\n"
              "ColorFilaA=$00FBFBFB\r\n"
              "sin igual\r\n"
              "COLORFILAA=segunda\r\n"
              "ColorFoco=clInfoBk\r\n"
              "\r\n"
              "[Fin]\n"
              "x=1\r\n"
              "[Nueva]\r\n"
              "Clave=valor\r\n");
    EXPECT_EQ(ini.ReadString("grilla", "colorfoco", ""), "clInfoBk");
}

// Reading takes blanks and one pair of quotes off a value; what is written
// comes back as it was, and plain values are written as they are.
TEST_F(IniFilesTest, EveryValueReadsBackAsItWasWritten) {
    struct Case {
        const char* value;
        const char* line;
    };
    // Quotes are added only where reading would otherwise take something off: blanks at an end, or
    // the same quote mark at both ends. "'a'" is therefore wrapped, while a single quote mark or
    // the unmatched 'a" is not. An already quoted value gets a second pair, and reading removes
    // just the outer one.
    for (const Case& c : {
             Case{"\"C2018-781\"", "K=\"\"C2018-781\"\""},
             Case{"'", "K='"},
             Case{"''", "K=\"''\""},
             Case{"'a'", "K=\"'a'\""},
             Case{"\"", "K=\""},
             Case{"'a\"", "K='a\""},
             Case{" a ", "K=\" a \""},
             Case{"   ", "K=\"   \""},
             Case{"", "K="},
             Case{"a=b;c", "K=a=b;c"},
             Case{"O'Brien", "K=O'Brien"},
         }) {
        TIniFile ini("c:\\Vorlix\\Consultas\\valores.vqb");
        // Each round reopens the same file and replaces K, so the file stays at two lines however
        // many cases have run.
        ini.WriteString("SQL", "K", c.value);
        EXPECT_EQ(readFile(root / "Consultas" / "valores.vqb"), std::string("[SQL]\r\n") + c.line + "\r\n") << c.value;
        EXPECT_EQ(ini.ReadString("SQL", "K", "nada"), c.value);
        TStringList lines;
        ini.ReadSectionValues("SQL", lines);
        // Listing a section must strip values just as ReadString does.
        EXPECT_EQ(lines.ValueFromIndex(0), c.value);
    }
}

TEST_F(IniFilesTest, PlainPathsAreUsedAsTheyAre) {
    // A path of the host system, without a drive letter, is opened as given; only the names inside
    // the file ignore case.
    std::filesystem::path file = writeFile("otra/carpeta/Activos.vqb", "[SQL]\nCOD_EMPO=5\n");
    TIniFile ini(file.string());
    EXPECT_EQ(ini.ReadString("SQL", "cod_empo", ""), "5");
}
