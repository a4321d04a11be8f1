// Charts: a chart groups the grid's rows by one field and shows, per group,
// the sum, count or average of another field. Saved per program in
// GN_DGRAF; running one writes a bar chart as an SVG picture.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/db/DataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/suite/FreeingPtr.h"
#include "siblings/DynamicOutputsAbi.h"
#include "siblings/support/DefinitionDialog.h"
#include "siblings/support/DefinitionText.h"
#include "siblings/support/EntryArguments.h"
#include "siblings/support/GridData.h"
#include "siblings/support/OutputFile.h"

namespace {

constexpr const char* kCaption = "Gráficas";
// Keys of a stored chart: the grouping field, the measured field and the function. Creating,
// editing and drawing must agree on them.
constexpr const char* kCategory = "CATEGORIA";
constexpr const char* kValue = "VALOR";
constexpr const char* kFunction = "FUNCION";
// These texts are shown in the dialogs and also stored in the chart. Measure and the refusal
// checks compare them literally, so renaming one means changing those places and the charts
// already saved.
const std::vector<std::string> kFunctions = {"SUMA", "CONTEO", "PROMEDIO"};

// One bar: a group of rows with the same category text.
struct Bar {
    std::string label;
    double sum = 0;
    // Rows that went into the measure. When a value field exists, rows where it is null are left
    // out.
    int count = 0;
};

// Builds the groups in the order in which their first rows appear. The rows (A, 10), (B, null) and
// (A, 20) give A with sum 30 and count 2, then B with sum 0 and count 0. Without a value field
// every row counts and the sums stay 0; without the category field there are no bars.
std::vector<Bar> Bars(TDataSet* grid, const DefinitionText& chart) {
    std::vector<Bar> bars;
    const TField* category = grid ? grid->FindField(chart.Value(kCategory)) : nullptr;
    const TField* value = grid ? grid->FindField(chart.Value(kValue)) : nullptr;
    if (!category) return bars;
    ForEachRow(grid, [&](const TDataSet&) {
        const std::string label = Trim(category->AsString());
        // Labels are compared exactly after trimming, so "Norte" and "NORTE" make two bars.
        auto bar = std::find_if(bars.begin(), bars.end(), [&](const Bar& b) { return b.label == label; });
        // An insertion may move the vector's storage, so the iterator has to be taken from its
        // result.
        if (bar == bars.end()) bar = bars.insert(bars.end(), Bar{label});
        // Leaves only this row's step, not the whole walk. It comes after the insertion, so a
        // group whose values are all null still gets its bar.
        if (value && value->IsNull()) return;
        bar->sum += value ? value->AsFloat() : 0;
        ++bar->count;
    });
    return bars;
}

// With sum 30 and count 2, SUMA gives 30, CONTEO 2 and PROMEDIO 15. A group without measured rows
// averages 0, which avoids dividing by zero, and any other function text is treated as a sum.
double Measure(const Bar& bar, const std::string& function) {
    if (function == "CONTEO") return bar.count;
    if (function == "PROMEDIO") return bar.count ? bar.sum / bar.count : 0;
    return bar.sum;
}

// Goes over the bars twice, because the largest measure must be known before any length can be
// scaled. Labels and names pass through EscapeMarkup, since a "<" or "&" in the data would break
// the picture.
std::string ChartSvg(const Definition& definition, TDataSet* grid) {
    const DefinitionText chart = DefinitionText::Parse(definition.content);
    const std::vector<Bar> bars = Bars(grid, chart);
    const std::string function = chart.Value(kFunction);
    double largest = 0;
    for (const Bar& bar : bars) largest = std::max(largest, std::fabs(Measure(bar, function)));
    // Sizes in SVG units. The height grows with the number of bars: three give 40 + 3 * 24 + 10 =
    // 122. The 120 added to the width leaves room for the figure beside the longest bar.
    constexpr int labelWidth = 160, barWidth = 400, rowHeight = 24, top = 40;
    const int height = top + rowHeight * static_cast<int>(bars.size()) + 10;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + IntToStr(labelWidth + barWidth + 120) +
                      "\" height=\"" + IntToStr(height) + "\">\n<text x=\"10\" y=\"24\" font-size=\"16\">" +
                      EscapeMarkup(definition.name + " (" + function + " de " +
                                   (function == "CONTEO" ? chart.Value(kCategory) : chart.Value(kValue)) +
                                   " por " + chart.Value(kCategory) + ")") +
                      "</text>\n";
    int y = top;
    for (const Bar& bar : bars) {
        const double measure = Measure(bar, function);
        // Lengths are relative to the largest absolute measure: with a largest of 200, a measure
        // of -50 gives 400 * 50 / 200 = 100. A negative bar thus runs to the right as well, and
        // only its printed figure shows the sign. When all measures are 0 the guard avoids a
        // division by zero.
        const int length = largest > 0 ? static_cast<int>(std::lround(barWidth * std::fabs(measure) / largest)) : 0;
        svg += "<text x=\"10\" y=\"" + IntToStr(y + 16) + "\">" + EscapeMarkup(bar.label) + "</text>";
        svg += "<rect x=\"" + IntToStr(labelWidth) + "\" y=\"" + IntToStr(y + 4) + "\" width=\"" + IntToStr(length) +
               "\" height=\"" + IntToStr(rowHeight - 8) + "\" fill=\"#1f4e9c\"/>";
        svg += "<text x=\"" + IntToStr(labelWidth + length + 6) + "\" y=\"" + IntToStr(y + 16) + "\">" +
               EscapeMarkup(FormatFloat("#,##0.##", measure)) + "</text>\n";
        y += rowHeight;
    }
    return svg + "</svg>\n";
}

// Reports the first thing lacking, in the order of the dialog's controls. The measured field may
// be left empty only for CONTEO, which can count rows without one.
std::string NewChartRefusal(const DefinitionDialog& dialog) {
    if (dialog.Name().empty()) return "Escriba el nombre de la gráfica.";
    if (dialog.Chosen("CmbCategoria").empty()) return "Elija el campo que agrupa.";
    if (dialog.Chosen("CmbFuncion") != "CONTEO" && dialog.Chosen("CmbValor").empty())
        return "Elija el campo que se mide.";
    return {};
}

// The numeric fields among the offered ones.
std::vector<std::string> MeasurableFields(const TDataSet* grid, const std::vector<std::string>& offered) {
    // Keeps the order of `offered`, whose names must be fields of `grid`. With an empty `offered`
    // the grid is not touched.
    std::vector<std::string> fields;
    for (const std::string& name : offered) {
        const TFieldType type = grid->FieldByName(name)->DataType();
        if (type == TFieldType::ftSmallint || type == TFieldType::ftInteger || type == TFieldType::ftFloat ||
            type == TFieldType::ftCurrency)
            fields.push_back(name);
    }
    return fields;
}

}  // namespace

extern "C" {

// The library is not told the user's type, so the audit fields are never offered.
void FGenerarGrafica(std::uint32_t /*window*/, TDCOMConnection* link, TDataSet* grid, BSTR program, BSTR /*user*/) {
    DefinitionStore store = StoreOf(link, kChartTable, program);
    const std::vector<std::string> offered = OfferedFields(grid, AuditFields::Withheld);
    FreeingPtr<DefinitionDialog> dialog(new DefinitionDialog("Nueva gráfica"));
    dialog->AddName("");
    dialog->AddChoice("CmbCategoria", "Agrupar por", offered, "");
    dialog->AddChoice("CmbValor", "Medir", MeasurableFields(grid, offered), "");
    // SUMA is preselected, while the empty text passed for the two field choices matches no field
    // and leaves them for the user to pick.
    dialog->AddChoice("CmbFuncion", "Función", kFunctions, "SUMA");
    const DefinitionDialog& shown = *dialog;
    if (!dialog->Run([&shown] { return NewChartRefusal(shown); })) return;
    DefinitionText chart;
    chart.SetValue(kCategory, dialog->Chosen("CmbCategoria"));
    // May store an empty text when the function is CONTEO; the edit dialog tests for that case
    // later.
    chart.SetValue(kValue, dialog->Chosen("CmbValor"));
    chart.SetValue(kFunction, dialog->Chosen("CmbFuncion"));
    store.Add(dialog->Name(), chart.Format());
}

void FEliminarGraficaDinamica(std::uint32_t /*window*/, TDCOMConnection* link, BSTR program) {
    DefinitionStore store = StoreOf(link, kChartTable, program);
    const std::vector<Definition> charts = store.List();
    const int chosen = ChooseDefinition("Eliminar gráfica", charts);
    // `chosen` is a position in `charts`, and the negative result of a cancelled choice must be
    // caught before it is used as an index.
    if (chosen < 0 || !ConfirmDeletion(kCaption, charts[chosen])) return;
    store.Remove(charts[chosen]);
}

// Without the grid, a chart keeps its fields: its name and function change.
void FEditarGraficaDinamica(std::uint32_t /*window*/, TDCOMConnection* link, BSTR program) {
    DefinitionStore store = StoreOf(link, kChartTable, program);
    const std::vector<Definition> charts = store.List();
    const int chosen = ChooseDefinition("Editar gráfica", charts);
    if (chosen < 0) return;
    DefinitionText chart = DefinitionText::Parse(charts[chosen].content);
    FreeingPtr<DefinitionDialog> dialog(new DefinitionDialog("Editar gráfica"));
    dialog->AddName(charts[chosen].name);
    dialog->AddChoice("CmbFuncion", "Función", kFunctions, chart.Value(kFunction));
    const DefinitionDialog& shown = *dialog;
    // A chart saved without a measured field can only go on counting, because this dialog offers
    // no way to add one. The check reads the stored field from `chart`, which must not change
    // until the dialog has closed.
    const bool accepted = dialog->Run([&shown, &chart] {
        if (shown.Name().empty()) return std::string("Escriba el nombre de la gráfica.");
        if (shown.Chosen("CmbFuncion") != "CONTEO" && chart.Value(kValue).empty())
            return std::string("La gráfica no tiene campo que medir: solo admite CONTEO.");
        return std::string();
    });
    if (!accepted) return;
    chart.SetValue(kFunction, dialog->Chosen("CmbFuncion"));
    // The new definition carries over the stored number, so the chart stays the same entry under a
    // possibly new name.
    store.Save(charts[chosen], {charts[chosen].number, dialog->Name(), chart.Format()});
}

void FAbrirGraficaDinamica(std::uint32_t /*window*/, TDCOMConnection* link, std::int16_t number, BSTR program,
                           TDataSet* grid) {
    // `number` selects the chart and also goes into the output path. Grouping and measuring happen
    // at this point, on the rows the grid holds now.
    const DefinitionStore store = StoreOf(link, kChartTable, program);
    const Definition chart = StoredDefinition(store, number);
    WriteOutput(OutputPath(BStrToUtf8(program), "Grafica", number, ".svg"), ChartSvg(chart, grid), kCaption);
}

}

// Keeps the exported signatures equal to the types through which callers reach them by name.
static_assert(std::is_same_v<decltype(&FGenerarGrafica), FGenerarGraficaFn>);
static_assert(std::is_same_v<decltype(&FEliminarGraficaDinamica), FEliminarGraficaDinamicaFn>);
static_assert(std::is_same_v<decltype(&FEditarGraficaDinamica), FEditarGraficaDinamicaFn>);
static_assert(std::is_same_v<decltype(&FAbrirGraficaDinamica), FAbrirGraficaDinamicaFn>);
