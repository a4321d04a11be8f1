#pragma once

#include <optional>
#include <string>

#include "platform/db/DataSet.h"

// A dataset whose rows live in memory. On its own it holds what an XML data
// packet gave it (or starts empty from its declared fields); a derived class
// fetches rows from a backend by overriding FetchRows and sends each posted
// or deleted row by overriding ApplyChange.
class TClientDataSet : public TDataSet {
public:
    explicit TClientDataSet(TComponent* owner) : TDataSet(owner) {}

    // The statement; setting it lists the parameters that it names.
    const std::string& CommandText() const { return commandText_; }
    virtual void SetCommandText(const std::string& text);
    const std::string& ProviderName() const { return providerName_; }
    void SetProviderName(const std::string& name) { providerName_ = name; }

    // Opens empty, with the declared data fields as columns.
    void CreateDataSet();
    // The open dataset's stored rows as a data packet.
    std::string XMLData() const;
    // Closes the dataset and opens it on the packet's columns and rows.
    void SetXMLData(const std::string& packet);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromFile(const std::string& fileName);

protected:
    // Default: the packet last given, once; otherwise no rows with the
    // declared data fields as columns.
    RowSet FetchRows() override;

private:
    std::string commandText_;
    std::string providerName_;
    std::optional<RowSet> packet_;
};
