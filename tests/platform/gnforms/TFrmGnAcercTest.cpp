/*
 * Fills an about box with texts, shows it modally and checks the caption and the labels. A queued
 * callback plays the user: it collects the label texts while the box is open and then clicks
 * Aceptar, which ends ShowModal with mrOk.
 */
#include "platform/gnforms/TFrmGnAcerc.h"

#include <gtest/gtest.h>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/HeadlessInteraction.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/UserInput.h"

namespace {

TEST(TFrmGnAcercTest, ShowsItsTextsUntilAceptarIsClicked) {
    Headless().Reset();
    TComponent root(nullptr);
    auto* about = new TFrmGnAcerc(&root);
    // The call takes the second notice before the first, so the distinct texts would expose a swap
    // of the two labels.
    const WideString title("Histórico de Distribución"), program("VNmZolta"), notice2("Derechos reservados"),
        notice1("VorliX HCM 2026"), date("05/03/2026"), version("4.2.1");
    about->PGn_Acercade(title.get(), program.get(), notice2.get(), notice1.get(), date.get(), version.get());

    std::vector<std::string> seen;
    Headless().AnswerModal([&seen](TForm& shown) {
        auto& box = dynamic_cast<TFrmGnAcerc&>(shown);
        for (TLabel* label : {box.LblTitulo(), box.LblPrograma(), box.LblAviso1(), box.LblAviso2(), box.LblServidor()})
            seen.push_back(label->Caption());
        UserClick(*box.BtnAceptar());
    });
    EXPECT_EQ(about->ShowModal(), mrOk);
    EXPECT_EQ(about->Caption(), "Acerca de Histórico de Distribución");
    EXPECT_EQ(seen, (std::vector<std::string>{"Histórico de Distribución", "Programa: VNmZolta", "VorliX HCM 2026",
                                              "Derechos reservados", "Servidor: versión 4.2.1 del 05/03/2026"}));

    // Null texts count as empty, leaving just the fixed prefix "Programa: ".
    about->PGn_Acercade(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(about->LblPrograma()->Caption(), "Programa: ");
    EXPECT_TRUE(Headless().TakeUnexpected().empty());
}

}  // namespace
