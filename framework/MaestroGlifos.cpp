// Glyphs of the suite's buttons and bitmaps of the menu items, drawn from
// the module's own resources at start-up.
#include <functional>

#include "framework/MaestroSinEmpresa.h"
#include "framework/SuiteComponents.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

namespace {

// Two passes set the pictures. The first tries each component the form owns against the class
// table, and matches get a glyph and a square of this side. The second goes by item name and needs
// every listed menu item to exist on the form.
constexpr int kLadoBoton = 28;

struct GlifoDeClase {
    std::function<bool(const TComponent&)> aplica;
    const char* bitmap;  // null: no glyph, only the height
};

// Also true for classes derived from `Clase`, so a descendant gets the glyph of its base.
template <class Clase>
bool Es(const TComponent& componente) {
    return dynamic_cast<const Clase*>(&componente) != nullptr;
}

const std::vector<GlifoDeClase>& GlifosDeClases() {
    static const std::vector<GlifoDeClase> glifos = {
        {Es<TVPField>, "VPFIELD"},
        {[](const TComponent& c) { return Es<TVNotas>(c) && c.Name() != "NotasVorlix"; }, "NOTAS"},
        {Es<TVxFecha>, "Fecha"},
        {Es<TVPQuery>, "VPQUERY"},
        {Es<TVxDivPol>, "VxDivPol"},
        {Es<TVxHora>, "VxHora"},
        {[](const TComponent& c) { return Es<TVXDBQbe>(c) && c.Name() != "DBQbe1"; }, "QBE"},
        {Es<TVNivel>, "VNivel"},
        {Es<TVNavegador>, nullptr},
    };
    return glifos;
}

void PonerGlifo(TComponent& componente, const TBitmap& glifo) {
    // Casting to a reference throws if the component has no glyph, so a class may have a bitmap in
    // the table only if it is both TGlyphed and TControl.
    auto& boton = dynamic_cast<TGlyphed&>(componente);
    // The bitmap holds two pictures side by side, which the button shows for its different states.
    boton.SetNumGlyphs(2);
    boton.Glyph().Assign(glifo);
    auto& control = dynamic_cast<TControl&>(componente);
    control.SetWidth(kLadoBoton);
    control.SetHeight(kLadoBoton);
}

struct BitmapDeMenu {
    const char* item;
    const char* bitmap;
};

constexpr BitmapDeMenu kBitmapsDeMenu[] = {
    {"Copiar1", "copiar"},        {"Pegar1", "pegar"},           {"Cortar1", "cortar"},
    {"QBE1", "qbe"},              {"Tabla1", "lista"},           {"Imprimir3", "presentacion"},
    {"PrepararPgina1", "confprint"}, {"Imprimir1", "printer"},   {"Ayuda1", "ayuda"},
    {"BorradoenGrupo1", "borrar"},
};

}  // namespace

void TfrmMaestroSinEmpresa::CargarGlifosComponentes() {
    // One bitmap serves all components: Assign copies its content into the button before the next
    // load replaces it.
    TBitmap glifo;
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent& componente = *Components(i);
        for (const GlifoDeClase& fila : GlifosDeClases()) {
            // Moves on to the next row, not the next component. All rows are tried, so if several
            // match, the last one decides the glyph.
            if (!fila.aplica(componente)) continue;
            if (!fila.bitmap) {
                dynamic_cast<TControl&>(componente).SetHeight(kLadoBoton);
                continue;
            }
            glifo.LoadFromResourceName(fila.bitmap);
            PonerGlifo(componente, glifo);
        }
    }
}

void TfrmMaestroSinEmpresa::CargarGlifosMenu() {
    for (const BitmapDeMenu& fila : kBitmapsDeMenu)
        FindComponentAs<TMenuItem>(*this, fila.item)->Bitmap().LoadFromResourceName(fila.bitmap);
}
