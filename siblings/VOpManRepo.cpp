// The suite's report manager: a modal list of the report files kept in the
// "Reportes" folder under the root folder, with a button to close it.
#include <string>

#include "platform/suite/FreeingPtr.h"
#include "platform/suite/PlaceControl.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/win/Paths.h"
#include "siblings/ToolLibrariesAbi.h"

namespace {

constexpr const char* kCarpetaReportes = "c:\\Vorlix\\Reportes";

TForm* ReportManager() {
    auto* form = new TForm(nullptr);
    form->SetName("FrmManRepo");
    form->SetCaption("VorliX - Administrador de Reportes");
    form->SetClientWidth(420);
    form->SetClientHeight(260);
    auto* list = PlaceControl<TMemo>(*form, "MemReportes", 8, 8, 404, 208);
    list->SetReadOnly(true);
    for (const std::string& name : ListFiles(MapWindowsPath(kCarpetaReportes).string(), "*")) list->Lines().Add(name);
    if (list->Lines().Count() == 0) list->Lines().Add("Sin reportes");
    auto* close = PlaceControl<TButton>(*form, "BtnCerrar", 337, 226, 75, 25);
    close->SetCaption("&Cerrar");
    close->SetModalResult(mrOk);
    close->SetCancel(true);
    return form;
}

}  // namespace

extern "C" {

void MostrarPantalla() {
    FreeingPtr<TForm> form(ReportManager());
    form->ShowModal();
}

}
