/*
 * Builds a form from resource text and follows a lookup button through its life: the values it
 * reads, the two events it runs and the components it points to. The events end in the test form,
 * which adds each call to a trace string that the tests compare. Forms and connections are made
 * with plain new and belong to the root component of the fixture, so the tests delete nothing
 * unless the deletion is what they check.
 */
#include "platform/suite/TVPField.h"

#include <gtest/gtest.h>

#include "SuiteForm.h"
#include "platform/db/ClientDataSet.h"

namespace {

constexpr std::string_view kResource = R"(object Form: TSuiteTestForm
  object Cds: TClientDataSet
    Left = 8
    Top = 8
  end
  object VPFieldCodEmpl: TVPField
    Left = 646
    Top = 88
    Width = 22
    Height = 22
    Flat = True
    NumGlyphs = 2
    OnClick = Click
    DataSet = Cds
    DataBaseName = 'DBVorlix'
    Titulo = ' Lista de Empleados '
    Titulos.Strings = (
      'Identificación'
      'Nombres')
    Variables.Strings = (
      'NRO_CONT'
      'COD_EMPL')
    Destino.Strings = (
      'NRO_CONT'
      'COD_EMPL')
    SQL.Strings = (
      ' SELECT COD_EMPL, NOM_EMPL ')
    LookUpField = 'NOM_EMPL'
    OnAssignSQL = AssignSQL
  end
end
)";

class TVPFieldTest : public HeadlessTest {
protected:
    TComponent root{nullptr};
};

TEST_F(TVPFieldTest, TheResourceSetsTheWholeLookup) {
    auto* form = new TSuiteTestForm(&root, kResource);
    auto* button = FindComponentAs<TVPField>(*form, "VPFieldCodEmpl");
    EXPECT_EQ(button->Left(), 646);
    EXPECT_TRUE(button->Flat());
    EXPECT_EQ(button->NumGlyphs(), 2);
    EXPECT_EQ(button->DataSet(), form->FindComponent("Cds"));
    EXPECT_EQ(button->DataBaseName(), "DBVorlix");
    EXPECT_EQ(button->Titulo(), " Lista de Empleados ");
    // Each entry ends in CR LF, the last one too, so two titles give two line ends.
    EXPECT_EQ(button->Titulos().Text(), "Identificación\r\nNombres\r\n");
    EXPECT_EQ(button->Variables().Text(), "NRO_CONT\r\nCOD_EMPL\r\n");
    EXPECT_EQ(button->Destino().Text(), "NRO_CONT\r\nCOD_EMPL\r\n");
    EXPECT_EQ(button->SQL().Text(), " SELECT COD_EMPL, NOM_EMPL \r\n");
    EXPECT_EQ(button->LookUpField(), "NOM_EMPL");

    button->AssignSQL();
    button->Click();
    EXPECT_EQ(form->trace, "AssignSQL(VPFieldCodEmpl) Click(VPFieldCodEmpl) ");
}

TEST_F(TVPFieldTest, ForgetsTheDataSetAndTheConnectionThatGoAway) {
    auto* form = new TSuiteTestForm(&root, kResource);
    auto* button = FindComponentAs<TVPField>(*form, "VPFieldCodEmpl");
    auto* connection = new SDCOMConnection(&root);
    button->SetServidor(connection);
    EXPECT_EQ(button->Servidor(), connection);

    // The dataset was linked by the resource and the connection by a setter. Both are freed while
    // the button lives on, so it has to clear both pointers or they would dangle.
    form->FindComponent("Cds")->Free();
    connection->Free();
    EXPECT_EQ(button->DataSet(), nullptr);
    EXPECT_EQ(button->Servidor(), nullptr);
}

TEST_F(TVPFieldTest, AnUnknownPropertyFailsLoudly) {
    std::string text(kResource);
    // The extra line is inserted with a replaced length of 0, so the correct LookUpField line
    // stays and the unknown name is the one difference from the resource that loads.
    text.replace(text.find("    LookUpField"), 0, "    LookupFields = 'X'\n");
    EXPECT_THROW(new TSuiteTestForm(&root, text), Exception);
}

}  // namespace
