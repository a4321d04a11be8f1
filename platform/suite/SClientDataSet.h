#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/ClientDataSet.h"

class SLookUpMemory;
class TDCOMConnection;

// The suite's client dataset: its rows come from a provider of the
// application server that its remote server (a connection) reaches. Opening
// sends the statement and the parameters to the provider; each posted or
// deleted row goes to the provider at once, so no apply call is needed and a
// refused row raises EDatabaseError and stays in edit.
//
// The statement is kept both as CommandText and as the lines of SQL:
// changing the lines writes the command text (each line ended by CR LF), and
// the lines are read from the command text as it was last set. The
// parameters are listed afresh from the statement.
class SClientDataSet : public TClientDataSet {
public:
    // The lines of the statement. Every change writes the statement text.
    class StatementLines : public TPersistent {
    public:
        explicit StatementLines(SClientDataSet& owner) : owner_(owner) {}

        int Count() const { return static_cast<int>(current().size()); }
        const std::string& Strings(int index) const;
        const std::string& operator[](int index) const { return Strings(index); }
        std::vector<std::string>::const_iterator begin() const { return current().begin(); }
        std::vector<std::string>::const_iterator end() const { return current().end(); }

        int Add(const std::string& line);
        void Clear();
        void SetStrings(const std::vector<std::string>& lines);
        // Every line followed by CR LF.
        std::string Text() const;
        void SetText(const std::string& text);

    private:
        // The lines of the command text in force.
        const std::vector<std::string>& current() const;
        void write(std::vector<std::string> lines);

        SClientDataSet& owner_;
        mutable std::vector<std::string> lines_;
        mutable std::string readFrom_;  // the command text that lines_ were read from
    };

    explicit SClientDataSet(TComponent* owner);

    TDCOMConnection* RemoteServer() const { return remoteServer_; }
    void SetRemoteServer(TDCOMConnection* connection);

    // The remembered answers of the look-ups that name this dataset's rows:
    // forgotten whenever it reads its rows (opening, refreshing) and before
    // it sends each posted or deleted row.
    void SetLookUpMemory(std::shared_ptr<SLookUpMemory> memory) { lookUpMemory_ = std::move(memory); }

    StatementLines& SQL() { return sql_; }
    const StatementLines& SQL() const { return sql_; }

    // Kept as the resources set them; the local server needs neither the
    // company nor the audit switch, since the module stamps its audit fields.
    int Company() const { return company_; }
    void SetCompany(int company) { company_ = company; }
    const std::string& SMainTable() const { return mainTable_; }
    void SetSMainTable(const std::string& table) { mainTable_ = table; }
    bool SAuditFields() const { return auditFields_; }
    void SetSAuditFields(bool audit) { auditFields_ = audit; }

protected:
    RowSet FetchRows() override;
    void ApplyChange(const RowChange& change) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    class AppServer& server();

    StatementLines sql_;
    TDCOMConnection* remoteServer_ = nullptr;
    std::shared_ptr<SLookUpMemory> lookUpMemory_;
    int company_ = 0;
    std::string mainTable_;
    bool auditFields_ = false;
};
