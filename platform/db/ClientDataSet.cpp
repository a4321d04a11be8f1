/*
 * Loads rows by staging a parsed packet in packet_ and reopening, so that FetchRows hands it over
 * as the dataset's content. Saving and loading files go through the same packet text as strings.
 */
#include "platform/db/ClientDataSet.h"

#include <fstream>
#include <sstream>

#include "platform/db/DataPacket.h"
#include "platform/db/DbMessages.h"

void TClientDataSet::SetCommandText(const std::string& text) {
    commandText_ = text;
    Params().ParseStatement(text);
}

void TClientDataSet::CreateDataSet() {
    Close();
    packet_.reset();
    Open();
}

RowSet TClientDataSet::FetchRows() {
    if (packet_) {
        RowSet rows = std::move(*packet_);
        // A moved-from optional still counts as filled; without the reset, the next open would
        // take the emptied packet.
        packet_.reset();
        return rows;
    }
    return RowSet{DataFieldDescriptions(), {}};
}

std::string TClientDataSet::XMLData() const {
    if (!Active()) DatabaseError(DbMessages::NotOpen);
    return WriteDataPacket(Columns(), Rows());
}

void TClientDataSet::SetXMLData(const std::string& packet) {
    // Parsed before Close, so a malformed packet raises while the dataset is still open and
    // unchanged.
    RowSet rows = ReadDataPacket(packet);
    Close();
    packet_ = std::move(rows);
    Open();
}

void TClientDataSet::SaveToFile(const std::string& fileName) const {
    // Built before the file is opened, because opening truncates it.
    const std::string packet = XMLData();
    std::ofstream file(fileName, std::ios::binary);
    if (!file || !file.write(packet.data(), static_cast<std::streamsize>(packet.size())))
        DatabaseError(DbMessages::CannotWriteFile, {fileName});
}

void TClientDataSet::LoadFromFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) DatabaseError(DbMessages::CannotReadFile, {fileName});
    std::ostringstream text;
    text << file.rdbuf();
    SetXMLData(text.str());
}
