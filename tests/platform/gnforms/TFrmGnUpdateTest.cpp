/*
 * Covers a dialog that changes a group of records, from listing a dataset's fields to building the
 * UPDATE statement. PLsGn_GenerarEstructura writes one name=type,size line per data field; that
 * list decides which values the dialog offers. FboGn_EstructurarCambios returns the typed values
 * as text, and FboGn_EstructurarUpdate combines them with the dataset's own query into SQL. Both
 * run the dialog modally, so a test queues its typing and clicks beforehand. A false result must
 * leave the caller's string untouched.
 */
#include "platform/gnforms/TFrmGnUpdate.h"

#include <gtest/gtest.h>

#include "platform/db/ClientDataSet.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/UserInput.h"

namespace {

template <class Field>
void addField(TDataSet& dataSet, const std::string& name, int size = 0) {
    auto* field = new Field(&dataSet);
    field->SetFieldName(name);
    field->SetSize(size);
    field->SetDataSet(&dataSet);
}

TEST(TFrmGnUpdateTest, GenerarEstructuraListsTheDataFieldsWithTypeAndSize) {
    TComponent root(nullptr);
    auto* dataSet = new TClientDataSet(&root);
    addField<TSmallintField>(*dataSet, "COD_EMPO");
    addField<TStringField>(*dataSet, "nro_cont", 12);
    addField<TDateTimeField>(*dataSet, "FEC_PROC");
    addField<TStringField>(*dataSet, "DtfNmbEmpr", 80);
    // A calculated field has no column to update, so DtfNmbEmpr must be missing from the list.
    dataSet->FieldByName("DtfNmbEmpr")->SetFieldKind(TFieldKind::fkCalculated);

    auto* form = new TFrmGnUpdate(&root);
    TStringList list;
    // This line must be gone afterwards, since the list is replaced rather than extended.
    list.Add("earlier line");
    // The last argument asks for upper-case names: nro_cont is listed as NRO_CONT here and keeps
    // its own spelling with false.
    form->PLsGn_GenerarEstructura(dataSet, list, true);
    EXPECT_EQ(list.Text(), "COD_EMPO=ftSmallint,0\r\nNRO_CONT=ftString,12\r\nFEC_PROC=ftDateTime,0\r\n");
    form->PLsGn_GenerarEstructura(dataSet, list, false);
    EXPECT_EQ(list.Values("nro_cont"), "ftString,12");
    EXPECT_EQ(list.Names(1), "nro_cont");
    // A null dataset gives an empty list and no error.
    form->PLsGn_GenerarEstructura(nullptr, list, false);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace

namespace {

// The group-update dialog over a client dataset of the distribution table's
// shape, with its statement given by each test.
class GroupUpdateDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Headless().Reset();
        addField<TStringField>(*dataSet, "ACT_USUA", 8);
        addField<TDateTimeField>(*dataSet, "ACT_HORA");
        addField<TStringField>(*dataSet, "ACT_ESTA", 1);
        addField<TSmallintField>(*dataSet, "COD_CCOS");
        addField<TStringField>(*dataSet, "COD_CUEN", 30);
        addField<TDateTimeField>(*dataSet, "FEC_PROC");
        addField<TFloatField>(*dataSet, "POR_DIST");
        // The fields must exist by now, as the structure is a snapshot of them, taken with
        // upper-case names.
        form->PLsGn_GenerarEstructura(dataSet, structure, true);
        dataSet->SetCommandText("SELECT * FROM NM_ZOLTA H WHERE H.COD_EMPO = 3");
    }
    void TearDown() override {
        for (const ShownDialog& dialog : Headless().TakeUnexpected()) ADD_FAILURE() << dialog.Describe();
    }

    // Answers the next dialog by typing `values` (field, text) and accepting;
    // with `thenCancel` the dialog is cancelled after a refused accept.
    static void answer(std::vector<std::pair<std::string, std::string>> values, bool thenCancel = false) {
        // The values are captured by copy, because the callback runs later, when the dialog opens
        // and this function has returned.
        Headless().AnswerModal([values, thenCancel](TForm& shown) {
            auto& dialog = dynamic_cast<TFrmGnUpdate&>(shown);
            // Valor gives null for a field the dialog does not offer, so values may name offered
            // fields only.
            for (const auto& [field, text] : values) dialog.Valor(field)->SetText(text);
            UserClick(*dialog.BtnAceptar());
            if (thenCancel) UserClick(*dialog.BtnCancelar());
        });
    }

    TComponent root{nullptr};
    TClientDataSet* dataSet = new TClientDataSet(&root);
    TFrmGnUpdate* form = new TFrmGnUpdate(&root);
    TStringList structure;
};

TEST_F(GroupUpdateDialog, ChangesAreTheFilledValuesInFieldOrder) {
    // The values are typed in reverse order and with blanks around the 5. The result follows the
    // structure's order, is trimmed and replaces the earlier text: COD_CCOS=5,POR_DIST=10.
    answer({{"POR_DIST", "10"}, {"COD_CCOS", " 5 "}});
    std::string changes = "earlier";
    ASSERT_TRUE(form->FboGn_EstructurarCambios(structure, changes, AuditColumns::Hidden));
    EXPECT_EQ(changes, "COD_CCOS=5,POR_DIST=10");
    EXPECT_EQ(form->Valor("ACT_USUA"), nullptr) << "the audit columns are the update's own";
    EXPECT_NE(form->Valor("COD_CUEN"), nullptr);
}

TEST_F(GroupUpdateDialog, UpdateNamesTheGridsRowsWithLiteralsAndStampsTheAuditColumns) {
    // Fixes the day-month order and the separator, so that the typed 05/03/2024 is a valid date
    // whatever the defaults are.
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    FormatSettings().DateSeparator = '/';
    struct Case {
        const char* statement;
        std::vector<std::pair<std::string, std::string>> values;
        const char* sql;
    };
    // The first case keeps the alias as "AS H", doubles the quote in O'Brien and writes 12.5
    // unquoted. The second drops the ORDER BY, which an update cannot carry over, and keeps the
    // query's own letter case. The third has no WHERE, so the update has none either. ACT_HORA
    // stays a parameter throughout.
    const Case cases[] = {
        {"SELECT * FROM NM_ZOLTA H WHERE H.COD_EMPO = 3",
         {{"COD_CUEN", "O'Brien"}, {"POR_DIST", "12.5"}},
         "UPDATE NM_ZOLTA AS H SET COD_CUEN = 'O''Brien', POR_DIST = 12.5, ACT_USUA = 'ADMIN', "
         "ACT_HORA = :ACT_HORA, ACT_ESTA = 'M' WHERE H.COD_EMPO = 3"},
        {"select * from nm_zolta where cod_empo = 2 ORDER BY COD_EMPL DESC, FEC_PROC",
         {{"FEC_PROC", "05/03/2024"}},
         "UPDATE nm_zolta SET FEC_PROC = '05/03/2024', ACT_USUA = 'ADMIN', ACT_HORA = :ACT_HORA, ACT_ESTA = 'M' "
         "where cod_empo = 2"},
        {"SELECT * FROM NM_ZOLTA", {{"COD_CCOS", "7"}},
         "UPDATE NM_ZOLTA SET COD_CCOS = 7, ACT_USUA = 'ADMIN', ACT_HORA = :ACT_HORA, ACT_ESTA = 'M'"},
    };
    for (const Case& c : cases) {
        dataSet->SetCommandText(c.statement);
        answer(c.values);
        std::string sql;
        ASSERT_TRUE(form->FboGn_EstructurarUpdate(structure, nullptr, dataSet, sql, "ADMIN", AuditColumns::Hidden));
        EXPECT_EQ(sql, c.sql);
    }
}

TEST_F(GroupUpdateDialog, GivenAuditValuesAndOmittedFields) {
    TStringList omitted;
    // An omitted field gets no input, which is why Valor returns null for it below.
    omitted.Add("COD_CUEN");
    answer({{"ACT_ESTA", "X"}});
    std::string sql;
    ASSERT_TRUE(form->FboGn_EstructurarUpdate(structure, &omitted, dataSet, sql, "ADMIN", AuditColumns::Offered));
    EXPECT_EQ(form->Valor("COD_CUEN"), nullptr);
    // The typed 'X' takes the place of the default 'M' and stands among the changes. The two audit
    // columns left blank are still stamped after it.
    EXPECT_EQ(sql, "UPDATE NM_ZOLTA AS H SET ACT_ESTA = 'X', ACT_USUA = 'ADMIN', ACT_HORA = :ACT_HORA "
                   "WHERE H.COD_EMPO = 3");
}

TEST_F(GroupUpdateDialog, AValueThatDoesNotFitIsReportedAndTheDialogStaysOpen) {
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    for (const Case& c : {Case{"POR_DIST", "diez", "'diez' no es un valor válido para POR_DIST"},
                          Case{"COD_CCOS", "", "No ha definido ningún cambio."}}) {
        // Accepting is refused, so the dialog remains open and the cancel click is needed to end
        // it. An empty COD_CCOS leaves nothing filled in, hence the message about no changes.
        answer({{c.field, c.value}}, true);
        std::string sql = "untouched";
        EXPECT_FALSE(form->FboGn_EstructurarUpdate(structure, nullptr, dataSet, sql, "ADMIN", AuditColumns::Hidden));
        EXPECT_EQ(sql, "untouched");
        const std::vector<ShownDialog> shown = Headless().TakeShown();
        ASSERT_EQ(shown.size(), 2u) << "the error, then the dialog itself";
        EXPECT_EQ(shown[0].kind, DialogKind::MessageDialog);
        EXPECT_EQ(shown[0].text, c.message);
    }
    // Commas separate the entries of the changes text, so a value of "1,2" could not be told from
    // two entries and is refused.
    answer({{"COD_CUEN", "1,2"}}, true);
    std::string changes;
    EXPECT_FALSE(form->FboGn_EstructurarCambios(structure, changes, AuditColumns::Hidden));
    EXPECT_EQ(Headless().TakeShown().front().text, "El valor de COD_CUEN no puede llevar comas.");
}

TEST_F(GroupUpdateDialog, AStatementTheUpdateCannotNameIsRefusedBeforeTheDialog) {
    struct Case {
        const char* statement;
        const char* message;
    };
    // Two tables in a list, a join and a query without a table all fail the single-table rule. The
    // last query has one table but carries a parameter, which is refused with its own message.
    const Case cases[] = {
        {"SELECT * FROM NM_ZOLTA H, NM_NCMCO C WHERE H.COD_CUEN = C.COD_CUEN",
         "La consulta principal debe ser de una única tabla."},
        {"SELECT * FROM NM_ZOLTA H JOIN NM_NCMCO C ON H.COD_CUEN = C.COD_CUEN",
         "La consulta principal debe ser de una única tabla."},
        {"SELECT 1", "La consulta principal debe ser de una única tabla."},
        {"SELECT * FROM NM_ZOLTA WHERE ACT_HORA >= :P_FEC_INIC ORDER BY ACT_HORA",
         "La actualización en grupo no admite una consulta con parámetros."},
    };
    for (const Case& c : cases) {
        dataSet->SetCommandText(c.statement);
        std::string sql;
        try {
            form->FboGn_EstructurarUpdate(structure, nullptr, dataSet, sql, "ADMIN", AuditColumns::Hidden);
            // Reached only when no exception came, and names the statement that was wrongly
            // accepted.
            ADD_FAILURE() << c.statement;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, c.message) << c.statement;
        }
    }
    // No dialog answer was queued for these cases; the refusal has to come before the user is
    // asked for values.
    EXPECT_TRUE(Headless().TakeShown().empty());
}

TEST_F(GroupUpdateDialog, CancelledGivesFalse) {
    // Cancels without typing or accepting, so no error message comes first.
    Headless().AnswerModal([](TForm& shown) { UserClick(*dynamic_cast<TFrmGnUpdate&>(shown).BtnCancelar()); });
    std::string changes = "untouched";
    EXPECT_FALSE(form->FboGn_EstructurarCambios(structure, changes, AuditColumns::Hidden));
    EXPECT_EQ(changes, "untouched");
}

}  // namespace
