#pragma once

// The suite's components and shared forms that the master form's code
// works with, in one place.
#include "platform/dbctrls/DBGrid.h"
#include "platform/dbctrls/DBImage.h"
#include "platform/suite/TVDatasetLog.h"
#include "platform/suite/TVNavegador.h"
#include "platform/suite/TVNivel.h"
#include "platform/suite/TVNotas.h"
#include "platform/suite/TVPField.h"
#include "platform/suite/TVPQuery.h"
#include "platform/suite/TVXDBQbe.h"
#include "platform/suite/TVorlixDBgrid.h"
#include "platform/suite/TVxDivPol.h"
#include "platform/suite/TVxFecha.h"
#include "platform/suite/TVxHora.h"
