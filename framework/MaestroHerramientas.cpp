// Handlers and start-up steps of the form's tools that come later; each
// stays bound by name and called in its place, and does nothing yet.
#include "framework/MaestroSinEmpresa.h"


