// The application-wide error display through the suite's error library.
#include "MaestroFixture.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"

// Checks the form's exception handler, first by calling AppException directly and then through the
// application. Each error gives one dialog with a kind letter: R for resources, D for database, C
// for conversion, X for other types and G when there is no exception object. The hourglass is set
// beforehand to show that the handler brings back the default cursor, which it also does when it
// raises EOutOfMemory again.
TEST_F(MaestroTest, EachExceptionIsShownWithItsKindLetter) {
    TFrmPrueba& forma = Arrancar();
    EOutOfResources recursos("sin recursos");
    EDatabaseError datos("error de datos");
    EConvertError conversion("no es un número");
    EListError otra("fuera de la lista");
    struct Caso {
        Exception* error;
        const char* tipo;
    };
    const Caso casos[] = {{&recursos, "R"}, {&datos, "D"}, {&conversion, "C"}, {&otra, "X"}, {nullptr, "G"}};
    for (const Caso& caso : casos) {
        Headless().AnswerButton(mrOk);
        Screen()->SetCursor(crHourGlass);
        forma.AppException(nullptr, caso.error);
        const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
        ASSERT_EQ(errores.size(), 1u) << caso.tipo;
        EXPECT_EQ(errores[0].tipo, caso.tipo);
        if (caso.error) {
            EXPECT_EQ(errores[0].texto, caso.error->Message);
        }
        EXPECT_EQ(Screen()->Cursor(), crDefault);
    }
}

TEST_F(MaestroTest, OutOfMemoryIsRaisedAgainAndNotShown) {
    TFrmPrueba& forma = Arrancar();
    EOutOfMemory memoria("sin memoria");
    Screen()->SetCursor(crHourGlass);
    EXPECT_THROW(forma.AppException(nullptr, &memoria), EOutOfMemory);
    EXPECT_TRUE(Mostrados().empty());
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST_F(MaestroTest, TheHandlerServesTheWholeApplicationUntilTheScreenGoes) {
    Arrancar();
    Headless().AnswerButton(mrOk);
    // Thrown with no sender and from outside the form: the handler is reached because it is
    // installed in the application.
    DispatchToApplication(nullptr, [] { throw EDatabaseError("desde otra forma"); });
    const std::vector<ErrorMostrado> errores = ErroresMostrados(Mostrados());
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].tipo, "D");

    FreeAndNil(forma_);
    // The handlers belong to the form, so the application must not keep them once it is freed.
    EXPECT_FALSE(Application()->OnException());
    EXPECT_FALSE(Application()->OnHint());
}
