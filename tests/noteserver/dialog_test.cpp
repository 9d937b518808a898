#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include "support/modal_dialogs.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

using note_api::DialogResult;
using testing::ElementsAre;
using testing::HasSubstr;
using User = std::function<void(QDialog&)>;

template <typename Widget>
Widget& Child(QDialog& dialog, const char* name) {
    return *dialog.findChild<Widget*>(name);
}

void Click(QDialog& dialog, const char* button) {
    Child<QAbstractButton>(dialog, button).click();
}

std::string Shown(QDialog& dialog, const char* label) {
    return Child<QLabel>(dialog, label).text().toStdString();
}

/// Sends each key to the widget that has the focus by then.
void Type(QDialog& dialog, std::string_view keys) {
    for (const char key : keys) {
        if (key == '\t' || key == '\n') {
            QTest::keyClick(dialog.focusWidget(), key == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        } else {
            QTest::keyClick(dialog.focusWidget(), key);
        }
        QApplication::processEvents();
    }
}

void ClickAndAnswer(QDialog& dialog, const char* button, Qt::Key answer) {
    const NextDialog question([&](QDialog& box) { QTest::keyClick(&box, answer); });
    Click(dialog, button);
}

class NoteDialogs : public testing::Test {
protected:
    DialogResult Form(const char* name, const User& user) {
        fNotes.NoteFormSetVarName(name);
        const NextDialog next([&](QDialog& dialog) {
            user(dialog);
            EXPECT_FALSE(dialog.isVisible()) << Shown(dialog, "Fault");
            if (dialog.isVisible()) dialog.reject();
        });
        return fNotes.NoteFormShowModal();
    }

    bool EditList(const User& user) {
        const NextDialog next([&](QDialog& dialog) {
            user(dialog);
            Click(dialog, "Close");
        });
        return fNotes.EditNotes();
    }

    std::string Saved() {
        const PrivateFolder folder;
        fNotes.SaveNotes(folder.Path() / "notes", 1);
        return ReadTestFile(folder.Path() / "notes");
    }

    const std::string kA = "NOTE\tA\tCI\tto\\r\\nlinjer\xA0#\t\nLINE\tRente\t1.500,00\t01.07.2022\t30.06.2023\tDE\n";
    const std::string kB = "NOTE\tB\tCIT\tkun tekst\t\n";
    RunningNoteServer fNotes{kA + kB};
};

TEST_F(NoteDialogs, ANoteIsWrittenByKeyboardAlone) {
    const DialogResult result = Form("EG.C", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Note til C");
        EXPECT_FALSE(Child<QAbstractButton>(dialog, "Delete").isEnabled());
        Type(dialog, "Se\nbilag\tSee\t\t\t \t");
        Type(dialog, "Bank\t100\t\t\t\t");
        Type(dialog, "Obl\t200\t1-7-22\t300623\tDE\t");
        EXPECT_EQ(Shown(dialog, "Sum"), "Sum: 300,00     Heraf i 2023: 199,18");
        Type(dialog, "\t\t\t\t\t\t\t");
        EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), "Ok");
        Type(dialog, "\n");
    });
    EXPECT_EQ(result, DialogResult::SavedWithLines);
    EXPECT_EQ(Saved(), NotesSection(kA + kB +
                                    "NOTE\tC\tCI\tSe\\nbilag\tSee\n"
                                    "LINE\tBank\t100,00\t\t\t00\n"
                                    "LINE\tObl\t200,00\t01.07.2022\t30.06.2023\tDE\n"));
}

TEST_F(NoteDialogs, ACellThatIsBeingEditedIsSaved) {
    const DialogResult result = Form("A", [](QDialog& dialog) {
        Type(dialog, "\t7");
        Click(dialog, "Ok");
    });
    EXPECT_EQ(result, DialogResult::SavedWithLines);
    EXPECT_EQ(fNotes.GetFirstNoteVarInfo()->Amount, 7);
}

TEST_F(NoteDialogs, NothingChangesUnlessAChangeIsConfirmed) {
    EXPECT_EQ(fNotes.NoteFormShowModal(), DialogResult::NotAvailable);
    EXPECT_EQ(Form("A", [](QDialog& dialog) { Click(dialog, "Ok"); }), DialogResult::Unchanged);
    EXPECT_EQ(Form("New", [](QDialog& dialog) { Click(dialog, "Ok"); }), DialogResult::Unchanged);
    const auto regret = [](QDialog& dialog) {
        Type(dialog, "mere");
        ClickAndAnswer(dialog, "Delete", Qt::Key_Escape);
        Click(dialog, "Cancel");
    };
    EXPECT_EQ(Form("B", regret), DialogResult::Unchanged);
    EXPECT_EQ(Saved(), NotesSection(kA + kB));
}

TEST_F(NoteDialogs, TheResultTellsWhatIsLeftOfTheNote) {
    const auto removeLine = [](QDialog& dialog) {
        Click(dialog, "RemoveLine");
        Click(dialog, "Ok");
    };
    const auto clearText = [](QDialog& dialog) {
        Child<QPlainTextEdit>(dialog, "DanishText").clear();
        Click(dialog, "Ok");
    };
    EXPECT_EQ(Form("A", removeLine), DialogResult::SavedWithoutLines);
    EXPECT_EQ(Form("A", clearText), DialogResult::Deleted);
    EXPECT_EQ(Form("B", [](QDialog& dialog) { ClickAndAnswer(dialog, "Delete", Qt::Key_Return); }),
              DialogResult::Deleted);
    EXPECT_TRUE(fNotes.GetNoteVariableList().empty());
}

TEST_F(NoteDialogs, TheFormRefusesWhatCannotBeStoredOrPrinted) {
    const struct {
        int Column;
        const char *Typed, *Fault;
    } cases[] = {{0, "a[b", "\"[\""},
                 {0, "nr. #1", "\"#\""},
                 {0, "a→b", "\"→\""},
                 {1, "1.23.456", "grupper af tre"},
                 {1, "", "beløbet"},
                 {1, "1,555", "højst to decimaler"},
                 {1, "abc", "\"abc\" er ikke et beløb"},
                 {1, "12x", "\"12x\" er ikke et beløb"},
                 {1, "(12", "\"(12\" er ikke et beløb"},
                 {1, ",", "\",\" er ikke et beløb"},
                 {1, "1,2,3", "\"1,2,3\" er ikke et beløb"},
                 {1, "12e3", "\"12e3\" er ikke et beløb"},
                 {1, "(1,5E3)", "\"(1,5E3)\" er ikke et beløb"},
                 {1, "lel", "\"lel\" er ikke et beløb"},
                 {1, "1234567890123", "højst tolv cifre"},
                 {1, "480\u00a000", "grupper af tre"},
                 {2, "31.02.2023", "Ugyldig dato"},
                 {3, "1.13.23", "Ugyldig dato"},
                 {3, "30.06.2022", "ligger før"},
                 {2, "", "fra-dato"}};
    Form("A", [&](QDialog& dialog) {
        auto& grid = Child<QTableWidget>(dialog, "Lines");
        for (const auto& [column, typed, fault] : cases) {
            const QString sound = grid.item(0, column)->text();
            grid.item(0, column)->setText(typed);
            Click(dialog, "Ok");
            EXPECT_THAT(Shown(dialog, "Fault"), HasSubstr(fault)) << typed;
            EXPECT_EQ(grid.currentColumn(), column) << typed;
            grid.item(0, column)->setText(sound);
        }
        for (const auto& [text, character] : {std::pair{"ForeignText", "😀"}, {"DanishText", "["}}) {
            Child<QPlainTextEdit>(dialog, text).setPlainText(character);
            Click(dialog, "Ok");
            EXPECT_THAT(Shown(dialog, "Fault"), HasSubstr(character));
        }
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(Saved(), NotesSection(kA + kB));
}

TEST_F(NoteDialogs, AnAmountIsReadAsTheProgramWritesNumbers) {
    Form("A", [&](QDialog& dialog) {
        auto& grid = Child<QTableWidget>(dialog, "Lines");
        for (const auto& [typed, tidied] : {std::pair("480.000", "480.000,00"),
                                            {"1.234,5", "1.234,50"},
                                            {"480 000", "480.000,00"},
                                            {"-1.234", "-1.234,00"},
                                            {"1.5", "1,50"},
                                            {"12.50 kr", "12,50"},
                                            {"(100)", "-100,00"},
                                            {"1O.OOO", "10.000,00"},
                                            {"48o 0O0", "480.000,00"},
                                            {"480\u00a0000", "480.000,00"},
                                            {"1\u00a0234\u00a0567,5", "1.234.567,50"},
                                            {"123456789012,34", "123.456.789.012,34"},
                                            {"1500", "1.500,00"}}) {
            grid.item(0, 1)->setText(typed);
            EXPECT_EQ(grid.item(0, 1)->text().toStdString(), tidied) << typed;
            EXPECT_EQ(Shown(dialog, "Fault"), "") << typed;
        }
        Click(dialog, "Ok");
    });
    EXPECT_EQ(Saved(), NotesSection(kA + kB));
}

TEST_F(NoteDialogs, ALineLeftOutOfTheSumIsMarkedUntilItIsMended) {
    const auto marked = [](QTableWidget& grid) {
        std::vector<std::pair<int, int>> cells;
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int column = 0; column < grid.columnCount(); ++column) {
                if (grid.item(row, column)->data(Qt::BackgroundRole).isValid()) cells.emplace_back(row, column);
            }
        }
        return cells;
    };
    Form("A", [&](QDialog& dialog) {
        auto& grid = Child<QTableWidget>(dialog, "Lines");
        const std::string sum = Shown(dialog, "Sum");
        grid.item(0, 2)->setText("1.13.22");
        EXPECT_THAT(Shown(dialog, "Fault"), HasSubstr("Ugyldig dato"));
        EXPECT_THAT(marked(grid), ElementsAre(std::pair(0, 2)));
        EXPECT_EQ(Shown(dialog, "Sum"), "Sum: 0,00     Heraf i 2023: 0,00");

        grid.item(0, 2)->setText("1-7-22");
        EXPECT_EQ(grid.item(0, 2)->text(), "01.07.2022");
        EXPECT_EQ(Shown(dialog, "Fault"), "");
        EXPECT_THAT(marked(grid), ElementsAre());
        EXPECT_EQ(Shown(dialog, "Sum"), sum);

        auto& foreign = Child<QPlainTextEdit>(dialog, "ForeignText");
        foreign.setPlainText("a[b");
        EXPECT_THAT(Shown(dialog, "Fault"), HasSubstr("\"[\""));
        foreign.clear();
        EXPECT_EQ(Shown(dialog, "Fault"), "");

        grid.item(0, 2)->setText("");
        EXPECT_THAT(Shown(dialog, "Fault"), HasSubstr("fra-dato"));
        Click(dialog, "Ok");
        EXPECT_TRUE(dialog.isVisible());
        grid.item(0, 2)->setText("010722");
        EXPECT_EQ(Shown(dialog, "Fault"), "");
        Click(dialog, "Ok");
    });
    EXPECT_EQ(Saved(), NotesSection(kA + kB));
}

TEST_F(NoteDialogs, AStoredLineThatOnlyEndsLoadsAsItIsAndIsMarked) {
    const std::string ending = "NOTE\tC\tCIT\t\t\nLINE\tGammel\t800,00\t\t30.06.2023\t00\n";
    AddNotes(fNotes, ending);
    EXPECT_EQ(Saved(), NotesSection(kA + kB + ending));
    Form("C", [](QDialog& dialog) {
        EXPECT_THAT(Shown(dialog, "Fault"), HasSubstr("fra-dato"));
        EXPECT_TRUE(Child<QTableWidget>(dialog, "Lines").item(0, 2)->data(Qt::BackgroundRole).isValid());
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(Saved(), NotesSection(kA + kB + ending));
}

TEST_F(NoteDialogs, TheOverviewListsTheNotesAndCannotChangeThem) {
    std::vector<std::string> cells;
    const NextDialog next([&](QDialog& dialog) {
        const auto& list = Child<QTreeWidget>(dialog, "Notes");
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            for (const int column : {0, 2, 3}) cells.push_back(list.topLevelItem(row)->text(column).toStdString());
        }
        EXPECT_EQ(dialog.findChildren<QAbstractButton*>().size(), 1);
        Click(dialog, "Close");
    });
    fNotes.NoteOversigtShowModal();
    EXPECT_THAT(cells, ElementsAre("A", "Kunden, Internt brug", "743,84", "B", "Alle", ""));
}

TEST_F(NoteDialogs, TheEditorAnswersWhetherSomethingChanged) {
    EXPECT_FALSE(EditList([](QDialog& list) { ClickAndAnswer(list, "Delete", Qt::Key_Escape); }));
    EXPECT_TRUE(EditList([](QDialog& list) {
        ClickAndAnswer(list, "Delete", Qt::Key_Return);
        const NextDialog form([](QDialog& dialog) {
            Type(dialog, "!");
            Click(dialog, "Ok");
        });
        Type(list, "\n");
    }));
    EXPECT_EQ(Saved(), NotesSection("NOTE\tB\tCIT\tkun tekst!\t\n"));
    EXPECT_TRUE(EditList([](QDialog& list) {
        ClickAndAnswer(list, "Delete", Qt::Key_Return);
        EXPECT_FALSE(Child<QAbstractButton>(list, "Edit").isEnabled());
    }));
}

}  // namespace
}  // namespace tavolin
