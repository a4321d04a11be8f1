/*
 * Checks how the names of a record's level codes are looked up through the data module against a
 * demo server. The dataset's calculation handler calls CalcNomNiveles with the connection, the
 * company and the record's tree number, and the results land in seven name fields and one field of
 * joined codes. Names() flattens those into a string to compare. The connection has to be logged
 * in before the first record is calculated.
 */
#include "platform/gnforms/TDtmGnArbol.h"

#include <gtest/gtest.h>

#include "../../distribution/DemoServer.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"
#include "platform/suite/SDCOMConnection.h"

namespace {

TField* addField(TDataSet& dataSet, const std::string& name, TFieldKind kind, int size) {
    auto* field = new TStringField(&dataSet);
    field->SetFieldName(name);
    field->SetSize(size);
    field->SetFieldKind(kind);
    field->SetDataSet(&dataSet);
    return field;
}

// Records placed in the demo's level tree 1; each row's level names are
// calculated through the package's data module over the demo server.
class LevelNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.LogIn(*connection);
        for (int level = 1; level <= 7; ++level) {
            addField(*rows, "COD_NIV" + std::to_string(level), TFieldKind::fkData, 10);
            addField(*rows, "DtfNmbNiv" + std::to_string(level), TFieldKind::fkCalculated, 90);
        }
        auto* tree = new TIntegerField(rows);
        tree->SetFieldName("RMT_NIVE");
        tree->SetDataSet(rows);
        addField(*rows, "DtfCodNiveles", TFieldKind::fkCalculated, 20);
        // The handler captures the fixture, so it reads company at the time of each calculation; a
        // test can change it between moves.
        rows->SetOnCalcFields([this](TDataSet* dataSet) {
            DtmGnArbol->CalcNomNiveles(connection, dataSet, company, dataSet->FieldByName("RMT_NIVE")->AsInteger());
        });
        rows->CreateDataSet();
    }

    // Codes fill COD_NIV1 upwards, and levels without a code stay unset. There are seven such
    // fields, so codes may hold at most seven entries.
    void Add(int tree, std::vector<std::string> codes) {
        rows->Append();
        rows->FieldByName("RMT_NIVE")->SetAsInteger(tree);
        for (std::size_t i = 0; i < codes.size(); ++i)
            rows->FieldByName("COD_NIV" + std::to_string(i + 1))->SetAsString(codes[i]);
        rows->Post();
    }

    // A bar follows each of the seven levels even when its name is empty, so three names are
    // followed by four bare bars and then the joined codes.
    std::string Names() const {
        std::string names;
        for (int level = 1; level <= 7; ++level) names += rows->FieldByName("DtfNmbNiv" + std::to_string(level))->AsString() + "|";
        return names + rows->FieldByName("DtfCodNiveles")->AsString();
    }

    // Members are destroyed in reverse order, so root deletes the connection and the dataset while
    // the server still exists.
    DemoServer server{"level-names", 10};
    TComponent root{nullptr};
    SDCOMConnection* connection = new SDCOMConnection(&root);
    TClientDataSet* rows = new TClientDataSet(&root);
    std::int16_t company = 1;
};

TEST_F(LevelNamesTest, EachLevelCodeGetsItsNameInTheRecordsTree) {
    Add(1, {"01", "02", "03"});
    Add(1, {"01", "09"});
    Add(2, {"01", "01"});
    rows->First();
    EXPECT_EQ(Names(), "DIRECCION GENERAL|OPERACIONES|PLANTA|||||01.02.03");
    rows->Next();
    EXPECT_EQ(Names(), "DIRECCION GENERAL|||||||01.09") << "a code without a name";
    rows->Next();
    EXPECT_EQ(Names(), "|||||||01.01") << "the demo has no tree 2";

    company = 3;
    rows->First();
    EXPECT_EQ(Names(), "DIRECCION GENERAL|OPERACIONES|PLANTA|||||01.02.03");
    company = 9;
    // The dataset already stands on the first record, so it moves away and back to have that
    // record calculated with the new company.
    rows->Next();
    rows->First();
    EXPECT_EQ(Names(), "|||||||01.02.03") << "a company without trees";
}

TEST_F(LevelNamesTest, ACodeIsBoundAsAValueNotAsText) {
    // The quote would end a literal if the code were pasted into the SQL. As a bound value it
    // merely finds no name, and level 2 is still named.
    Add(1, {"01' OR 1=1", "01"});
    rows->First();
    EXPECT_EQ(Names(), "|ADMINISTRACION||||||01' OR 1=1.01");
}

}  // namespace
