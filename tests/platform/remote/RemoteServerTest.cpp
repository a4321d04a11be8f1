/*
 * Tests the application server through real connections: its answers, its stored changes, its
 * limits and its errors. The fixture gives each case its own database, and most cases start the
 * server and then open clients on it. To compare a remote answer with a local one, results,
 * changed arguments and server errors are all turned into text by describe, outcome, called and
 * fetched. Server refusals arrive as EAppServerError, while connection trouble arrives as
 * EOleSysError, and the cases rely on that difference.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RemoteFixture.h"
#include "platform/rtl/DateUtils.h"
#include "platform/server/LocalServer.h"
#include "platform/win/Paths.h"

namespace {

// A value written out whole, arrays included, to compare two answers.
std::string describe(const Variant& value) {
    // The type number goes in front, so an integer 1 and a string "1" do not compare equal.
    if (!value.IsArray()) return std::to_string(static_cast<int>(value.Type())) + ":" + VarToStr(value);
    // The low bound is part of the text: with t for the type number, an array from 0 to 1 holding
    // 5 and 7 gives "[0:t:5,t:7,]", and an empty one from 0 to -1 gives "[0:]".
    std::string text = "[" + std::to_string(value.LowBound()) + ":";
    for (int i = value.LowBound(); i <= value.HighBound(); ++i) text += describe(value[i]) + ",";
    return text + "]";
}

// What one request gave: its result and arguments, or its error's kind and text.
std::string outcome(const std::function<std::string()>& request) {
    try {
        return request();
    } catch (const EAppServerError& error) {
        // Only the server's own errors become text to compare; an exception of another type passes
        // through and fails the test.
        return "error " + std::to_string(static_cast<int>(error.Kind)) + ": " + error.Message;
    }
}

std::string called(AppServer& server, const std::string& method, std::vector<Variant> arguments) {
    return outcome([&] {
        std::vector<Variant> written;
        std::string text = describe(RemoteTest::Call(server, method, std::move(arguments), &written));
        // The arguments are added as the call left them, so a difference in what was written back
        // shows as well as one in the result. A refused call never gets here and gives its error
        // text alone.
        for (const Variant& argument : written) text += " | " + describe(argument);
        return text;
    });
}

std::string fetched(AppServer& server, const std::string& provider, const std::string& sql,
                    const std::vector<ProviderParam>& params = {}) {
    return outcome([&] {
        const RowSet rows = server.Fetch(provider, sql, params, 7);
        std::string text;
        // Each field is written as name/type/size ahead of the values, so two answers with equal
        // rows but different columns still differ.
        for (const FieldDescription& field : rows.fields)
            text += field.name + "/" + std::to_string(static_cast<int>(field.type)) + "/" + std::to_string(field.size) + " ";
        for (const auto& row : rows.rows)
            for (const Variant& value : row) text += describe(value) + ";";
        return text;
    });
}

using RemoteServer = RemoteTest;

// The same requests, in the same order, on the local object and over the
// wire give the same answers and the same refusals, word for word.
TEST_F(RemoteServer, AnswersAndRefusesAsTheLocalObjectDoes) {
    StartServer();
    LocalServer local;
    Variant kind = "SQLITE", server = serverText_;
    // The local object is pointed at the very database the server uses, so both sides read the
    // same rows and also see each other's writes.
    local.Call("Set_Appserver", {&kind, &server});
    const auto remote = Client();

    const Variant paths = Variant::ArrayOf({"\"VGnTerce\",\"VNmEntid\""});
    const std::vector<ProviderParam> company = {{"PSM_COD_EMPR", TFieldType::ftSmallint, 1}};
    // The order matters: the steps before the ADMIN login show what a session without one gets,
    // and the same DtsPGnEmpre request is repeated after it. Of the first answer only six
    // characters are compared, the start of the value or "error ", so that a clock moving on
    // between the two calls does no harm.
    const std::vector<std::function<std::string(AppServer&)>> steps = {
        [](AppServer& s) { return called(s, "BuscarFechaServidor", {}).substr(0, 6); },
        [](AppServer& s) { return fetched(s, "DtsPNmZolta", ""); },
        [](AppServer& s) { return called(s, "ProgramLogin", {LoginRequest("ADMIN", "mala"), Variant(), ""}); },
        [](AppServer& s) { return called(s, "ProgramLogin", {LoginRequest("NADIE", "mala"), Variant(), ""}); },
        [&](AppServer& s) {
            std::vector<Variant> written;
            const int result = Call(s, "ProgramLogin", {LoginRequest("BLOQUEO", "Zolta-Bloqueo-2026"), Variant(), ""}, &written).AsInteger();
            // Compares the result code and just two elements of the array that the server wrote
            // into the second argument.
            return std::to_string(result) + describe(written[1][3]) + describe(written[1][4]);
        },
        [&](AppServer& s) { return fetched(s, "DtsPGnEmpre", "", company); },
        [&](AppServer& s) {
            // Both sides log in separately and get different rows, so that element is emptied
            // before the rest is compared.
            std::vector<Variant> written;
            Call(s, "ProgramLogin", {LoginRequest("ADMIN", "Zolta-Admin-2026"), Variant(), ""}, &written);
            written[1][12] = Variant();  // the session's own row of GN_SALID
            return describe(written[1]);
        },
        [&](AppServer& s) { return fetched(s, "DtsPGnEmpre", "", company); },
        [&](AppServer& s) { return fetched(s, "DtsPNmZolta", "SELECT * FROM NM_ZOLTA WHERE COD_EMPO = 2 ORDER BY 5, 6, 9, 10"); },
        [](AppServer& s) { return fetched(s, "DtsPTemporal", "SELECT * FROM GN_USUAR"); },
        [](AppServer& s) { return fetched(s, "DtsPNoExiste", ""); },
        [&](AppServer& s) { return called(s, "BuscarPathProgramaArreglo", {paths, "ADMIN x 1C", "C", "ADMIN", Variant()}); },
        [](AppServer& s) {
            return called(s, "EjecutarSQL", {Variant::ArrayOf({"DELETE FROM GN_LOGBO", Variant::Array(0, -1)}), Variant(), ""});
        },
        [](AppServer& s) {
            return called(s, "EjecutarSQL", {Variant::ArrayOf({"DELETE FROM GN_USUAR", Variant::Array(0, -1)}), Variant(), ""});
        },
        [](AppServer& s) { return called(s, "BorrarTodo", {}); },
        [](AppServer& s) { return called(s, "ActualizarSalidas", {1, 2}); },
    };
    // Each step runs on both servers before the next one starts, which keeps their sessions at the
    // same stage. The index in the message counts from 0.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i](*remote), steps[i](local)) << "step " << i;
}

TEST_F(RemoteServer, PostedRowsReachTheServersFileAndComeBackInPackets) {
    StartServer();
    const auto remote = Client();
    ASSERT_EQ(Login(*remote, "ADMIN", "Zolta-Admin-2026"), 0);
    const std::string statement = "SELECT * FROM NM_ZOLTA";
    // The 128 does not cap the result: all 3000 rows are expected back from the one call.
    const RowSet all = remote->Fetch("DtsPNmZolta", statement, {}, 128);
    ASSERT_EQ(all.rows.size(), 3000u);
    std::vector<Variant> row = all.rows[0];
    // Element 5 is NRO_CONT, as the query below shows; the new value marks the copied row so that
    // it can be found among the others.
    row[5] = "C-REMOTO";
    remote->Apply("DtsPNmZolta", statement, {UpdateKind::Insert, all.fields, {}, row});
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA WHERE NRO_CONT = 'C-REMOTO'"), 1);
    std::vector<Variant> edited = row;
    // Element 12 is VAL_TRAN, which is read back below.
    edited[12] = 4321.5;
    remote->Apply("DtsPNmZolta", statement, {UpdateKind::Modify, all.fields, row, edited});
    EXPECT_EQ(Scalar("SELECT VAL_TRAN FROM NM_ZOLTA WHERE NRO_CONT = 'C-REMOTO'"), 4321.5);
    // The old values passed here are the edited ones, since that is how the row stands by now. The
    // insert made 3001 rows, so the delete must bring the count back to 3000.
    remote->Apply("DtsPNmZolta", statement, {UpdateKind::Delete, all.fields, edited, {}});
    EXPECT_EQ(Scalar("SELECT count(*) FROM NM_ZOLTA"), 3000);
}

TEST_F(RemoteServer, TheExitNoticeEndsTheSessionAndTheDatabaseIsTheServers) {
    StartServer();
    const auto remote = Client();
    // Asked before any login: a client may not choose the database of a remote server, whatever it
    // names.
    EXPECT_EQ(called(*remote, "Set_Appserver", {"SQLITE", "/etc/passwd"}),
              "error 0: El servidor de aplicaciones trabaja sobre su propia base de datos");
    ASSERT_EQ(Login(*remote, "ADMIN", "Zolta-Admin-2026"), 0);
    // Called with one argument, the program name that the login request also carries, this marks
    // the exit in GN_SALID and ends the session.
    Call(*remote, "ActualizarSalidas", {"VNmZolta"});
    EXPECT_EQ(Scalar("SELECT count(*) FROM GN_SALID WHERE FEC_SALI IS NOT NULL"), 1);
    // The kind is now 1, not the 0 of the refusal above, so a client can tell an ended session
    // from other refusals.
    EXPECT_EQ(called(*remote, "BuscarFechaServidor", {}),
              "error 1: La sesión con el servidor de aplicaciones terminó; inicie la sesión de nuevo");
}

TEST_F(RemoteServer, LimitsRefuseSessionsRequestsAndMessagesBeyondThem) {
    ServerLimits limits;
    limits.sessions = 2;
    limits.requestsPerSecond = 5;
    limits.messageBytes = 64 * 1024;
    StartServer(limits);
    // Both clients must stay alive, because they take up the two sessions allowed.
    const auto first = Client();
    const auto second = Client();
    try {
        // The constructor already opens a session, so the refusal is thrown here without any call
        // being made.
        Client();
        ADD_FAILURE() << "a third session was opened";
    } catch (const EAppServerError& error) {
        EXPECT_EQ(error.Message, "El servidor de aplicaciones no admite más sesiones");
    }
    // The text has over 102400 characters against a limit of 65536 bytes.
    EXPECT_THROW(first->Fetch("DtsPTemporal", "SELECT 1 -- " + std::string(100 * 1024, 'x'), {}), EAppServerError)
        << "a message beyond the size limit";
    std::string refusal;
    // Twenty calls are four seconds' worth at five a second, so quick calls soon go over the
    // limit. Answers that do not start with "error 0" are cleared and the loop goes on; the first
    // that does ends it.
    for (int i = 0; i < 20 && refusal.empty(); ++i) {
        refusal = called(*second, "BuscarFechaServidor", {});
        if (refusal.rfind("error 0", 0) != 0) refusal.clear();
    }
    EXPECT_EQ(refusal, "error 0: El servidor de aplicaciones recibe demasiadas solicitudes de esta sesión");
}

TEST_F(RemoteServer, AServerThatCannotBeReachedRaisesTheConnectionErrorWithTheAddress) {
    StartServer();
    // Taken before the host goes, because Address() reads the port from it.
    const std::string address = Address();
    host_.reset();
    RemoteSettings settings = RemoteSettings::FromEnvironment();
    settings.connectTimeout = std::chrono::milliseconds(300);
    try {
        RemoteAppServer unreachable(address, settings);
        ADD_FAILURE() << "connected to a stopped server";
    } catch (const EOleSysError& error) {
        // Only the start of the message is compared, so more detail may follow the address.
        EXPECT_EQ(error.Message.rfind("No se puede conectar con el servidor de aplicaciones en " + address, 0), 0u)
            << error.Message;
    }
}

TEST_F(RemoteServer, ACallThatOutlivesItsTimeRaisesTheConnectionError) {
    StartServer();
    RemoteSettings hasty = RemoteSettings::FromEnvironment();
    // A time already over when the call starts: a zero time can still be met
    // by a quick answer. Connecting may take its time on a loaded machine.
    hasty.timeout = std::chrono::milliseconds(-1000);
    hasty.connectTimeout = std::chrono::milliseconds(30000);
    try {
        // The constructor makes a call of its own once connected, so the time runs out here; the
        // long connection time keeps a slow connect from failing first with another message.
        RemoteAppServer remote(Address(), hasty);
        ADD_FAILURE() << "a call without time was answered";
    } catch (const EOleSysError& error) {
        EXPECT_EQ(error.Message, "El servidor de aplicaciones en " + Address() + " no respondió a tiempo");
    }
}

TEST_F(RemoteServer, AServerThatCannotStartSaysWhy) {
    StartServer();
    // Each of the three settings has one thing wrong with it, so the error can only come from
    // that. The fixture's server keeps running, which is what keeps the first one's port taken.
    ServerSettings taken = Settings(serverText_);
    taken.port = host_->Port();
    ServerSettings noCertificate = Settings(serverText_);
    noCertificate.certificate = (VorlixRoot() / "no-such.pem").string();
    ServerSettings noDatabase = Settings((VorlixRoot() / "no-such.sqlite").string());
    struct Case {
        ServerSettings settings;
        std::string message;
    };
    for (const Case& given : {Case{taken, "No se puede escuchar en 127.0.0.1:" + std::to_string(host_->Port())},
                              Case{noCertificate, "No se puede leer el certificado " + noCertificate.certificate},
                              Case{noDatabase, "No se puede abrir la base de datos " + noDatabase.database}}) {
        try {
            // Starting happens in the constructor, so a failed start leaves no host behind.
            AppServerHost second(given.settings);
            ADD_FAILURE() << given.message;
        } catch (const EServerStart& error) {
            EXPECT_EQ(std::string(error.what()).rfind(given.message, 0), 0u) << error.what();
        }
    }
}

TEST_F(RemoteServer, AServerWithAClientCaServesOnlyClientsWithACertificateItSigned) {
    ServerSettings settings = Settings(serverText_);
    // Set on the settings directly, since StartServer passes on only limits.
    settings.clientCa = (Certificates() / "ca.pem").string();
    host_ = std::make_unique<AppServerHost>(settings);
    RemoteSettings anonymous = RemoteSettings::FromEnvironment();
    anonymous.connectTimeout = std::chrono::milliseconds(300);
    // Without a certificate the client fails as a connection error, before any login could be
    // refused.
    EXPECT_THROW(RemoteAppServer(Address(), anonymous), EOleSysError);
    RemoteSettings known = RemoteSettings::FromEnvironment();
    // The server's own certificate serves as the client's here, as it comes from the same
    // authority.
    known.certificateFile = (Certificates() / "server.pem").string();
    known.keyFile = (Certificates() / "server.key").string();
    RemoteAppServer client(Address(), known);
    EXPECT_EQ(Login(client, "ADMIN", "Zolta-Admin-2026"), 0);
}

TEST_F(RemoteServer, IdleSessionsAreClosed) {
    ServerLimits limits;
    // With no idle time allowed, a session counts as idle as soon as it is opened, so the test
    // need not wait.
    limits.idleTimeout = std::chrono::seconds(0);
    // The session table is used directly, without a server or a network.
    RemoteSessions sessions(serverText_, limits);
    const auto [token, session] = sessions.Open("prueba");
    // CloseIdle returns the tokens of the sessions it closed, and Find then no longer knows the
    // token.
    EXPECT_EQ(sessions.CloseIdle(), std::vector<std::string>{token});
    EXPECT_EQ(sessions.Find(token), nullptr);
}

}  // namespace
