#pragma once

#include <string>
#include <vector>

#include "platform/db/ClientDataSet.h"

class TDCOMConnection;

// The suite's client dataset: its rows come from a provider of the
// application server that its remote server (a connection) reaches. Opening
// sends the statement and the parameters to the provider; each posted or
// deleted row goes to the provider at once, so no apply call is needed and a
// refused row raises EDatabaseError and stays in edit.
//
// The statement is kept both as CommandText and as the lines of SQL; each
// line of the command text ends with CR LF, and changing either changes the
// other. The parameters are listed afresh from the statement.
class SClientDataSet : public TClientDataSet {
public:
    // The lines of the statement. Every change writes the statement text.
    class StatementLines : public TPersistent {
    public:
        explicit StatementLines(SClientDataSet& owner) : owner_(owner) {}

        int Count() const { return static_cast<int>(lines_.size()); }
        const std::string& Strings(int index) const;
        const std::string& operator[](int index) const { return Strings(index); }
        std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
        std::vector<std::string>::const_iterator end() const { return lines_.end(); }

        int Add(const std::string& line);
        void Clear();
        void SetStrings(const std::vector<std::string>& lines);
        // Every line followed by CR LF.
        std::string Text() const;
        void SetText(const std::string& text);

    private:
        friend class SClientDataSet;
        void changed();

        SClientDataSet& owner_;
        std::vector<std::string> lines_;
    };

    explicit SClientDataSet(TComponent* owner);

    TDCOMConnection* RemoteServer() const { return remoteServer_; }
    void SetRemoteServer(TDCOMConnection* connection);

    // Hides TClientDataSet's, so that the lines follow the text.
    void SetCommandText(const std::string& text);
    StatementLines& SQL() { return sql_; }
    const StatementLines& SQL() const { return sql_; }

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
    int company_ = 0;
    std::string mainTable_;
    bool auditFields_ = false;
};
