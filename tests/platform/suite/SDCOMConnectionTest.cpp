/*
 * Covers the connection's two server identities, the errors raised when it cannot connect, and
 * calls to the in-process server. The identity tests build a bare connection without an owner,
 * while the call tests use the fixture's connection, which is already open and logged in.
 */
#include "platform/suite/SDCOMConnection.h"

#include <gtest/gtest.h>

#include "SuiteFixture.h"
#include "platform/server/LocalServer.h"

namespace {

// The derived setters hide the base ones of the same name, so the base identity can be set only
// with a qualified call. ServerName() reads the base value, whereas a plain SetServerName()
// changes what OwnServerName() returns.
TEST(SDCOMConnectionIdentity, KeepsThePlatformsAndItsOwnIdentityApart) {
    SDCOMConnection connection(nullptr);
    connection.TDCOMConnection::SetServerGUID("{4C734BB5-0636-4DB4-A863-0DBC044C80BD}");
    connection.TDCOMConnection::SetServerName("VNmZolta.VNmZoltaDmr");
    connection.SetServerGUID("{11111111-2222-3333-4444-555555555555}");
    connection.SetServerName("VNmZoltaBD.VNmZolta");
    connection.SetTokenText("0123456789abcdef");
    EXPECT_EQ(connection.ServerGUID(), "{4C734BB5-0636-4DB4-A863-0DBC044C80BD}");
    EXPECT_EQ(connection.ServerName(), "VNmZolta.VNmZoltaDmr");
    EXPECT_EQ(connection.OwnServerGUID(), "{11111111-2222-3333-4444-555555555555}");
    EXPECT_EQ(connection.OwnServerName(), "VNmZoltaBD.VNmZolta");
    EXPECT_EQ(connection.TokenText(), "0123456789abcdef");
}

// Both cases must raise EOleSysError and leave the connection closed, one for a computer that does
// not answer and one for an empty name.
TEST(SDCOMConnectionIdentity, ADcomServerThatCannotBeReachedOrHasNoComputerIsRefused) {
    struct Case {
        const char* computer;
        const char* message;
    };
    for (const Case& given : {Case{"SERVIDOR-NOMINA", "No se puede conectar con el servidor de aplicaciones en SERVIDOR-NOMINA:50517"},
                              Case{"", "No se indicó el computador del servidor de aplicaciones para la conexión DCOM"}}) {
        SDCOMConnection connection(nullptr);
        connection.SetComputerName(given.computer);
        connection.TDCOMConnection::SetServerName("VNmZolta.VNmZoltaDmr");
        try {
            connection.SetConnected(true);
            ADD_FAILURE() << given.computer;
        } catch (const EOleSysError& error) {
            // Compares the start of the message only, so any detail that follows it may vary.
            EXPECT_EQ(error.Message.rfind(given.message, 0), 0u) << error.Message;
        }
        EXPECT_FALSE(connection.Connected());
    }
}

using SDCOMConnectionCalls = SuiteTest;

// Arguments are passed as pointers, which lets the server write its result into the last one. A
// method name the server does not know raises an error.
TEST_F(SDCOMConnectionCalls, CallsTheLocalServerByNameWithArgumentsByReference) {
    EXPECT_NE(dynamic_cast<LocalServer*>(&connection_->AppServer()), nullptr);
    Variant type = "C", user = "ADMIN", answer;
    Variant programs = Variant::ArrayOf({"\"VBiEmple\""});
    Variant key = "ADMIN x 1C";
    connection_->AppServer().Call("BuscarPathProgramaArreglo", {&programs, &key, &type, &user, &answer});
    ASSERT_TRUE(answer.IsArray());
    EXPECT_EQ(answer[0].AsString(), "c:\\Vorlix\\Programas\\VBiEmple.dll");
    EXPECT_THROW(connection_->AppServer().Call("NoExiste", {}), EDatabaseError);
}

// The login lives in the server object, so closing the connection loses it and a later call is
// refused until someone logs in again.
TEST_F(SDCOMConnectionCalls, ClosingDropsTheServerAndItsSession) {
    connection_->SetConnected(false);
    EXPECT_FALSE(connection_->Connected());
    EXPECT_THROW(connection_->AppServer().Call("BuscarFechaServidor", {}), EDatabaseError)
        << "a new server object has no login";
}

}  // namespace
