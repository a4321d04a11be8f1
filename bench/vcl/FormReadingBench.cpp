/*
 * Measures how long a form takes to come to life from its text resource, in three growing stages:
 * splitting the text into tokens, building the tree, and constructing and freeing a whole form.
 * The resource is generated in memory once and registered under the name Bench.dfm, and the three
 * benchmarks share it. The first two work on the text directly, while the form finds it by its
 * registered name, so registration must come before the first form is constructed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/vcl/Form.h"
#include "platform/vcl/ResourceLexer.h"
#include "platform/vcl/ResourceTree.h"
#include "platform/vcl/Resources.h"

namespace {

constexpr int kPanels = 30;
constexpr int kControlsPerPanel = 9;  // with the panels: 300 components

// A form resource of 300 components: panels of labels, edits, buttons and
// check boxes, each with the properties a designer writes.
std::string generatedResource() {
    // The form's object stays open here; the final "end" is added after the last panel.
    std::string text = "object frmBench: TForm\n  Caption = 'Bench'\n  ClientHeight = 600\n  ClientWidth = 800\n"
                       "  Font.Name = 'Arial'\n  Font.Height = -11\n  OnShow = FormShow\n";
    for (int panel = 0; panel < kPanels; ++panel) {
        const std::string p = std::to_string(panel);
        // Panels are stacked 20 pixels apart, so panel 3 gets Top = 60.
        text += "  object pnl" + p + ": TPanel\n    Left = 0\n    Top = " + std::to_string(panel * 20) +
                "\n    Width = 800\n    Height = 20\n    Align = alTop\n    BevelOuter = bvNone\n    TabOrder = " + p +
                "\n";
        for (int i = 0; i < kControlsPerPanel; ++i) {
            const std::string name = std::to_string(panel) + "_" + std::to_string(i);
            const std::string place = "      Left = " + std::to_string(i * 80) + "\n      Top = 2\n";
            // With nine controls a panel gets three labels (i = 0, 4 and 8) and two each of the
            // other kinds.
            switch (i % 4) {
                case 0:
                    // The caption mixes quoted parts with a character code, so the lexer has to
                    // join the pieces of one string.
                    text += "    object lbl" + name + ": TLabel\n" + place + "      Caption = 'Etiqueta n'#250'mero " +
                            name + "'\n      Font.Style = [fsBold]\n    end\n";
                    break;
                case 1:
                    text += "    object edt" + name + ": TEdit\n" + place +
                            "      Width = 75\n      MaxLength = 10\n      TabOrder = " + std::to_string(i) +
                            "\n      Text = ''\n      OnExit = ControlExit\n    end\n";
                    break;
                case 2:
                    // The hint is split over two lines with a plus sign, which exercises the
                    // joining of continued strings.
                    text += "    object btn" + name + ": TButton\n" + place + "      Caption = '&Aceptar'\n" +
                            "      Hint = 'Guardar' +\n        ' el registro'\n      ModalResult = 1\n" +
                            "      OnClick = ButtonClick\n    end\n";
                    break;
                default:
                    text += "    object chk" + name + ": TCheckBox\n" + place + "      Caption = 'Activo'\n" +
                            "      Color = clBtnFace\n      Checked = True\n    end\n";
            }
        }
        text += "  end\n";
    }
    return text + "end\n";
}

// The static initialiser runs once, so later calls neither generate nor register the text again.
const std::string& resource() {
    static const std::string text = [] {
        std::string generated = generatedResource();
        RegisterResource("Bench.dfm", generated.data(), generated.size());
        return generated;
    }();
    return text;
}

class TfrmBench : public TForm {
public:
    explicit TfrmBench(TComponent* owner) : TForm(owner) { ReadResources({"Bench.dfm"}); }

    // The names must match the OnShow, OnExit and OnClick values in the generated text, and the
    // base class adds its own entries first.
    void PublishMethods(MethodTable& table) override {
        TForm::PublishMethods(table);
        table.Add("FormShow", this, &TfrmBench::FormShow);
        table.Add("ControlExit", this, &TfrmBench::ControlExit);
        table.Add("ButtonClick", this, &TfrmBench::ButtonClick);
    }
    // The handlers are empty because the benchmark is about binding them, not running them.
    void FormShow(TObject*) {}
    void ControlExit(TObject*) {}
    void ButtonClick(TObject*) {}
};

void BM_LexResource(benchmark::State& state) {
    const std::string& text = resource();
    for (auto _ : state) {
        ResourceLexer lexer(text, "Bench.dfm");
        // The End token stops the loop and is not counted.
        int tokens = 0;
        while (lexer.Next().kind != ResourceToken::Kind::End) ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LexResource);

void BM_ParseResource(benchmark::State& state) {
    const std::string& text = resource();
    for (auto _ : state) benchmark::DoNotOptimize(ParseResource(text, "Bench.dfm"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseResource);

// Lexing, the tree, creating the 300 components, setting their properties,
// binding their events and laying out the form; then freeing it.
void BM_ReadForm(benchmark::State& state) {
    // Called for its registration alone; doing it here keeps the generation of the text out of the
    // timed loop.
    resource();
    for (auto _ : state) {
        // The form has no owner to free it, so each pass frees its own.
        auto* form = new TfrmBench(nullptr);
        benchmark::DoNotOptimize(form->ComponentCount());
        form->Free();
    }
}
BENCHMARK(BM_ReadForm);

}  // namespace
