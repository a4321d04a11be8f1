#include "platform/suite/TVDatasetLog.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/SClientDataSet.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Events.h"

namespace {

constexpr const char* kLogProvider = "DtsPTemporal";
constexpr const char* kLogStatement = "SELECT OPE_LOGB, USU_LOGB, FEC_LOGB, TAB_LOGB, SQL_LOGB FROM GN_LOGBO";

// The data fields of the current row as "NAME=value, NAME=value".
std::string rowText(const TDataSet& dataSet) {
    std::string text;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields(i);
        // Fields that are not data fields, such as calculated ones, are left out.
        if (field->FieldKind() != TFieldKind::fkData) continue;
        if (!text.empty()) text += ", ";
        text += field->FieldName() + "=" + field->AsString();
    }
    return text;
}

}  // namespace

void TVDatasetLog::SetDataSet(TDataSet* dataSet) {
    if (dataSet == DataSet()) return;
    detach();
    SetComponentReference(*this, dataSet_, dataSet);
    if (dataSet) attach(*dataSet);
}

void TVDatasetLog::attach(TDataSet& dataSet) {
    // Saved before the setters below replace them; the new handlers call these copies, and detach
    // puts them back.
    previous_ = {dataSet.BeforePost(), dataSet.AfterPost(), dataSet.BeforeDelete(), dataSet.AfterDelete()};
    dataSet.SetBeforePost([this](TDataSet* posted) {
        Fire(previous_.beforePost, posted);
        // Read before the post, since the dataset has left its insert state afterwards: A for a
        // new row, M for a changed one.
        pendingOperation_ = posted->State() == TDataSetState::dsInsert ? "A" : "M";
    });
    dataSet.SetAfterPost([this](TDataSet* posted) {
        Fire(previous_.afterPost, posted);
        write(pendingOperation_, rowText(*posted));
    });
    dataSet.SetBeforeDelete([this](TDataSet* deleting) {
        Fire(previous_.beforeDelete, deleting);
        // After the delete the current row is a different one, so its text is taken now.
        deletedRow_ = rowText(*deleting);
    });
    dataSet.SetAfterDelete([this](TDataSet* deleted) {
        Fire(previous_.afterDelete, deleted);
        write("B", deletedRow_);
    });
}

void TVDatasetLog::detach() {
    TDataSet* dataSet = DataSet();
    if (!dataSet) return;
    // Puts back the handlers found by attach; one set on the dataset in the meantime is replaced.
    dataSet->SetBeforePost(previous_.beforePost);
    dataSet->SetAfterPost(previous_.afterPost);
    dataSet->SetBeforeDelete(previous_.beforeDelete);
    dataSet->SetAfterDelete(previous_.afterDelete);
    previous_ = {};
}

void TVDatasetLog::write(const std::string& operation, const std::string& row) {
    auto* client = dynamic_cast<SClientDataSet*>(DataSet());
    // Without logging switched on, an SClientDataSet and its connection, nothing is written and no
    // error raised.
    if (!logging() || !client || !client->RemoteServer()) return;
    const std::string table = client->SMainTable().empty() ? client->Name() : client->SMainTable();
    RowChange change{UpdateKind::Insert,
                     {{"OPE_LOGB", TFieldType::ftString, 1},
                      {"USU_LOGB", TFieldType::ftString, 8},
                      {"FEC_LOGB", TFieldType::ftDateTime},
                      {"TAB_LOGB", TFieldType::ftString, 30},
                      {"SQL_LOGB", TFieldType::ftMemo}},
                     {},
                     {operation, usuario_, Variant::FromDate(Now()), table, row}};
    // Goes straight to the server and not through a dataset, so writing an entry fires none of the
    // hooked events.
    client->RemoteServer()->GetAppServer().Apply(kLogProvider, kLogStatement, change);
}

void TVDatasetLog::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // A dataset going away takes its handlers with it.
    ClearIfFreed(dataSet_, component, operation);
}

void TVDatasetLog::BeforeDestruction() {
    // The handlers capture this object, so a dataset that outlives it must get its old ones back
    // first.
    detach();
    TComponent::BeforeDestruction();
}

VORLIX_REGISTER_CLASSES(SuiteDatasetLog) {
    registry.Register<TVDatasetLog, TComponent>("TVDatasetLog")
        .Property("Enabled", &TVDatasetLog::SetEnabled)
        .Property("CloseTime", &TVDatasetLog::SetCloseTime);
}
