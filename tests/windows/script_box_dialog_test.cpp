#include "windows/dialogs/script_box_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWindow>
#include <gmock/gmock.h>

#include "mkyear/compile_year.h"
#include "script/objects/dialog_box.h"
#include "support/modal_dialogs.h"
#include "support/script_document.h"
#include "support/widgets.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

struct BoxShowingDocument : ScriptDocument {
    using ScriptDocument::ScriptDocument;

    ButtonSignal ExecDialog(const EDialogBox& box) override { return Answer = ShowScriptBox(nullptr, box).value(); }
};

ButtonSignal Show(std::function<void(QDialog&)> user, std::string_view box = "Valg") {
    BoxShowingDocument document(CompileYear(R"(
        script Tavolin
        button Nej no "Nej tak"; button Ja yes "Ja"; button Fortryd cancel "Fortryd"; button Forstået ok
        box Valg "Ægtefælle" { "Skal <b>begge</b>"; "beregnes?"; buttons Ja Nej Fortryd }
        box Besked "Ugyldig dato" { "Datoen findes ikke."; buttons Forstået })")
                                    .Script);
    EXPECT_TRUE(document.Open());
    const NextDialog dialog(std::move(user));
    document.ShowDialogBox(SymbolCode(box));
    return document.Answer;
}

TEST(ScriptBox, OrdersItsButtonsBySignalAndEnterPressesTheOneListedFirst) {
    EXPECT_EQ(Show([](QDialog& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "Ægtefælle");
                  EXPECT_THAT(TextsOf<QLabel>(dialog), ElementsAre("Skal <b>begge</b>\nberegnes?"));
                  EXPECT_THAT(TextsOf<QAbstractButton>(dialog), ElementsAre("Fortryd", "Ja", "Nej tak"));
                  Type(dialog, Qt::Key_Escape);
                  Type(dialog, Qt::Key_Return);
              }),
              ButtonSignal::Yes);
    EXPECT_EQ(Show([](QDialog& dialog) {
                  Type(dialog, Qt::Key_Tab);
                  Type(dialog, Qt::Key_Return);
              }),
              ButtonSignal::No);
}

TEST(ScriptBox, EscPressesTheOnlyButtonOfABoxThatHasOne) {
    EXPECT_EQ(Show(
                  [](QDialog& dialog) {
                      Type(dialog, Qt::Key_Escape);
                      EXPECT_FALSE(dialog.isVisible());
                      if (dialog.isVisible()) Press(dialog, "Button2");
                  },
                  "Besked"),
              ButtonSignal::Ok);
}

TEST(ScriptBox, HasATitleWithoutButtonsAndOnlyItsOwnButtonsCloseOrHideIt) {
    EXPECT_EQ(Show([](QDialog& dialog) {
                  const Qt::WindowFlags flags = dialog.windowFlags();
                  EXPECT_TRUE(flags.testFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint));
                  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                        Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
                  // As the window manager asks when its close button or Alt+F4 is used.
                  ASSERT_NE(dialog.windowHandle(), nullptr);
                  EXPECT_FALSE(dialog.windowHandle()->close());
                  EXPECT_FALSE(dialog.close());
                  EXPECT_TRUE(dialog.isVisible());
                  // As its minimise button does, which some window managers draw all the same.
                  dialog.showMinimized();
                  QCoreApplication::processEvents();
                  EXPECT_FALSE(dialog.isMinimized());
                  EXPECT_TRUE(dialog.isVisible());
                  Press(dialog, "Button4");
              }),
              ButtonSignal::No);
}

}  // namespace
}  // namespace tavolin
