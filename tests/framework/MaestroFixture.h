#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrmPrueba.h"
#include "platform/vcl/HeadlessInteraction.h"

// Starts the test screen over the demo server as the host would after a
// load: the session texts set, the menu's handover left or not, and every
// dialog scripted and read back.
class MaestroTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh start: ADMIN's session as a load leaves it, no handover, no
    // registry keys, no handlers, no dialogs.
    static void SesionInicial();
    // The session texts of a load for that demo user; the filter stays empty.
    static void Sesion(const std::string& usuario, const std::string& clave, const std::string& perfil);
    // Creates the screen; its start-up runs inside, as in the load.
    TFrmPrueba& Arrancar();

    // The menu's two handover places.
    static void DejarTraspasoLibreria(const std::string& texto);
    static std::string TraspasoLibreria();
    static void DejarTraspasoRegistro(const std::string& texto);
    static std::string TraspasoRegistro();
    // The task administrator's key of the program, with its two values.
    static void DejarClaveTareas(int handle, int admon);
    static bool ExisteClaveTareas();

    // The dialogs shown since the last call.
    static std::vector<ShownDialog> Mostrados() { return Headless().TakeShown(); }

    TFrmPrueba* forma_ = nullptr;
};

// What the suite's error library showed for an exception: its text and its kind letter.
struct ErrorMostrado {
    std::string texto;
    std::string tipo;
};
std::vector<ErrorMostrado> ErroresMostrados(const std::vector<ShownDialog>& dialogos);
