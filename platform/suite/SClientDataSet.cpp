/*
 * Connects a client dataset to a provider on a remote application server and offers its statement
 * as editable lines. Reading rows and sending a changed row both pass the provider name and
 * command text to the server, after dropping the remembered look-up answers. The command text is
 * the one source of the statement; the lines are a cache of it, refreshed when the two differ.
 */
#include "platform/suite/SClientDataSet.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Classes.h"
#include "platform/suite/LookUpMemory.h"
#include "platform/suite/SDCOMConnection.h"

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace

const std::vector<std::string>& SClientDataSet::StatementLines::current() const {
    // Comparing texts also catches a command text set directly on the dataset. While it is
    // unchanged the same vector is returned, so begin() and end() belong together; a change of the
    // statement invalidates references and iterators.
    if (owner_.CommandText() != readFrom_) {
        TStringList split;
        split.SetText(owner_.CommandText());
        lines_.assign(split.begin(), split.end());
        readFrom_ = owner_.CommandText();
    }
    return lines_;
}

void SClientDataSet::StatementLines::write(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    // Recording the text about to be set lets the next read find it unchanged and keep these lines
    // without splitting them again.
    readFrom_ = joinLines(lines_);
    owner_.SetCommandText(readFrom_);
}

const std::string& SClientDataSet::StatementLines::Strings(int index) const {
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return current()[static_cast<std::size_t>(index)];
}

int SClientDataSet::StatementLines::Add(const std::string& line) {
    // Works on a copy, since current() returns the cached vector that write replaces.
    std::vector<std::string> lines = current();
    lines.push_back(line);
    write(std::move(lines));
    return Count() - 1;
}

void SClientDataSet::StatementLines::Clear() {
    write({});
}

void SClientDataSet::StatementLines::SetStrings(const std::vector<std::string>& lines) {
    write(lines);
}

// Built from the lines, so the last one ends in CR LF even where the command text does not.
std::string SClientDataSet::StatementLines::Text() const {
    return joinLines(current());
}

void SClientDataSet::StatementLines::SetText(const std::string& text) {
    // The cached lines are left alone; the next read notices the new text and splits it.
    owner_.SetCommandText(text);
}

SClientDataSet::SClientDataSet(TComponent* owner) : TClientDataSet(owner), sql_(*this) {}

void SClientDataSet::SetRemoteServer(TDCOMConnection* connection) {
    // The old connection is released first, so that its end no longer notifies this dataset. The
    // new one is asked to notify, which lets Notification clear the pointer, as the connection is
    // not owned.
    if (remoteServer_) remoteServer_->RemoveFreeNotification(this);
    remoteServer_ = connection;
    if (remoteServer_) remoteServer_->FreeNotification(this);
}

void SClientDataSet::Notification(TComponent* component, TOperation operation) {
    TClientDataSet::Notification(component, operation);
    if (operation == TOperation::opRemove && component == remoteServer_) remoteServer_ = nullptr;
}

// Both settings are checked at each use and not when set, so they may be assigned in either order
// before opening.
AppServer& SClientDataSet::server() {
    if (!remoteServer_) throw EDatabaseError(Name() + ": Missing remote server");
    if (ProviderName().empty()) throw EDatabaseError(Name() + ": Missing provider name");
    return remoteServer_->GetAppServer();
}

RowSet SClientDataSet::FetchRows() {
    // Forgotten before the fetch, so names for the new rows are looked up afresh. The memory is
    // optional and may be null.
    if (lookUpMemory_) lookUpMemory_->Forget();
    std::vector<ProviderParam> params;
    params.reserve(static_cast<std::size_t>(Params().Count()));
    for (int i = 0; i < Params().Count(); ++i)
        params.push_back({Params()[i].Name(), Params()[i].DataType(), Params()[i].Value()});
    return server().Fetch(ProviderName(), CommandText(), params);
}

void SClientDataSet::ApplyChange(const RowChange& change) {
    // Dropped before sending, so the answers are gone even when the server refuses the row.
    if (lookUpMemory_) lookUpMemory_->Forget();
    server().Apply(ProviderName(), CommandText(), change);
}

// Ties property names to their setters. RemoteServer is registered as a reference because its
// value is another component and not a plain value.
VORLIX_REGISTER_CLASSES(SuiteClientDataSet) {
    registry.Register<SClientDataSet, TClientDataSet>("SClientDataSet")
        .Reference("RemoteServer", &SClientDataSet::SetRemoteServer)
        .Property("Company", &SClientDataSet::SetCompany)
        .Property("SMainTable", &SClientDataSet::SetSMainTable)
        .Property("SAuditFields", &SClientDataSet::SetSAuditFields);
}
