/*
 * Exercises the client data set against a real local server and its database file: statement text
 * and parameters, opening, immediate posting, refusals, read-only mode, look-up memory and loading
 * of resource properties. Every test starts from a data set already tied to the logged-in
 * connection, then sets a statement and opens it. Results are confirmed through Scalar, which
 * reads the database file directly, so a change that stayed in the client's rows would not pass.
 */
#include "platform/suite/SClientDataSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SuiteFixture.h"
#include "platform/db/Field.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/LookUpMemory.h"

namespace {

// One line with no line break at its end; the tests append "\r\n" to it.
const char* const zolta =
    "SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, "
    "H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H    ";

// The data set belongs to root_, so the inherited TearDown frees it together with the connection.
class SClientDataSetTest : public SuiteTest {
protected:
    void SetUp() override {
        // Must run first, because it creates root_ and connection_, which are null until then.
        SuiteTest::SetUp();
        dataSet_ = new SClientDataSet(root_);
        dataSet_->SetName("QryNmZolta");
        dataSet_->SetProviderName("DtsPNmZolta");
        dataSet_->SetRemoteServer(connection_);
        dataSet_->SetSMainTable("NM_ZOLTA");
    }

    SClientDataSet* dataSet_ = nullptr;
};

// SQL() and CommandText() are two views of one statement. Text set directly reads back unchanged,
// but adding a line rebuilds it with a break after every line, including the last. The parameters
// follow each change: two for the first statement, one after it is replaced.
TEST_F(SClientDataSetTest, StatementTextAndLinesAreOneStatement) {
    dataSet_->SQL().Add("SELECT * FROM NM_ZOLTA H");
    dataSet_->SQL().Add("WHERE H.ACT_HORA >= :P_FEC_INIC and H.ACT_HORA < :P_FEC_FINA");
    EXPECT_EQ(dataSet_->CommandText(),
              "SELECT * FROM NM_ZOLTA H\r\nWHERE H.ACT_HORA >= :P_FEC_INIC and H.ACT_HORA < :P_FEC_FINA\r\n");
    ASSERT_EQ(dataSet_->Params().Count(), 2);
    EXPECT_EQ(dataSet_->Params()[1].Name(), "P_FEC_FINA");

    dataSet_->SetCommandText("SELECT COD_EMPR\r\nFROM GN_EMPRE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR)");
    EXPECT_EQ(dataSet_->CommandText(), "SELECT COD_EMPR\r\nFROM GN_EMPRE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR)")
        << "the text reads back as it was set";
    EXPECT_EQ(dataSet_->SQL().Count(), 3);
    EXPECT_EQ(dataSet_->SQL()[2], "WHERE (COD_EMPR = :PSM_COD_EMPR)");
    dataSet_->SQL().Add("ORDER BY COD_EMPR ");
    EXPECT_EQ(dataSet_->CommandText(),
              "SELECT COD_EMPR\r\nFROM GN_EMPRE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR)\r\nORDER BY COD_EMPR \r\n");
    ASSERT_EQ(dataSet_->Params().Count(), 1);
    EXPECT_EQ(dataSet_->Params()[0].Name(), "PSM_COD_EMPR");

    // Setting the text through a base class reference must refresh the lines as well; otherwise
    // the next Add would extend the old statement.
    TClientDataSet& asBase = *dataSet_;
    asBase.SetCommandText("SELECT 1");
    dataSet_->SQL().Add("FROM GN_EMPRE");
    EXPECT_EQ(dataSet_->CommandText(), "SELECT 1\r\nFROM GN_EMPRE\r\n") << "the lines follow the text however it was set";
    dataSet_->SQL().Clear();
    EXPECT_EQ(dataSet_->CommandText(), "");
}

// A parameter takes effect at the next Open, hence the Close before the second value. A key
// without a row opens normally and leaves the data set empty.
TEST_F(SClientDataSetTest, OpeningFetchesTheRowsWithTheParametersSet) {
    dataSet_->SetProviderName("DtsPGnEmpre");
    dataSet_->SetCommandText("SELECT COD_EMPR, NOM_EMPR\r\nFROM GN_EMPRE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR)\r\n");
    dataSet_->Params().ParamByName("PSM_COD_EMPR").SetAsSmallInt(3);
    dataSet_->Open();
    ASSERT_EQ(dataSet_->RecordCount(), 1);
    EXPECT_EQ(TrimRight(dataSet_->FieldByName("NOM_EMPR")->AsString()), "SERVICIOS INTEGRALES DEL CARIBE S.A.");
    dataSet_->Close();
    dataSet_->Params().ParamByName("PSM_COD_EMPR").SetAsSmallInt(99);
    dataSet_->Open();
    EXPECT_TRUE(dataSet_->IsEmpty());
}

// The callback given to Ask runs the query only when the key is not yet remembered, and `asked`
// counts those runs.
TEST_F(SClientDataSetTest, ALookUpMemoryAsksOncePerKeyUntilTheRowsItNamesAreReadOrChanged) {
    auto* companies = new SClientDataSet(root_);
    companies->SetProviderName("DtsPGnEmpre");
    companies->SetRemoteServer(connection_);
    companies->SetCommandText("SELECT COD_EMPR, NOM_EMPR\r\nFROM GN_EMPRE\r\nWHERE (COD_EMPR = :PSM_COD_EMPR)\r\n");
    auto memory = std::make_shared<SLookUpMemory>();
    int asked = 0;
    const auto nameOf = [&](int company) {
        const SLookUpMemory::Answer& answer = memory->Ask(*companies, {Variant(company)}, [&] {
            ++asked;
            companies->Close();
            companies->Params().ParamByName("PSM_COD_EMPR").SetAsSmallInt(static_cast<std::int16_t>(company));
            companies->Open();
        });
        // The name has to come from the answer and not from the field's current value: on the
        // third call companies still holds the empty result for 99, while the remembered answer
        // for 3 must give its name.
        return answer.Found() ? TrimRight(answer.Text(*companies->FieldByName("NOM_EMPR"))) : "(none)";
    };
    struct Case {
        int company;
        const char* name;
        int asked;
    };
    const char* const caribe = "SERVICIOS INTEGRALES DEL CARIBE S.A.";
    // Keys 3 and 99 cost one query each, so the count goes 1, 2 and then stays at 2. The second 99
    // shows that "not found" is remembered like any other answer.
    const Case cases[] = {{3, caribe, 1}, {99, "(none)", 2}, {3, caribe, 2}, {99, "(none)", 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(nameOf(c.company), c.name);
        EXPECT_EQ(asked, c.asked);
    }
    // The error passes through Ask to the caller and leaves just the entries for 3 and 99, so a
    // later attempt with key 4 would query again.
    EXPECT_THROW(memory->Ask(*companies, {Variant(4)}, [] { throw EDatabaseError("sin servidor"); }), EDatabaseError);
    EXPECT_EQ(memory->Count(), 2) << "a failed look-up is not remembered";

    dataSet_->SetLookUpMemory(memory);
    dataSet_->SetCommandText(std::string(zolta) + "\r\n");
    dataSet_->Open();
    EXPECT_EQ(memory->Count(), 0) << "forgotten when the rows are read";
    // Puts an entry back into the memory; without it the count after Post would be zero whether or
    // not Post cleared anything.
    nameOf(3);
    dataSet_->Edit();
    dataSet_->FieldByName("ACT_ESTA")->SetAsString("M");
    dataSet_->Post();
    EXPECT_EQ(memory->Count(), 0) << "forgotten when a row is sent";
}

// Post and Delete each write to the database on their own. The sum must grow by exactly the 1000
// added to one row, and the count must drop from 100 to 99, both read from the file.
TEST_F(SClientDataSetTest, PostsAndDeletesReachTheServerWithoutAnApplyCall) {
    dataSet_->SetCommandText(std::string(zolta) + "\r\n");
    dataSet_->Open();
    ASSERT_EQ(dataSet_->RecordCount(), 100);
    const double before = Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA");
    const double value = dataSet_->FieldByName("VAL_TRAN")->AsFloat();

    dataSet_->Edit();
    dataSet_->FieldByName("VAL_TRAN")->SetAsFloat(value + 1000);
    dataSet_->FieldByName("ACT_ESTA")->SetAsString("M");
    dataSet_->Post();
    EXPECT_NEAR(Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA"), before + 1000, 0.001);

    dataSet_->Delete();
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 99);
}

// Sends a copy of an existing row, which the server refuses. The new row stays in insert state
// with the error raised, so the caller can correct it or, as here, cancel it.
TEST_F(SClientDataSetTest, ARefusedPostRaisesAndLeavesTheRowInEdit) {
    dataSet_->SetCommandText(std::string(zolta) + "\r\n");
    dataSet_->Open();
    // The values are copied before Append, since afterwards the fields belong to the new row.
    std::vector<Variant> first;
    for (int i = 0; i < dataSet_->FieldCount(); ++i) first.push_back(dataSet_->Fields(i)->Value());
    dataSet_->Append();
    for (int i = 0; i < dataSet_->FieldCount(); ++i) dataSet_->Fields(i)->SetValue(first[static_cast<std::size_t>(i)]);
    EXPECT_THROW(dataSet_->Post(), EDatabaseError);
    EXPECT_EQ(dataSet_->State(), TDataSetState::dsInsert);
    dataSet_->Cancel();
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 100);
}

// Each change must fail before it alters the state, so the data set is still browsing after every
// attempt. Comparing count and sum with the values taken beforehand shows that nothing reached the
// database either.
TEST_F(SClientDataSetTest, AReadOnlyDataSetRefusesEveryChangeAndSendsNothing) {
    dataSet_->SetCommandText(std::string(zolta) + "\r\n");
    dataSet_->SetReadOnly(true);
    dataSet_->Open();
    const double count = Scalar("SELECT count(*) FROM NM_ZOLTA");
    const double sum = Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"insert", [this] { dataSet_->Insert(); }},
        {"append", [this] { dataSet_->Append(); }},
        {"edit", [this] { dataSet_->Edit(); }},
        {"delete", [this] { dataSet_->Delete(); }},
    };
    for (const auto& [name, change] : changes) {
        try {
            change();
            // Reached only if the change raised nothing.
            ADD_FAILURE() << name << " was allowed";
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.Message, "Cannot modify a read-only dataset") << name;
        }
        EXPECT_EQ(dataSet_->State(), TDataSetState::dsBrowse) << name;
    }
    EXPECT_THROW(dataSet_->FieldByName("VAL_TRAN")->SetAsFloat(1), EDatabaseError);
    EXPECT_EQ(dataSet_->RecordCount(), 100);
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), count);
    EXPECT_NEAR(Scalar("SELECT sum(VAL_TRAN) FROM NM_ZOLTA"), sum, 0.001);

    // The switch works on an open data set, with no need to close it.
    dataSet_->SetReadOnly(false);
    dataSet_->Edit();
    EXPECT_EQ(dataSet_->State(), TDataSetState::dsEdit) << "the switch goes back";
}

// The data set must drop its reference when the connection is freed, or Open would use a dead
// object. The fixture's own pointer is cleared for the same reason.
TEST_F(SClientDataSetTest, NeedsARemoteServerAndForgetsOneThatIsFreed) {
    connection_->Free();
    connection_ = nullptr;
    EXPECT_EQ(dataSet_->RemoteServer(), nullptr);
    dataSet_->SetCommandText(zolta);
    EXPECT_THROW(dataSet_->Open(), EDatabaseError);
    EXPECT_FALSE(dataSet_->Active());
}

ResourceValue text(const std::string& value) {
    ResourceValue resourceValue;
    resourceValue.kind = ResourceValue::Kind::String;
    resourceValue.text = value;
    return resourceValue;
}

ResourceValue identifier(const std::string& value) {
    ResourceValue resourceValue = text(value);
    resourceValue.kind = ResourceValue::Kind::Identifier;
    return resourceValue;
}

// Sets properties by class and property name through the registry, the way a form resource does.
// References to other components may be resolved late, so the setters can hand over fixups, which
// are collected here and run once the properties are set.
TEST_F(SClientDataSetTest, ResourcePropertiesOfBothClassesAreRegistered) {
    MethodTable methods;
    std::vector<std::function<void()>> fixups;
    const ResourceContext context{methods,
                                  [this](const std::string& name) { return root_->FindComponent(name); },
                                  [&fixups](std::function<void()> fixup) { fixups.push_back(std::move(fixup)); }};
    // ASSERT_NE returns from this lambda alone: a missing property is reported without calling a
    // null setter, and the remaining properties are still tried.
    auto set = [&context](TPersistent& object, const char* className, const char* property, const ResourceValue& value) {
        const PropertySetter* setter = ClassRegistry::Instance().Get(className).FindSetter(property);
        ASSERT_NE(setter, nullptr) << className << "." << property;
        (*setter)(object, value, context);
    };
    SClientDataSet* read = new SClientDataSet(root_);
    set(*read, "SClientDataSet", "ProviderName", text("DtsPNmZolta"));
    set(*read, "SClientDataSet", "RemoteServer", identifier("DCOMCnction"));
    set(*read, "SClientDataSet", "SMainTable", text("NM_ZOLTA"));
    set(*read, "SClientDataSet", "Company", [] { ResourceValue zero; return zero; }());
    set(*read, "SClientDataSet", "SAuditFields", identifier("False"));
    set(*read, "SClientDataSet", "CommandText", text(std::string(zolta) + "\r\n"));
    // Must run before RemoteServer is checked, because the setter may have left the lookup of
    // "DCOMCnction" to a fixup.
    for (const auto& fixup : fixups) fixup();
    EXPECT_EQ(read->RemoteServer(), connection_);
    EXPECT_EQ(read->SMainTable(), "NM_ZOLTA");
    // The break that ends the text closes the first line and does not start a second one.
    EXPECT_EQ(read->SQL().Count(), 1);

    // Here the registered ServerName must reach the base class property, so the connection's own
    // server name stays empty.
    SDCOMConnection* connection = new SDCOMConnection(root_);
    set(*connection, "SDCOMConnection", "ServerGUID", text("{4C734BB5-0636-4DB4-A863-0DBC044C80BD}"));
    set(*connection, "SDCOMConnection", "ServerName", text("VNmZolta.VNmZoltaDmr"));
    EXPECT_EQ(connection->ServerName(), "VNmZolta.VNmZoltaDmr");
    EXPECT_EQ(connection->OwnServerName(), "") << "the resource sets the platform's identity";
}

}  // namespace
