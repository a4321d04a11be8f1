#pragma once

class TfrmMaestroSinEmpresa;

// The screen again, as the handle and resize exports reach it.
extern TfrmMaestroSinEmpresa* gFrmPrincipal;

// Creates the module's forms and data modules, owned by the application
// object, in the order the screen's start-up needs: the data module, the
// report-type dialog, the screen (whose start-up runs while it is shown at
// the end of its construction), the shared data module, the lookup list.
void CrearFormas();
// Closes and frees the screen, then frees the lookup list, the shared data
// module, the data module and the report-type dialog, each only when it
// exists. A close that fails is shown and the rest is freed all the same.
void LiberarFormas();
