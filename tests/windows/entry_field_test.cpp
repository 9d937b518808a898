#include <QClipboard>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "core/encoding.h"
#include "document/screen_forms.h"
#include "script/document/document_api.h"
#include "script/objects/text_list.h"
#include "window_fixture.h"

namespace tavolin {
namespace {

struct EntryFields : WindowTest {
    static QMenu& OpenPopup(QLineEdit& field) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {2, 2}, field.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&field, &event);
        return ControlOf<QMenu>(Window(), "EditPopup");
    }

    static std::vector<std::string> PopupCommands(QLineEdit& field) {
        QMenu& popup = OpenPopup(field);
        popup.close();
        return Captions(popup, true);
    }

    static void PickFromPopup(QLineEdit& field, const QString& caption) {
        QMenu& popup = OpenPopup(field);
        for (QAction* entry : popup.actions()) {
            if (entry->text() == caption) popup.setActiveAction(entry);
        }
        QTest::keyClick(&popup, Qt::Key_Return);
        Settle();
    }
};

TEST_F(EntryFields, ATypedAmountIsGroupedAndTotalsAndTheBottomLineFollow) {
    Keys("1234567");
    EXPECT_FALSE(Document->IsModified());
    Key(Qt::Key_Tab);

    EXPECT_EQ(Shown("Loen"), "1.234.567");
    EXPECT_EQ(Shown("Sum"), "1.234.567");
    EXPECT_TRUE(ControlOf(Window(), "BundLinie").accessibleDescription().endsWith("1.234.567"));
    EXPECT_TRUE(Document->IsModified());

    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Field("Loen").selectedText(), "1234567");
}

TEST_F(EntryFields, CtrlSSavesTheValueBeingTypedAndTypingGoesOnAfterwards) {
    const std::filesystem::path file = Host.StartFolder() / "Kunde.tvk";
    Document->SetFilePath(file);
    EXPECT_EQ(Window().windowTitle(), "Kunde   Indkomst");
    Keys("4500");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Field("Loen").selectedText(), "4.500");
    EXPECT_FALSE(Document->IsModified());

    Keys("77");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Value("Loen"), "77");

    Document.reset();
    Document = Host.OpenDocument(file);
    EXPECT_EQ(Value("Loen"), "4500");
}

TEST_F(EntryFields, ARefusedTextStaysInItsFieldWhicheverWayTheUserLeaves) {
    const std::filesystem::path file = Host.StartFolder() / "Kunde.tvk";
    Document->SetFilePath(file);
    const std::vector<std::function<void()>> exits = {
        [] { Key(Qt::Key_Tab); },
        [] { Click(Field("Navn")); },
        [] { Key(Qt::Key_S, Qt::ControlModifier); },
        [] { Key(Qt::Key_W, Qt::ControlModifier); },
        [] { Choose({"Beregning", "Sider..."}); },
    };
    // An exponent is no adviser's, and is refused even where a list would read the number before it.
    for (const auto& [name, text, box] :
         {std::tuple("Loen", "12x", "Tal"), std::tuple("Dato", "31.02.2023", "Dato"),
          std::tuple("Boern", "17", "Liste"), std::tuple("Loen", "12e3", "Tal"), std::tuple("Loen", "(1,5E3)", "Tal"),
          std::tuple("Bonus", "lel", "Tal"), std::tuple("Boern", "2e1", "Tal")}) {
        SCOPED_TRACE(name);
        const std::string before = Value(name);
        TypeInto(name, text);
        for (const auto& leave : exits) {
            const NextDialog user = ExpectBox(box);
            leave();
            EXPECT_EQ(Focused(), name);
            EXPECT_EQ(Shown(name), text);
            EXPECT_EQ(Value(name), before);
        }
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
    }
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(Host.CloseRequests, 0);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
}

TEST_F(EntryFields, AnAmountIsReadAsTheProgramWritesNumbers) {
    OpenFormByName(*Document, "Beloeb");
    Settle();
    const struct {
        const char *Name, *Typed, *Number, *Refusal;
    } cases[] = {
        {"Belob", "480.000", "480000,00", ""},
        {"Belob", "1.234,50", "1234,50", ""},
        {"Belob", "12.345.678", "12345678,00", ""},
        {"Belob", "480 000", "480000,00", ""},
        {"Belob", "-1.234", "-1234,00", ""},
        {"Belob", "(1.234,5)", "-1234,50", ""},
        {"Belob", "12.50", "12,50", ""},
        {"Belob", "1.5", "1,50", ""},
        {"Belob", "12.50 kr", "12,50", ""},
        {"Belob", "1O.OOO", "10000,00", ""},
        {"Belob", "48o 0O0", "480000,00", ""},
        {"Belob", "l2.5", "12,50", ""},
        {"Belob", "480\u00a0000", "480000,00", ""},
        {"Belob", "-1\u00a0234\u00a0567,5", "-1234567,50", ""},
        {"Belob", "(1O\u00a0OOO)", "-10000,00", ""},
        {"Pct", "0.125", "0,125", ""},
        {"Pct", "1.2345", "1,235", ""},
        {"Pct", "1.234,5", "1234,500", ""},
        {"Pct", "1.234.567", "1234567,000", ""},
        {"Pct", "1.234", "", "Skriv 1234 eller 1,234"},
        {"Pct", "-480.000", "", "Skriv -480000 eller -480,000"},
        {"Belob", "1.23.456", "", "grupper af tre"},
        {"Belob", "12.34,5", "", "grupper af tre"},
        {"Belob", "480 00", "", "grupper af tre"},
        {"Belob", "12 34 kr", "", "grupper af tre"},
        {"Belob", "1.234 567", "", "grupper af tre"},
        {"Belob", "1. 234", "", "grupper af tre"},
    };
    const auto stored = [this](const char* name) { return Document->GetVarValue(name, {}).Value; };
    const NoDialog none;
    for (const auto& [name, typed, number, refusal] : cases) {
        SCOPED_TRACE(std::string(name) + " " + typed);
        Click(Field(name, "Beloeb"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Keys(QString::fromUtf8("0"));
        Key(Qt::Key_Tab);
        const std::string before = stored(name);
        Messages.Boxes.clear();

        Click(Field(name, "Beloeb"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Keys(QString::fromUtf8(typed));
        Key(Qt::Key_Tab);
        if (*refusal == '\0') {
            EXPECT_EQ(stored(name), number);
            EXPECT_THAT(Messages.Texts(), IsEmpty());
            continue;
        }
        EXPECT_EQ(stored(name), before);
        EXPECT_EQ(Focused(), name);
        EXPECT_EQ(Field(name, "Beloeb").text().toStdString(), typed);
        ASSERT_EQ(Messages.Boxes.size(), 1U);
        EXPECT_THAT(Messages.Boxes.front().Text, testing::HasSubstr(refusal));
        EXPECT_THAT(Messages.Boxes.front().Text, testing::HasSubstr(typed));
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
        Key(Qt::Key_Tab);
    }
}

TEST_F(EntryFields, TypingIsLimitedButALongValueIsNeverCut) {
    TypeInto("Navn", "!\"æ€Ω56789012345");
    EXPECT_EQ(Shown("Navn"), "!\"æ€56789012");

    EXPECT_EQ(Shown("Lang"), "En meget..");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Shown("Lang"), "En meget lang tekst");
    Key(Qt::Key_Right);
    Keys("!");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Value("Lang"), "En meget lang teks");
    EXPECT_EQ(Value("Navn"), "!\"æ€56789012"_dk);
}

TEST_F(EntryFields, PastedLinesAreJoinedAndWhatDoesNotFitIsRefusedWhole) {
    Click(Field("Navn"));
    for (const auto& [pasted, result] : {std::pair("12\r\n34", "12  34"), std::pair("123456789012\r\n", "123456789012"),
                                         std::pair("9999999999999", "123456789012")}) {
        QApplication::clipboard()->setText(pasted);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Shown("Navn"), result);
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(Value("Navn"), "123456789012");
}

TEST_F(EntryFields, AKeyTogglesButAClickDoesNot) {
    Click(Field("Gift"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Shift);
    EXPECT_EQ(Value("Gift"), "Nej");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Farve");

    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    EXPECT_EQ(Shown("Gift"), "Ja");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Partner");
}

TEST_F(EntryFields, EscapeAndTheFunctionKeysLeaveEveryKindOfFieldAsItWas) {
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Escape, {}}, {Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_F4, Qt::ShiftModifier}};
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key) keys.emplace_back(Qt::Key(key), Qt::NoModifier);
    {
        const NoDialog none;
        for (const QString name : {"Gift", "Farve", "By", "Renter", "Notat"}) {
            Field(name).setFocus();
            Settle();
            const std::string value = Value(name.toStdString());
            const QString shown = Shown(name);
            for (const auto& [key, modifiers] : keys) {
                Key(key, modifiers);
                SCOPED_TRACE(name.toStdString() + ", key " + QKeySequence(key | modifiers).toString().toStdString());
                EXPECT_EQ(Value(name.toStdString()), value);
                EXPECT_EQ(Shown(name), shown);
                EXPECT_EQ(Focused(), name.toStdString());
                EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
            }
        }
    }
    Field("Gift").setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(Value("Gift"), "Ja");
    Field("Renter").setFocus();
    Key(Qt::Key_Space);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved", "Under"));
    Key(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
}

TEST_F(EntryFields, AChoiceListOpensOnAClickOrAKey) {
    {
        const NextDialog user([](QDialog& list) {
            EXPECT_EQ(list.windowTitle(), "Yndlingsfarve");
            // Arrow keys move among radio buttons only in an active window.
            Settle();
            Type(list, Qt::Key_Down);
            Press(list, "OKButton");
        });
        Click(Field("Farve"));
    }
    EXPECT_EQ(Shown("Farve"), "Hvid..");
    EXPECT_EQ(Field("Farve").selectedText(), "Hvid");

    const NextDialog user([](QDialog& list) { list.reject(); });
    Key(Qt::Key_Left);
    EXPECT_EQ(Value("Farve"), "Hvid");
}

TEST_F(EntryFields, TheKeysThatOpenAListGoIntoItsSearchField) {
    QLineEdit& city = Field("By");
    city.setFocus();
    Settle();
    {
        const NextDialog user([](QDialog& list) {
            Settle();
            EXPECT_EQ(ControlOf<QLineEdit>(list, "fEdit").text(), "Aar");
            EXPECT_EQ(ControlOf<QTreeWidget>(list, "fListBox").currentItem()->text(0), "Aarhus");
            Type(list, Qt::Key_Return);
        });
        // The user types on while the list is being made.
        for (const QChar typed : QString("ar")) {
            QCoreApplication::postEvent(&city, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, typed));
        }
        QTest::keyClicks(&city, "A");
        Settle();
    }
    EXPECT_EQ(Value("By"), "Aarhus");

    // A key that types nothing leaves the search field with the current value.
    const NextDialog user([](QDialog& list) {
        EXPECT_EQ(ControlOf<QLineEdit>(list, "fEdit").selectedText(), "Aarhus");
        Type(list, "od");
        Type(list, Qt::Key_Return);
    });
    Key(Qt::Key_Right);
    EXPECT_EQ(Value("By"), "Odense");
}

TEST_F(EntryFields, AnAmountTypedInTheSearchFieldOfAListIsReadAsTheProgramWritesNumbersAndALineAsTheYearHasIt) {
    OpenFormByName(*Document, "Beloeb");
    Settle();
    QLineEdit& rate = Field("Sats", "Beloeb");
    for (const auto& [typed, value] : {std::pair("1.000", "1000,00"), {"2.250", "2250,00"}}) {
        const NextDialog user([typed](QDialog& list) {
            Settle();
            QLineEdit& search = ControlOf<QLineEdit>(list, "fEdit");
            search.selectAll();
            Type(list, typed);
            Type(list, Qt::Key_Return);
        });
        Click(rate);
        Settle();
        EXPECT_EQ(Document->GetVarValue("Sats", {}).Value, value) << typed;
    }

    const NextDialog user([](QDialog& list) {
        Settle();
        auto& lines = ControlOf<QTreeWidget>(list, "fListBox");
        lines.setCurrentItem(lines.topLevelItem(1));
        Type(list, Qt::Key_Return);
    });
    Click(rate);
    Settle();
    EXPECT_EQ(Document->GetVarValue("Sats", {}).Value, "2,25");
}

TEST_F(EntryFields, ARefusedAmountStaysInTheSearchFieldOfAListWithTheFocus) {
    OpenFormByName(*Document, "Beloeb");
    Settle();
    const std::string before = Document->GetVarValue("Sats", {}).Value;
    const auto typeAndAccept = [](QDialog& list, const char* typed) {
        QLineEdit& search = ControlOf<QLineEdit>(list, "fEdit");
        search.selectAll();
        Type(list, typed);
        Type(list, Qt::Key_Return);
        Settle();
    };
    const NextDialog user([&](QDialog& list) {
        Settle();
        // The search field takes no more than the longest line of the list.
        for (const char* typed : {"1.23.4", "480 00", "1.2,5"}) {
            SCOPED_TRACE(typed);
            Messages.Boxes.clear();
            typeAndAccept(list, typed);
            ASSERT_TRUE(list.isVisible());
            EXPECT_EQ(ControlOf<QLineEdit>(list, "fEdit").text().toStdString(), typed);
            EXPECT_EQ(list.focusWidget(), &ControlOf<QLineEdit>(list, "fEdit"));
            ASSERT_EQ(Messages.Boxes.size(), 1U);
            EXPECT_THAT(Messages.Boxes.front().Text, testing::HasSubstr("grupper af tre"));
            EXPECT_EQ(Document->GetVarValue("Sats", {}).Value, before);
        }
        typeAndAccept(list, "2.25O");
        EXPECT_FALSE(list.isVisible());
    });
    Click(Field("Sats", "Beloeb"));
    Settle();
    EXPECT_EQ(Document->GetVarValue("Sats", {}).Value, "2250,00");
}

TEST_F(EntryFields, AnEmptyListShowsACaretWhileItHasTheFocus) {
    QLineEdit& city = Field("By");
    const auto ink = [&city] {
        const QImage image = city.grab().toImage();
        const QRgb text = city.palette().color(QPalette::Text).rgb();
        int dots = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) dots += image.pixel(x, y) == text ? 1 : 0;
        }
        return dots;
    };
    ASSERT_EQ(city.text(), "");
    EXPECT_EQ(ink(), 0);
    city.setFocus();
    Settle();
    EXPECT_GE(ink(), city.height() / 2);
    Key(Qt::Key_Tab);
    EXPECT_EQ(ink(), 0);
}

TEST_F(EntryFields, AChosenEntryIsStoredEvenWhenAnEarlierOneBeginsWithIt) {
    // As a year's list file fills it.
    ETextArray& colours = Document->Script().FindTextList(SymbolCode("Farver"))->Texts();
    colours.Clear();
    for (const std::string_view entry : {"Ærøskøbing"_dk, "Ærø"_dk, "10"_dk, "1"_dk}) colours.Add(std::string(entry));
    for (const QString choice : {"Ærø", "1"}) {
        const NextDialog user([&choice](QDialog& list) {
            for (QRadioButton* button : list.findChildren<QRadioButton*>()) {
                if (button->text() == choice) button->click();
            }
            Press(list, "OKButton");
        });
        Click(Field("Farve"));
        EXPECT_EQ(Value("Farve"), FromUtf8(choice.toStdString()));
    }
}

TEST_F(EntryFields, AClickOnAFixedFieldCommitsAndMovesOn) {
    Keys("5");
    Click(Field("Sum"));
    EXPECT_THAT(Messages.Texts(), ElementsAre("Der kan ikke indtastes i dette felt!"));
    EXPECT_EQ(Value("Loen"), "5");
    EXPECT_EQ(Focused(), "Navn");
}

TEST_F(EntryFields, InsertNoteJoinsThePopupOnceTheNotesHaveStartedEvenWhenTheyFail) {
    // A form is open, though not yet shown, when the notes start and report that they cannot.
    struct PopupAtNoteStart : RecordedMessages {
        Answer Show(const MessageBox& box) override {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() != "Hoved" || !Popup.empty()) continue;
                QLineEdit& field = ControlOf<QLineEdit>(*window, "Navn");
                QContextMenuEvent event(QContextMenuEvent::Mouse, {2, 2}, field.mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(&field, &event);
                QMenu& popup = ControlOf<QMenu>(*window, "EditPopup");
                popup.close();
                Popup = Captions(popup);
            }
            return RecordedMessages::Show(box);
        }
        std::vector<std::string> Popup;
    };
    QApplication::clipboard()->clear();
    Document.reset();
    Settle();
    // An installation of its own, since the loader keeps the server that it has loaded from the fixture's.
    WindowedHost withoutNotes(SmallYear());
    withoutNotes.RemoveNoteServer();
    std::unique_ptr<TTavoDoc> document;
    {
        PopupAtNoteStart messages;
        document = withoutNotes.NewDocument();
        EXPECT_THAT(messages.Popup,
                    ElementsAre("Fortryd", "-", "Klip", "Kopier", "Sæt ind", "Slet", "-", "Marker alt"));
    }
    Settle();
    TypeInto("Navn", "Bo");
    QMenu& popup = OpenPopup(Field("Navn"));
    popup.close();
    EXPECT_EQ(Captions(popup).back(), "Indsæt note");
    EXPECT_THAT(Captions(popup, true), ElementsAre("Fortryd", "Marker alt"));
}

TEST_F(EntryFields, ThePopupOffersWhatFitsTheFieldAndKeepsTheEditGoing) {
    QApplication::clipboard()->clear();
    EXPECT_THAT(PopupCommands(Field("Navn")), IsEmpty());
    Click(Field("Gift"));
    EXPECT_THAT(PopupCommands(Field("Gift")), ElementsAre("Kopier", "Marker alt", "Indsæt note"));

    QLineEdit& name = Field("Navn");
    TypeInto("Navn", "Bo");
    EXPECT_THAT(PopupCommands(name), ElementsAre("Fortryd", "Marker alt", "Indsæt note"));
    for (const auto& [command, text] :
         {std::pair("Marker alt", "Bo"), std::pair("Slet", ""), std::pair("Fortryd", "Bo"),
          std::pair("Marker alt", "Bo"), std::pair("Klip", ""), std::pair("Sæt ind", "Bo"),
          std::pair("Sæt ind", "BoBo")}) {
        PickFromPopup(name, command);
        EXPECT_EQ(name.text(), text) << command;
    }
    EXPECT_EQ(Value("Navn"), "");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Value("Navn"), "BoBo");
}

TEST_F(EntryFields, CtrlECopiesTheVariablesName) {
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Loen");
    Key(Qt::Key_Tab);
    Key(Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Bonus");
}

TEST_F(EntryFields, CtrlNOpensTheNoteAndTheFieldThenShowsItsMark) {
    const QColor plain = Field("Bonus").palette().color(QPalette::Base);
    Keys("250");
    {
        const NextDialog user([](QDialog& note) {
            QTest::keyClicks(&ControlOf<QPlainTextEdit>(note, "DanishText"), "Se bilag");
            Press(note, "Ok");
        });
        Key(Qt::Key_N, Qt::ControlModifier);
    }
    Key(Qt::Key_Down);
    EXPECT_EQ(Value("Loen"), "250");
    EXPECT_NE(Field("Loen").palette().color(QPalette::Base), plain);
    EXPECT_EQ(Field("Bonus").palette().color(QPalette::Base), plain);

    Click(Field("Uden"));
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_THAT(Messages.Texts(), ElementsAre("Der kan ikke indtastes noter i dette felt!"));
}

TEST_F(EntryFields, AnAmountThatComesFromNoteLinesTakesNoKeys) {
    ImportTestNotes(*Document, "NOTE\tBonus\tCIT\t\t\nLINE\tJul\t200,00\t\t\t00\n");
    Key(Qt::Key_Tab);
    {
        const NextDialog user([](QDialog& note) { note.reject(); });
        Key(Qt::Key_7);
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(Shown("Bonus"), "200");
}

}  // namespace
}  // namespace tavolin
