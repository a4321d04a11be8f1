// Appending, posting, scanning, locating and packet writing and reading over
// 100,000 rows with the 13 columns of the distribution table and one
// calculated field, each beside a plain vector-of-variants baseline.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>

#include "platform/db/ClientDataSet.h"
#include "platform/db/DataPacket.h"
#include "platform/db/FieldKinds.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr int kRows = 100000;

// The order is a contract: RowValues fills its values by position, and the baselines read position
// 9 as COD_CUEN and 12 as VAL_TRAN. Moving a column means changing those places too.
const std::vector<FieldDescription>& DistributionColumns() {
    static const std::vector<FieldDescription> columns{
        {"ACT_USUA", TFieldType::ftFixedChar, 8, false}, {"ACT_HORA", TFieldType::ftDateTime, 0, false},
        {"ACT_ESTA", TFieldType::ftFixedChar, 1, false}, {"COD_EMPO", TFieldType::ftSmallint, 0, true},
        {"COD_EMPL", TFieldType::ftFloat, 0, false},     {"NRO_CONT", TFieldType::ftFixedChar, 12, true},
        {"COD_EMPD", TFieldType::ftSmallint, 0, true},   {"COD_CCOS", TFieldType::ftSmallint, 0, true},
        {"FEC_PROC", TFieldType::ftDateTime, 0, true},   {"COD_CUEN", TFieldType::ftFixedChar, 30, true},
        {"COD_CONC", TFieldType::ftSmallint, 0, true},   {"POR_DIST", TFieldType::ftFloat, 0, false},
        {"VAL_TRAN", TFieldType::ftCurrency, 0, false}};
    return columns;
}

// Builds row i in the order of DistributionColumns, the same on every call. Row 12345 gets 45 for
// the small codes, 46300 as FEC_PROC (46000 + 12345 % 365), "CTA12345" as account and 13579.5 as
// VAL_TRAN. NRO_CONT is padded to its declared 12 characters: "C", five digits and six spaces.
std::vector<Variant> RowValues(int i) {
    const auto small = static_cast<std::int16_t>(i % 100);
    return {Variant("ADMIN   "), Variant::FromDate(46000.5 + i / 1000.0), Variant("A"), Variant(small),
            Variant(1000000.0 + i), Variant("C" + std::to_string(i) + std::string(11 - std::to_string(i).size(), ' ')),
            Variant(small), Variant(small), Variant::FromDate(46000 + i % 365), Variant("CTA" + std::to_string(i)),
            Variant(small), Variant(50.0), Variant(1234.5 + i)};
}

// The baselines' rows: a plain vector of variants per row.
const std::vector<std::vector<Variant>>& PlainRows() {
    // Built on the first call and shared afterwards. The benchmarks reach it before their timed
    // loops, so its cost stays out of their results.
    static const std::vector<std::vector<Variant>> rows = [] {
        std::vector<std::vector<Variant>> plain;
        plain.reserve(kRows);
        for (int i = 0; i < kRows; ++i) plain.push_back(RowValues(i));
        return plain;
    }();
    return rows;
}

// The same rows as a backend hands them to a dataset.
const RowSet& DistributionRows() {
    static const RowSet rows = [] {
        RowSet set{DistributionColumns(), {}};
        set.rows.reserve(kRows);
        // Each row is copied, so the plain rows and the row set are separate data and both stay in
        // memory until the process ends.
        for (const std::vector<Variant>& row : PlainRows()) set.rows.push_back(row);
        return set;
    }();
    return rows;
}

// The distribution dataset over rows in memory, with its calculated name.
class DistributionDataSet : public TClientDataSet {
public:
    // The data columns are attached before the calculated field because the append benchmark pairs
    // Fields(0) to Fields(12) with the values of RowValues. COD_CUEN is looked up only once its
    // field exists.
    DistributionDataSet() : TClientDataSet(nullptr) {
        for (const FieldDescription& column : DistributionColumns()) CreateFieldFor(column, this)->SetDataSet(this);
        auto* name = new TStringField(this);
        name->SetFieldName("DtfNmbCuen");
        name->SetSize(60);
        name->SetFieldKind(TFieldKind::fkCalculated);
        name->SetDataSet(this);
        account_ = FieldByName("COD_CUEN");
        // The calculation just copies the account code into the name field, so the scan measures
        // the calculation machinery and not a look-up.
        SetOnCalcFields([name, this](TDataSet*) { name->SetValue(account_->Value()); });
    }
    // Chooses between all rows and none when FetchRows runs, so it is set before Open.
    bool filled = false;
    // Removes only the handler; the calculated field itself stays in the dataset.
    void WithoutCalculatedField() { SetOnCalcFields(nullptr); }

protected:
    // An unfilled dataset still gets the column descriptions, which is how the append benchmark
    // starts with no rows. The filled case returns a copy, leaving the shared row set untouched.
    RowSet FetchRows() override { return filled ? RowSet(DistributionRows()) : RowSet{DistributionColumns(), {}}; }

private:
    TField* account_;
};

void BM_AppendAndPost(benchmark::State& state) {
    for (auto _ : state) {
        // A new dataset for each iteration keeps rows from piling up across iterations; building,
        // opening and destroying it are therefore part of the measured time.
        DistributionDataSet dataSet;
        dataSet.Open();
        std::vector<TField*> fields;
        // The field pointers are fetched once, so the row loop doesn't pay for finding them again.
        for (int i = 0; i < 13; ++i) fields.push_back(dataSet.Fields(i));
        for (int row = 0; row < kRows; ++row) {
            // Made inside the timed loop, as in the baseline, so the cost of producing the values
            // weighs on both sides.
            const std::vector<Variant> values = RowValues(row);
            dataSet.Append();
            for (int i = 0; i < 13; ++i) fields[static_cast<std::size_t>(i)]->SetValue(values[static_cast<std::size_t>(i)]);
            dataSet.Post();
        }
        benchmark::DoNotOptimize(dataSet.RecordCount());
    }
}
BENCHMARK(BM_AppendAndPost)->Unit(benchmark::kMillisecond);

void BM_BaselineAppend(benchmark::State& state) {
    for (auto _ : state) {
        // No space is reserved, so the baseline includes the vector's reallocations as it grows.
        std::vector<std::vector<Variant>> rows;
        for (int row = 0; row < kRows; ++row) rows.push_back(RowValues(row));
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_BaselineAppend)->Unit(benchmark::kMillisecond);

void BM_Scan(benchmark::State& state) {
    DistributionDataSet dataSet;
    dataSet.filled = true;
    // Opening happens before the timed loop; each iteration then rewinds with First and measures
    // only the walk.
    dataSet.Open();
    TField* value = dataSet.FieldByName("VAL_TRAN");
    TField* name = dataSet.FieldByName("DtfNmbCuen");
    for (auto _ : state) {
        double total = 0;
        std::size_t names = 0;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            total += value->AsFloat();
            // Testing the name for null makes the scan touch the calculated field on each row,
            // which the variant without calculation leaves out.
            names += name->IsNull() ? 0 : 1;
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond);

// The cursor and field reads alone, for comparison with the scan above.
void BM_ScanWithoutCalculation(benchmark::State& state) {
    DistributionDataSet dataSet;
    dataSet.filled = true;
    // Taken off before Open so that no row is ever calculated through the handler.
    dataSet.WithoutCalculatedField();
    dataSet.Open();
    TField* value = dataSet.FieldByName("VAL_TRAN");
    for (auto _ : state) {
        double total = 0;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) total += value->AsFloat();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ScanWithoutCalculation)->Unit(benchmark::kMillisecond);

void BM_BaselineScan(benchmark::State& state) {
    const auto& rows = PlainRows();
    for (auto _ : state) {
        double total = 0;
        // Position 12 is VAL_TRAN, the same column the dataset scans add up.
        for (const auto& row : rows) total += row[12].AsDouble();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BaselineScan)->Unit(benchmark::kMillisecond);

void BM_LocatePartialKey(benchmark::State& state) {
    DistributionDataSet dataSet;
    dataSet.filled = true;
    dataSet.Open();
    for (auto _ : state) {
        // Puts each search at the same starting point, as the previous one may have moved the
        // cursor. Only the last row, "CTA99999", matches the key, so this is the longest search;
        // the lower-case key needs the case-insensitive option.
        dataSet.First();
        const bool found = dataSet.Locate("COD_CUEN", Variant("cta99999"), {TLocateOption::loCaseInsensitive, TLocateOption::loPartialKey});
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LocatePartialKey)->Unit(benchmark::kMillisecond);

void BM_BaselineLocate(benchmark::State& state) {
    const auto& rows = PlainRows();
    for (auto _ : state) {
        // The row count stands for "not found". The loop below compares the first eight
        // characters, the key's length, to imitate the partial-key match.
        std::size_t found = rows.size();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (SameText(rows[i][9].AsString().substr(0, 8), "cta99999")) {
                found = i;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BaselineLocate)->Unit(benchmark::kMillisecond);

void BM_WritePacket(benchmark::State& state) {
    DistributionDataSet dataSet;
    dataSet.filled = true;
    dataSet.Open();
    // Goes through the dataset's own XMLData, unlike the next benchmark, which hands ready rows
    // directly to the writer.
    for (auto _ : state) benchmark::DoNotOptimize(dataSet.XMLData());
}
BENCHMARK(BM_WritePacket)->Unit(benchmark::kMillisecond);

// The packet writer alone, beside the same packet built by plain string
// appends below: the document costs what its ratio to that baseline says.
void BM_WritePacketRows(benchmark::State& state) {
    const RowSet& rows = DistributionRows();
    for (auto _ : state) benchmark::DoNotOptimize(WriteDataPacket(rows.fields, rows.rows));
}
BENCHMARK(BM_WritePacketRows)->Unit(benchmark::kMillisecond);

// Escapes what would break a value standing between double quotes; an apostrophe or ">" needs no
// escape there and is passed on as it is.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

// The milliseconds follow the seconds without a separator, so a time of noon ends in
// "T12:00:00000".
std::string PlainDateTime(double days) {
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(days, year, month, day);
    DecodeTime(days, hour, minute, second, millisecond);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d:%02d:%02d%03d", year, month, day, hour, minute, second,
                  millisecond);
    return text;
}

std::string PlainNumber(double value) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double: 50.0 becomes "50" and
    // 1234.5 stays "1234.5", but 1000000.0 becomes "1e+06". It adds no terminating zero, so the
    // string is built from the range up to the returned end.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The distribution columns' value texts, written as the packet writes them.
std::string PlainValue(TFieldType type, const Variant& value) {
    // Integers, floating-point numbers and dates need converting; the remaining columns are texts
    // and go out unchanged, padding included.
    switch (type) {
        case TFieldType::ftSmallint: return IntToStr(value.AsInt64());
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: return PlainNumber(value.AsDouble());
        case TFieldType::ftDateTime: return PlainDateTime(value.AsDateTime());
        default: return value.AsString();
    }
}

void BM_BaselineWritePacket(benchmark::State& state) {
    const RowSet& rows = DistributionRows();
    for (auto _ : state) {
        std::string out = R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)";
        // Only the field names are written, so this metadata is leaner than a full field
        // description; with 100,000 rows the row data dominates.
        for (const FieldDescription& field : rows.fields) out += "<FIELD attrname=\"" + field.name + "\"/>";
        out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
        for (const auto& row : PlainRows()) {
            out += "<ROW";
            for (std::size_t i = 0; i < row.size(); ++i) {
                out += ' ';
                out += rows.fields[i].name;
                out += "=\"";
                // Index i serves both the field list and the row, which relies on the two sharing
                // the column order.
                AppendEscaped(out, PlainValue(rows.fields[i].type, row[i]));
                out += '"';
            }
            out += "/>";
        }
        out += "</ROWDATA></DATAPACKET>";
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BaselineWritePacket)->Unit(benchmark::kMillisecond);

void BM_ReadPacket(benchmark::State& state) {
    // Written once, before timing, so that only reading is measured; the counter reports the
    // packet's size for relating time to bytes.
    const std::string packet = WriteDataPacket(DistributionRows().fields, DistributionRows().rows);
    state.counters["bytes"] = static_cast<double>(packet.size());
    for (auto _ : state) {
        // A plain client dataset without prepared fields, new for each iteration, so its fields
        // have to come from the packet and its construction and destruction are timed too.
        TClientDataSet dataSet(nullptr);
        dataSet.SetXMLData(packet);
        benchmark::DoNotOptimize(dataSet.RecordCount());
    }
}
BENCHMARK(BM_ReadPacket)->Unit(benchmark::kMillisecond);

}  // namespace
