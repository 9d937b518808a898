#include <filesystem>
#include <set>
#include <thread>

#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "document/screen_forms.h"
#include "platform/qt_messages.h"
#include "script/document/document_api.h"
#include "script/objects/menu.h"
#include "window_fixture.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

struct ScreenWindows : WindowTest {
    static bool IsInView(const QWidget& field) { return field.visibleRegion() == QRegion(field.rect()); }

    static void OpenSubForm() { Click(Field("Renter")); }

    /// Types the keys one by one, each after the pause, letting the desktop work meanwhile.
    static void TypeAtPace(std::string_view keys, int pace) {
        for (const char typed : keys) {
            QTest::qWait(pace);
            QTest::keyClick(QApplication::focusWidget(), typed);
        }
    }
};

TEST_F(ScreenWindows, KeysMoveBetweenTheFieldsThatTakeInput) {
    struct Move {
        const char* From;
        Qt::Key Key;
        const char* To;
    };
    for (const Move& move : {Move{"Loen", Qt::Key_Tab, "Bonus"}, Move{"Bonus", Qt::Key_Return, "Navn"},
                             Move{"Navn", Qt::Key_Backtab, "Bonus"}, Move{"Uden", Qt::Key_Tab, "Loen"},
                             Move{"Loen", Qt::Key_Backtab, "Uden"}, Move{"Bonus", Qt::Key_Down, "Lang"},
                             Move{"Lang", Qt::Key_Down, "Bonus"}, Move{"Navn", Qt::Key_Up, "Loen"},
                             Move{"Bonus", Qt::Key_Up, "Lang"}, Move{"Navn", Qt::Key_End, "Navn"}}) {
        Click(Field(move.From));
        Key(move.Key);
        EXPECT_EQ(Focused(), move.To) << move.From << ", key " << move.Key;
    }
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "Navn");
    EXPECT_FALSE(Document->IsModified());

    Choose({"Beregning", "Sider..."});
    Key(Qt::Key_Tab);
    EXPECT_EQ(Messages.Beeps, 1);
}

TEST_F(ScreenWindows, ALinkOpensItsFormAtTheFieldAndEnterOnTheLastFieldClosesIt) {
    OpenSubForm();
    EXPECT_EQ(Focused(), "Gebyr");
    Key(Qt::Key_Up);
    Keys("300");
    Key(Qt::Key_Return);
    EXPECT_EQ(Shown("Sum"), "300");

    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
    EXPECT_TRUE(Field("Renter").hasFocus());
}

TEST_F(ScreenWindows, KeysThatAreTypedAheadOfTheDesktopReachTheFieldTheyAreMeantFor) {
    const auto typeAtOnce = [](const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
    Field("Renter").setFocus();
    Key(Qt::Key_Space);
    typeAtOnce("125\r");
    Settle();
    EXPECT_EQ(Value("Gebyr"), "125");

    // The last field of "Dyb" closes it, and the keys after that go on in "Under".
    Key(Qt::Key_Space);
    typeAtOnce("40\r\t300\t");
    Settle();
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved", "Under"));
    EXPECT_EQ(Value("Gave"), "40");
    EXPECT_EQ(Value("Renter"), "300");
}

TEST_F(ScreenWindows, TheKeyThatOpensALinkIsUsedUpAndTheKeysThatFollowItWithoutAPauseAreDroppedWithABeep) {
    ASSERT_EQ(Document->Script().PutValue(SymbolCode("Renter"), "300"), Error::None);
    OpenFormByName(*Document, "Beloeb");
    Settle();
    struct Typing {
        /// Keys that wait, typed while the form was being made.
        const char* Ahead;
        int Pace;
        const char* After;
    };
    // Each typing goes on for longer than anybody would take to see the form.
    for (const auto& [ahead, pace, after] :
         {Typing{"80", 0, ""}, Typing{"", 0, "80000\t"}, Typing{"", 100, "80000\t"}, Typing{"", 180, "80000\t"},
          Typing{"", 250, "800\t"}, Typing{"", 400, "80\t"}, Typing{"", 800, "8\t"}}) {
        SCOPED_TRACE(testing::Message() << ahead << " ahead, then " << pace << " ms a key");
        Field("Renter", "Beloeb").setFocus();
        Settle();
        const int beeps = Messages.Beeps;
        for (const char typed : std::string_view(ahead)) {
            QCoreApplication::postEvent(QApplication::focusWidget(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, QString(typed)));
        }
        QTest::keyClick(QApplication::focusWidget(), '4');
        TypeAtPace(after, pace);
        Settle();
        EXPECT_THAT(OpenWindows(), ElementsAre("Beloeb", "Hoved", "Under"));
        EXPECT_EQ(QApplication::focusWidget(), &Field("Renter", "Under"));
        EXPECT_EQ(Field("Renter", "Under").selectedText(), "300");
        EXPECT_EQ(Value("Renter"), "300");
        EXPECT_EQ(Messages.Beeps - beeps, std::string_view(ahead).size() + std::string_view(after).size());
        Window("Under").close();
        Settle();
        // A click ends the dropping at once.
        Click(Field("Belob", "Beloeb"));
    }
}

TEST_F(ScreenWindows, TheFirstKeyAfterAPauseInTheKeysThatAreDroppedGoesIntoTheLinkedForm) {
    Field("Renter").setFocus();
    Settle();
    QTest::keyClick(QApplication::focusWidget(), '4');
    TypeAtPace("8", 200);
    TypeAtPace("5\t", 1200);
    Settle();
    EXPECT_EQ(Value("Gebyr"), "5");
    EXPECT_EQ(Messages.Beeps, 1);
}

TEST_F(ScreenWindows, AKeyCountsAsTypedWhenTheUserTypedItThoughTheProgramSeesItLate) {
    Field("Renter").setFocus();
    Settle();
    // Keys as the window system gives them, with the time at which they were typed.
    constexpr std::uint64_t kStart = 5'000'000;
    const auto type = [](char typed, std::uint64_t after) {
        const Qt::Key code = typed == '\t' ? Qt::Key_Tab : static_cast<Qt::Key>(Qt::Key_0 + (typed - '0'));
        QKeyEvent key(QEvent::KeyPress, code, Qt::NoModifier, QString(typed));
        key.setTimestamp(kStart + after);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    };
    type('4', 0);
    // A form that takes long to draw keeps the program from seeing the next key, typed 180 ms later.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    type('8', 180);
    QTest::qWait(200);
    type('0', 380);
    QTest::qWait(1200);
    type('5', 1580);
    QTest::qWait(200);
    type('\t', 1780);
    Settle();
    EXPECT_EQ(Value("Gebyr"), "5");
    EXPECT_EQ(Messages.Beeps, 2);
}

TEST_F(ScreenWindows, AWindowThatComesUpAmidTheKeysThatAreDroppedTakesItsKeys) {
    Field("Renter").setFocus();
    Settle();
    QTest::keyClick(QApplication::focusWidget(), '4');
    // Such as the box that a command brings up.
    QLineEdit box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    for (const char typed : std::string_view("12")) {
        QTest::qWait(150);
        QTest::keyClick(&box, typed);
    }
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(Messages.Beeps, 0);
    box.close();
    Settle();
    TypeAtPace("8\t", 150);
    Settle();
    EXPECT_EQ(Value("Gebyr"), "");
    EXPECT_EQ(Messages.Beeps, 2);
}

TEST_F(ScreenWindows, TheKeysTypedOnAfterTheLinkToTheYearChangeAreDroppedInItsDialog) {
    OpenFormByName(*Document, "Aarsskift");
    Settle();
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"a pause", [] { QTest::qWait(1200); }},
        {"a click",
         [] {
             Click(Field("NytYear.Opdater", "NytYear"));
             QTest::qWait(150);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Field("AarsTal", "Aarsskift").setFocus();
        Settle();
        const int beeps = Messages.Beeps;
        std::vector<std::string> whileTyping;
        int beepsInDialog = 0;
        const NextDialog user([&](QWidget& dialog) {
            EXPECT_EQ(dialog.objectName(), "NytYear");
            const auto enter = [&] {
                QWidget* const focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : &dialog, Qt::Key_Return);
            };
            for (const int pace : {150, 400, 250, 300, 200}) {
                QTest::qWait(pace);
                enter();
            }
            whileTyping = OpenWindows();
            beepsInDialog = Messages.Beeps - beeps;
            end();
            // The first key after the burst goes in: Enter on the form's one field closes it.
            enter();
        });
        QTest::keyClick(QApplication::focusWidget(), '2');
        Settle();
        EXPECT_THAT(whileTyping, ElementsAre("Aarsskift", "Hoved", "NytYear"));
        EXPECT_EQ(beepsInDialog, 5);
        EXPECT_THAT(OpenWindows(), ElementsAre("Aarsskift", "Hoved"));
        EXPECT_EQ(Messages.Beeps - beeps, 5);
        EXPECT_EQ(Value("NytYear.Opdater"), "");
    }
}

TEST_F(ScreenWindows, TheKeysTypedOnAfterTheLinkToTheYearChangeAreDroppedInTheQuestionToSaveFirst) {
    const std::filesystem::path file = Host.StartFolder() / "Kunde.tvk";
    Document->SetFilePath(file);
    TypeInto("Navn", "Bo");
    OpenFormByName(*Document, "Aarsskift");
    Field("AarsTal", "Aarsskift").setFocus();
    Settle();
    ASSERT_TRUE(Document->IsModified());

    // The user sees the question, and counts the beeps.
    struct OnScreen : QtMessages {
        int Beeps = 0;
        void Beep() override { ++Beeps; }
    } screen;
    const ScopedMessageSink sink(screen);
    bool askedAfterTheBurst = false;
    int beepsInQuestion = 0;
    std::optional<NextDialog> yearForm;
    const auto press = [](QWidget& window, Qt::Key key) {
        QWidget* const focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, key);
    };
    const NextDialog question([&](QMessageBox& box) {
        // Return takes the default, to save, and a letter the answer that it begins.
        for (const auto& [key, pace] : {std::pair{Qt::Key_Return, 150}, {Qt::Key_N, 400}, {Qt::Key_J, 250}}) {
            QTest::qWait(pace);
            press(box, key);
        }
        askedAfterTheBurst = box.isVisible();
        beepsInQuestion = screen.Beeps;
        yearForm.emplace([&](QWidget& form) {
            EXPECT_EQ(form.objectName(), "NytYear");
            QTest::qWait(200);
            press(form, Qt::Key_Return);
            QTest::qWait(100);
            EXPECT_FALSE(form.isVisible()) << "Enter on its one field did not close it";
            if (form.isVisible()) form.close();
        });
        // The user has read it: no.
        QTest::qWait(1200);
        press(box, Qt::Key_N);
    });
    QTest::keyClick(QApplication::focusWidget(), '2');
    Settle();
    EXPECT_TRUE(askedAfterTheBurst);
    EXPECT_EQ(beepsInQuestion, 3);
    EXPECT_EQ(screen.Beeps, 3);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Document->IsModified());
    EXPECT_THAT(OpenWindows(), ElementsAre("Aarsskift", "Hoved"));
}

TEST_F(ScreenWindows, EveryKeyTypedAfterALinkIsOpenedOnPurposeGoesIntoItsForm) {
    const std::vector<std::pair<const char*, std::function<void()>>> openings = {
        {"Space", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        {"click", [] { QTest::mouseClick(&Field("Renter"), Qt::LeftButton); }},
    };
    for (const auto& [name, open] : openings) {
        for (const int pace : {0, 100, 180, 250}) {
            SCOPED_TRACE(testing::Message() << name << ", then " << pace << " ms a key");
            ASSERT_EQ(Document->Script().PutValue(SymbolCode("Gebyr"), "7"), Error::None);
            Field("Renter").setFocus();
            Settle();
            open();
            TypeAtPace("125\t", pace);
            Settle();
            EXPECT_EQ(Value("Gebyr"), "125");
            Window("Under").close();
            Settle();
        }
    }
    EXPECT_EQ(Messages.Beeps, 0);
}

TEST_F(ScreenWindows, CommandsActAmidTheKeysThatAreDropped) {
    const std::filesystem::path file = Host.StartFolder() / "Kunde.tvk";
    Document->SetFilePath(file);
    Keys("4500");
    Field("Renter").setFocus();
    Settle();
    ASSERT_TRUE(Document->IsModified());
    QTest::keyClick(QApplication::focusWidget(), '4');
    TypeAtPace("8", 100);
    QTest::qWait(100);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Document->IsModified());
    TypeAtPace("0", 100);
    QTest::qWait(100);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    Settle();
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
    EXPECT_EQ(Messages.Beeps, 2);
    EXPECT_EQ(Value("Gebyr"), "");
    Click(Field("Loen"));

    Document.reset();
    Document = Host.OpenDocument(file);
    EXPECT_EQ(Value("Loen"), "4500");
}

TEST_F(ScreenWindows, ATapOnAltNeitherSwallowsDigitsNorAddsThemToTheValue) {
    Keys("720");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Backtab);
    Window().findChild<QMenuBar*>()->setFocus(Qt::MenuBarFocusReason);
    Keys("55");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Value("Loen"), "55");
}

TEST_F(ScreenWindows, ClosingAWindowCommitsAndClosesTheFormsOfItsLinks) {
    OpenSubForm();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    EXPECT_THAT(OpenWindows(), ElementsAre("Dyb", "Hoved", "Under"));
    Keys("40");
    Window("Under").close();
    Settle();
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
    EXPECT_EQ(Value("Gave"), "40");
    EXPECT_THAT(Captions(*MenuEntry({"Vindue"}).menu()), ElementsAre("Indkomst"));
}

TEST_F(ScreenWindows, ControlKeysRaisePrintAndClose) {
    for (const Qt::Key close : {Qt::Key_W, Qt::Key_F8}) {
        OpenSubForm();
        Keys("8");
        Key(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(Value("Gebyr"), "8");
        Key(close, Qt::ControlModifier);
        EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
    }
    EXPECT_THAT(Host.Asked, ElementsAre("Print Renter & gebyrer", "Print Renter & gebyrer"));

    OpenSubForm();
    Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeWindow(), &Window());
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Host.CloseRequests, 1);
}

TEST_F(ScreenWindows, AnotherFormCommitsTheFieldButAnotherWindowDoesNot) {
    OpenSubForm();
    Keys("1");
    QWidget other;
    other.show();
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    EXPECT_FALSE(Document->IsModified());

    Window("Under").activateWindow();
    Settle();
    Keys("2");
    Window().activateWindow();
    Settle();
    EXPECT_EQ(Value("Gebyr"), "12");
}

TEST_F(ScreenWindows, ARefusalBringsItsWindowBackAndIsExplainedOnce) {
    OpenSubForm();
    Keys("x");
    const NextDialog user = ExpectBox("Tal");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Window().activateWindow();
        Settle();
        EXPECT_TRUE(Field("Gebyr", "Under").hasFocus());
        EXPECT_EQ(Field("Gebyr", "Under").text(), "x");
    }
}

TEST_F(ScreenWindows, TheViewAndTheFocusFollowEachOther) {
    Choose({"Beregning", "Mere", "Lang..."});
    QScrollArea& area = *Window("LangForm").findChild<QScrollArea*>();
    QScrollBar& bar = *area.verticalScrollBar();
    const auto turnWheel = [&](int delta) {
        QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &wheel);
    };
    const std::vector<std::function<void()>> moves = {
        [] { Key(Qt::Key_PageDown); },
        [] { Key(Qt::Key_PageUp); },
        [] { Key(Qt::Key_End, Qt::ControlModifier); },
        [] { Key(Qt::Key_Home, Qt::ControlModifier); },
        [&] { turnWheel(-120 * 60); },
        [&] { bar.triggerAction(QScrollBar::SliderToMinimum); },
        [] { Key(Qt::Key_Home, Qt::ControlModifier), Field("R0", "LangForm").setFocus(), Key(Qt::Key_Up); },
    };
    Keys("9");
    bool down = true;
    for (const auto& move : moves) {
        const int position = bar.value();
        const std::string field = Focused();
        move();
        Settle();
        EXPECT_TRUE(down ? bar.value() > position : bar.value() < position) << "from " << field;
        EXPECT_NE(Focused(), field);
        EXPECT_TRUE(IsInView(*QApplication::focusWidget())) << Focused();
        down = !down;
    }
    EXPECT_EQ(Value("R0"), "9");

    bar.setSliderDown(true);
    bar.setSliderPosition(0);
    Settle();
    EXPECT_EQ(Focused(), "R99");
    bar.setSliderDown(false);
    Settle();
    EXPECT_TRUE(IsInView(*QApplication::focusWidget()));
}

TEST_F(ScreenWindows, TheActiveWindowGoesLastInTheCascadeUnlessThatIsSwitchedOff) {
    Choose({"Beregning", "Sider..."});
    EXPECT_GT(Window("Side1").x(), Window().x());
    Choose({"Vindue", "Indkomst"});
    EXPECT_LT(Window("Side1").x(), Window().x());

    Choose({"Fil", "Indstillinger", "Autoarranger vinduer"});
    Choose({"Vindue", "Side 1"});
    EXPECT_LT(Window("Side1").x(), Window().x());
    EXPECT_EQ(DocumentWindows::Of(*Document).OpenForms().front()->GetTitle(), "Side 1");
}

TEST_F(ScreenWindows, TheProgramFontIsMeasuredWithTheMainFormAndAgainWhenTheScreenChanges) {
    auto& windows = static_cast<WindowSet&>(DocumentWindows::Of(*Document));
    TTavoFont& font = windows.ProgramFont();
    const int lineHeight = font.LineHeight();
    EXPECT_GT(font.DigitWidth(), 0);
    EXPECT_GE(lineHeight, font.TextHeight());
    ASSERT_TRUE(font.OutlinePen());
    EXPECT_EQ(font.OutlinePen()->Width, font.HeightPerPoint());

    font.SetPointSize(20);
    Click(Field("Renter"));
    EXPECT_EQ(font.LineHeight(), lineHeight) << "only the main form measures it";
    Document->RedrawForms(true);
    EXPECT_GT(font.LineHeight(), lineHeight);
}

TEST_F(ScreenWindows, ACommitRepaintsOnlyWhatHasChanged) {
    struct PaintLog : QObject {
        std::set<std::string> Fields;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) Fields.insert(watched->objectName().toStdString());
            return false;
        }
    } log;
    for (QLineEdit* field : Window().findChildren<QLineEdit*>()) field->installEventFilter(&log);
    Keys("5");
    Key(Qt::Key_Tab);
    EXPECT_THAT(log.Fields, ElementsAre("Bonus", "Loen", "Sum"));
}

TEST_F(ScreenWindows, TheYearChangesFromWithinAWindowThatItCloses) {
    TypeInto("Navn", "Bo");
    Choose({"Beregning", "Sider..."});
    Messages.Answers = {Answer::No};
    const NextDialog user([](QWidget& form) {
        EXPECT_EQ(form.findChild<QMenuBar*>(), nullptr);
        // What is typed after Enter has closed the form must not change the answer.
        Type(form, "1\r0");
    });
    QMenu& menu = *MenuEntry({"Beregning", "Mere"}).menu();
    menu.popup({});
    menu.setActiveAction(menu.actions().back());
    QTest::keyClick(&menu, Qt::Key_Return);
    Settle();

    EXPECT_EQ(Document->Year(), 2024);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
    EXPECT_EQ(Shown("Navn"), "Bo");
    EXPECT_TRUE(ControlOf(Window(), "BundLinie").accessibleDescription().contains("024"));
    EXPECT_NO_THROW(MenuEntry({"Fil", "Indstillinger", "Gem som grundberegning for 2024"}));
}

TEST_F(ScreenWindows, ADocumentMayBeFreedByItsMainFormsOwnHandler) {
    struct ClosingHost : WindowedHost {
        using WindowedHost::WindowedHost;
        bool CloseDocument() override {
            Open->FreeDoc();
            return true;
        }
        std::unique_ptr<TTavoDoc> Open;
    };
    Document.reset();
    ClosingHost host(SmallYear());
    host.Open = host.NewDocument();
    Settle();
    Choose({"Beregning", "Primo..."});
    Choose({"Fil", "&Luk"});
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_THAT(Messages.Texts(), IsEmpty());
}

TEST_F(ScreenWindows, APeriodsFormOnlyShowsValues) {
    Document.reset();
    Document = Host.NewDocument({"30.06.2023"});
    Settle();
    Keys("36500");
    OpenFormByName(*Document->Periods().front(), "Side1");
    Settle();

    EXPECT_EQ(Window("Side1").findChild<QMenuBar*>(), nullptr);
    Keys("7");
    EXPECT_EQ(Field("Loen", "Side1").text(), "18.100");
    Key(Qt::Key_Return);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
}

TEST_F(ScreenWindows, APeriodMakesItsWindowsOnlyWhenTheyAreWantedAndThenAsTheyWouldHaveBeen) {
    const auto madeForms = [] {
        return std::ranges::count_if(QApplication::topLevelWidgets(),
                                     [](const QWidget* window) { return window->objectName() == "Hoved"; });
    };
    const auto menuItems = [](const TTavoDoc& document) {
        std::vector<Symbol> items;
        for (const EMenuItem* item : DocumentWindows::Of(document).ScriptMenuItems()) items.push_back(item->Id());
        return items;
    };
    Document.reset();
    Settle();
    Document = Host.NewDocument({"31.03.2023", "30.06.2023"});
    Settle();
    EXPECT_EQ(madeForms(), 1);

    // What the print list of a period reads.
    const TTavoDoc& first = *Document->Periods().front();
    const std::vector<TTavoForm*> forms = DocumentWindows::Of(first).OpenForms();
    ASSERT_EQ(forms.size(), 1U);
    EXPECT_EQ(forms.front()->GetCaption(), "(Uden navn)   Indkomst");
    EXPECT_EQ(menuItems(first), menuItems(*Document));
    EXPECT_EQ(madeForms(), 2);

    OpenFormByName(*Document->Periods().back(), "Side1");
    Settle();
    EXPECT_EQ(madeForms(), 3);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved", "Side1"));
}

}  // namespace
}  // namespace tavolin
