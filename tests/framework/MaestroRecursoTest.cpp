// The master form's resource against its design: the tool bar's hint
// controls, the main menu, the status line and the audit panel.
#include "MaestroFixture.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBRadioGroup.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"

// The tests start the form and compare what its resource loaded with literal tables of places,
// captions, shortcuts and data bindings. Components are mostly looked up by name, so renaming one
// in the resource means changing its row here too. The first test also moves the mouse in and out
// of each control, because the panel PD shows the hint of the control under the mouse and then
// returns to its starting text. The other two read properties without changing the form.
TEST_F(MaestroTest, TheSixteenHintControlsWithTheirPlacesAndTheHintLine) {
    TFrmPrueba& forma = Arrancar();
    // The starting text, to which the line must return after each control.
    const std::string aviso = forma.PD->Caption();
    struct Control {
        const char* nombre;
        int izquierda, arriba;
        const char* ayuda;
        bool muestraAyuda;
    };
    // Left and Top count from the parent of each control, so two controls in different containers
    // can both stand at 0, 0.
    const Control controles[] = {
        {"SpdBttnCorreo", 3, 4, "Correo Electrónico", true},
        {"SpeedButton2", 30, 4, "Copiar Registro", true},
        {"SpeedButton4", 58, 4, "Pegar Registro", true},
        {"spbReporte", 86, 4, "Imprimir Reporte", true},
        {"spbPreview", 114, 4, "Presentación Preliminar", true},
        {"DBQbe1", 395, 4, "Query By Example", true},
        {"SpeedButton1", 423, 4, "Forma / Tabla", true},
        {"SpdBttnGraph", 451, 4, "Cubos/Graficas", true},
        {"NotasVorlix", 479, 4, "", false},
        {"SpdBttnReportes", 507, 4, "Reportes Dinámicos", true},
        {"SpBAyuda", 535, 4, "Combinación Word", true},
        {"SpExportaExcel", 563, 4, "Exportar Excel", false},
        {"spAccessExport", 591, 4, "Exportar MS Access", false},
        {"TBtnFiltro", 0, 0, "Ejecutar Filtros", true},
        {"SpFiltroFecha", 456, 33, "Seleccionar X Fecha Auditoria", true},
        {"ImgVorlix", 0, 0, "Acerca de VorliX", true},
    };
    for (const Control& esperado : controles) {
        SCOPED_TRACE(esperado.nombre);
        auto& control = *FindComponentAs<TControl>(forma, esperado.nombre);
        EXPECT_EQ(control.Left(), esperado.izquierda);
        EXPECT_EQ(control.Top(), esperado.arriba);
        EXPECT_EQ(control.Hint(), esperado.ayuda);
        // NotasVorlix has no hint, so whether it would show one is not compared.
        if (*esperado.ayuda) {
            EXPECT_EQ(control.ShowHint(), esperado.muestraAyuda);
        }
        // A marker text tells a control that leaves the line alone from one that writes to it.
        // SpExportaExcel has ShowHint off and must still put "Exportar Excel" here, while
        // NotasVorlix must leave "antes".
        forma.PD->SetCaption("antes");
        control.MouseEnter();
        EXPECT_EQ(forma.PD->Caption(), *esperado.ayuda ? esperado.ayuda : "antes");
        control.MouseLeave();
        // Leaving restores the starting text even where entering wrote nothing, so "antes" is gone
        // after NotasVorlix too.
        EXPECT_EQ(forma.PD->Caption(), aviso);
    }
    auto& filtros = *FindComponentAs<TPanel>(forma, "PnlFiltQbe");
    EXPECT_EQ(std::make_pair(filtros.Left(), filtros.Top()), std::make_pair(415, 34));
}

// The names and order of the top menus are checked first, then captions and shortcuts of chosen
// items at any level.
TEST_F(MaestroTest, TheMainMenuWithCaptionsAndShortcuts) {
    TFrmPrueba& forma = Arrancar();
    std::vector<std::string> barra;
    for (int i = 0; i < forma.MMnFrm->Items()->Count(); ++i) barra.push_back(forma.MMnFrm->Items()->Items(i)->Name());
    EXPECT_EQ(barra, (std::vector<std::string>{"Archivo1", "Edicion1", "Exportar1", "Correo1", "N1", "InfoBde"}));

    struct Item {
        const char* nombre;
        const char* titulo;
        const char* atajo;
    };
    // The ampersand in a caption marks the access key and is part of the compared text. An empty
    // shortcut text converts to no shortcut, so those rows also check that none was assigned.
    const Item items[] = {
        {"Archivo1", "&Archivo", ""},           {"Imprimir3", "Presentacion Preliminar", ""},
        {"PrepararPgina1", "Preparar Página ...", ""}, {"GenerarReportes1", "Generar Reportes", ""},
        {"Edicion1", "&Edición", ""},           {"Copiar1", "Copiar Registro", ""},
        {"BorradoenGrupo1", "Borrado en Grupo", ""}, {"ActualizacionenGrupo1", "Actualizacion en Grupo", ""},
        {"Exportar1", "E&xportar", ""},         {"MnuIExportXML", "XML", ""},
        {"Correo1", "Herramientas", ""},        {"N1", "?", "Ctrl+F1"},
        {"Ayuda1", "Ayuda", "F1"},              {"zzz1", "Calculadora", "F12"},
        {"AcercadeVorliX1", "Acerca de VorliX", "Ctrl+I"},
    };
    for (const Item& esperado : items) {
        auto& item = *FindComponentAs<TMenuItem>(forma, esperado.nombre);
        EXPECT_EQ(item.Caption(), esperado.titulo) << esperado.nombre;
        EXPECT_EQ(item.ShortCut(), TextToShortCut(esperado.atajo)) << esperado.nombre;
    }
    EXPECT_FALSE(FindComponentAs<TMenuItem>(forma, "Cortar1")->Visible());
    EXPECT_EQ(FindComponentAs<TMenuItem>(forma, "BorradoenGrupo1")->Count(), 2);
    EXPECT_FALSE(FindComponentAs<TMenuItem>(forma, "Copiar1")->Bitmap().Empty()) << "menu bitmaps loaded";
}

TEST_F(MaestroTest, TheStatusLineAndTheAuditPanel) {
    TFrmPrueba& forma = Arrancar();
    // Panel, left edge and width. The panels follow one another without overlapping: Panel4 ends
    // at 5 + 71 = 76 and PD starts at 80, PD ends at 297 and pnlEmpresa starts at 298. A change of
    // one width therefore affects the next left edge.
    const std::vector<std::tuple<TPanel*, int, int>> paneles = {
        {forma.Panel4, 5, 71},        {forma.PD, 80, 217},          {forma.pnlEmpresa, 298, 97},
        {forma.pnlUsuario, 396, 213}, {forma.pnlPrograma, 610, 73}, {forma.pnlMotor, 685, 9},
    };
    for (const auto& [panel, izquierda, ancho] : paneles) {
        EXPECT_EQ(panel->Left(), izquierda) << panel->Name();
        EXPECT_EQ(panel->Width(), ancho) << panel->Name();
        EXPECT_EQ(panel->Top(), 3) << panel->Name();
    }
    auto& usuario = *FindComponentAs<TDBEdit>(forma, "DBEUsuario");
    auto& fecha = *FindComponentAs<TDBEdit>(forma, "DBEFecha");
    auto& estado = *FindComponentAs<TDBRadioGroup>(forma, "dbrgAuditor");
    EXPECT_EQ(usuario.DataField(), "act_usua");
    EXPECT_EQ(fecha.DataField(), "act_hora");
    EXPECT_EQ(estado.DataField(), "act_esta");
    // The audit data is for display, so the user must not be able to enter these controls. The
    // list uses the common base because their types differ.
    for (TControl* control : std::vector<TControl*>{&usuario, &fecha, &estado}) EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(usuario.DataSource(), forma.dtsFrm);
    EXPECT_EQ(usuario.MaxLength(), 8);
    // The values are the codes stored in the field and the items are the captions. They pair up by
    // position, so both lists need three entries.
    EXPECT_EQ(estado.Values().CommaText(), "A,M,T");
    EXPECT_EQ(estado.Items().Count(), 3);
}
