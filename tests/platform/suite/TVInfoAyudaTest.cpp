/*
 * Checks that a mouse press on a linked label starts a program and hands it a key and a field
 * value as one argument. The program is a real shell script that writes its argument to a marker
 * file, so the tests need a POSIX shell and have to wait for the file. A link takes two calls,
 * AsignarEventosMouseDown for the program's path and CrearLlavesInformacion for the key.
 */
#include "platform/suite/TVInfoAyuda.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "SuiteForm.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"
#include "platform/vcl/Label.h"
#include "platform/win/FileText.h"
#include "platform/win/Paths.h"

namespace {

// VInfoAyuda has only a position here; the tests link the labels by calls, not by resource
// properties.
constexpr std::string_view kResource = R"(object Form: TSuiteTestForm
  object Cds: TClientDataSet
  end
  object dtsFrm: TDataSource
    DataSet = Cds
  end
  object LblCodEmpo: TLabel
    Caption = 'Empresa Origen'
  end
  object LblCodEmpd: TLabel
    Caption = 'Empresa Destino'
  end
  object VInfoAyuda: TVInfoAyuda
    Left = 64
    Top = 200
  end
end
)";

// A program that writes its first argument into a marker file beside itself.
class TVInfoAyudaTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        folder = VorlixRoot() / "info-ayuda";
        std::filesystem::create_directories(folder);
        program = folder / "informacion.sh";
        // A marker left by an earlier test would be read as this test's result.
        std::filesystem::remove(marker());
        // "$1" is quoted and printed with '%s', so blanks and special characters arrive unchanged
        // and no line end is added. The temporary stream closes at the end of the statement, so
        // the script is complete before it is run.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/marker.txt\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);

        form = new TSuiteTestForm(&root, kResource);
        auto* cds = FindComponentAs<TClientDataSet>(*form, "Cds");
        // The field is declared first, because CreateDataSet builds the dataset from its fields.
        AddTestField<TStringField>(*cds, "COD_EMPO", 40);
        cds->CreateDataSet();
        info = FindComponentAs<TVInfoAyuda>(*form, "VInfoAyuda");
        origen = FindComponentAs<TLabel>(*form, "LblCodEmpo");
    }

    std::filesystem::path marker() const { return folder / "marker.txt"; }

    // What the program wrote, once it has run.
    std::string markerText() const {
        // The program runs on its own, so its file is polled for at most 200 times 25 ms, about
        // five seconds.
        for (int attempt = 0; attempt < 200 && !std::filesystem::exists(marker()); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        // The shell creates the file before printf fills it, so a file that exists may still be
        // empty for a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return ReadFileText(marker()).value_or("<nothing>");
    }

    void showCompany(const std::string& code) {
        auto* cds = FindComponentAs<TClientDataSet>(*form, "Cds");
        cds->Append();
        cds->FieldByName("COD_EMPO")->SetAsString(code);
        cds->Post();
    }

    TComponent root{nullptr};
    std::filesystem::path folder;
    std::filesystem::path program;
    TSuiteTestForm* form = nullptr;
    TVInfoAyuda* info = nullptr;
    TLabel* origen = nullptr;
};

TEST_F(TVInfoAyudaTest, AMouseDownOnALinkedLabelStartsItsProgramWithTheKeyValue) {
    showCompany("7");
    info->AsignarEventosMouseDown({origen}, Variant::ArrayOf({program.string()}));
    // The key name and the field name are separate: the value of COD_EMPO is sent under the name
    // cod_empr, giving "cod_empr=7".
    info->CrearLlavesInformacion("cod_empr", "COD_EMPO", origen);
    origen->MouseDown(TMouseButton::mbLeft, 0, 2, 2);
    EXPECT_EQ(markerText(), "cod_empr=7");
}

TEST_F(TVInfoAyudaTest, TheValueReachesTheProgramAsOneArgumentWhateverItHolds) {
    // Quotes, a backslash, &, ; and $( ) would each mean something to a shell. The expected text
    // is the value unchanged, neither split nor run.
    const std::string value = R"(a "b" c\ & echo x; $(echo y))";
    showCompany(value);
    info->AsignarEventosMouseDown({origen}, Variant::ArrayOf({program.string()}));
    info->CrearLlavesInformacion("cod_empr", "COD_EMPO", origen);
    origen->MouseDown(TMouseButton::mbLeft, 0, 2, 2);
    EXPECT_EQ(markerText(), "cod_empr=" + value);
}

TEST_F(TVInfoAyudaTest, LabelsWithoutAPathStayUnlinkedAndAFreedLinkerLeavesNoHandler) {
    auto* destino = FindComponentAs<TLabel>(*form, "LblCodEmpd");
    // Bounds of 0 and -1 make an empty array, so neither label has a path and the press must do
    // nothing.
    info->AsignarEventosMouseDown({origen, destino}, Variant::Array(0, -1));
    destino->MouseDown(TMouseButton::mbLeft, 0, 2, 2);

    info->AsignarEventosMouseDown({origen}, Variant::ArrayOf({program.string()}));
    // The label outlives the linker, so its handler must be removed too, or the next press would
    // call a freed object.
    info->Free();
    origen->MouseDown(TMouseButton::mbLeft, 0, 2, 2);
    // Nothing can be polled for when no program should start. The pause gives one started by
    // mistake time to leave its marker, from either press.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(marker()));
}

}  // namespace
