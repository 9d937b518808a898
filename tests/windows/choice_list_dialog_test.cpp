#include "windows/dialogs/choice_list_dialog.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include "core/encoding.h"
#include "forms/fonts/fonts.h"
#include "support/modal_dialogs.h"
#include "support/widgets.h"
#include "windows/dialogs/choice_table.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

const Lines kTowns = {"Odense;5000", "Århus;8000"_dk, "kolding;6000", "Ærø;5970"_dk, "Korsør;4220"_dk, "Øster;9230"_dk};

std::optional<std::string> Ask(const ChoiceQuestion& question, std::function<void(QDialog&)> user) {
    const NextDialog dialog(std::move(user));
    const std::optional<ChoiceAnswer> answer = AskChoice(nullptr, question, TFonts(false));
    return answer ? std::optional(answer->Text) : std::nullopt;
}

QTreeWidget& ListOf(const QDialog& dialog) {
    return ControlOf<QTreeWidget>(dialog, "fListBox");
}

TEST(ChoiceTable, FindsTheFieldsValueExactlyBeforeItTriesPrefixes) {
    const Lines lines = {"1;Et;A", "10;Ti; b ", "2;To"};
    const ChoiceTable table(lines, ChoiceTable::Order::Script);
    const struct {
        const char* Text;
        int Column;
        int Row;
        const char* Matched;
    } cases[] = {{"10", 1, 1, "10"}, {"  10", 1, 1, "10"}, {"25", 1, 2, "2"}, {"7", 1, 0, ""},
                 {"T", 2, 0, ""},    {"B", 3, 1, "B"},     {"", 3, 2, ""}};
    for (const auto& each : cases) {
        const ChoiceTable::Match match = table.FindCurrent(each.Text, each.Column);
        EXPECT_EQ(match.Row, each.Row) << each.Text;
        EXPECT_EQ(match.Text, each.Matched) << each.Text;
    }
}

TEST(ChoiceTable, SplitsIntoAtMostTenColumnsAndTellsTheNumericOnes) {
    const Lines lines = {"12,50;3.000;", "7; 7", ""};
    const ChoiceTable table(lines, ChoiceTable::Order::Script);
    EXPECT_EQ(table.ColumnCount(), 2);
    EXPECT_TRUE(table.IsNumeric(0));
    EXPECT_FALSE(table.IsNumeric(1));
    EXPECT_EQ(table.Cell(1, 1), "7");
    EXPECT_EQ(table.Cell(2, 0), "");
    EXPECT_EQ(ChoiceTable(Lines{"1;2;3;4;5;6;7;8;9;10;11;12"}, ChoiceTable::Order::Script).ColumnCount(), 10);
}

TEST(ChoiceList, OffersAFewFixedChoicesAsRadioButtons) {
    const Lines lines = {"2;Ja & nej;J", "1;Nej;N", "3;Andet;A"};
    const ChoiceQuestion question{.Caption = "Svar", .Choices = lines, .ValueColumn = 3, .Current = "N"};
    EXPECT_EQ(Ask(question,
                  [](QDialog& dialog) {
                      EXPECT_EQ(dialog.windowTitle(), "Svar");
                      EXPECT_THAT(TextsOf<QRadioButton>(dialog), ElementsAre("Ja && nej", "Nej", "Andet"));
                      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                      Type(dialog, Qt::Key_Down);
                      Type(dialog, Qt::Key_Return);
                  }),
              "A");
    EXPECT_EQ(Ask(question, [](QDialog& dialog) { Type(dialog, Qt::Key_Escape); }), std::nullopt);
}

TEST(ChoiceList, ListsManyFixedChoicesWithTheCurrentOneInSight) {
    Lines lines;
    for (int number = 40; number > 10; --number) lines.push_back(std::to_string(number) + ";Kommune");
    const ChoiceQuestion question{.Choices = lines, .Current = "38"};
    EXPECT_EQ(Ask(question,
                  [](QDialog& dialog) {
                      EXPECT_EQ(dialog.windowTitle(), " ") << "An empty title shows the program's name";
                      const QTreeWidget& list = ListOf(dialog);
                      const QRect row = list.visualRect(list.currentIndex());
                      EXPECT_EQ(dialog.findChild<QLineEdit*>(), nullptr);
                      EXPECT_EQ(list.viewport()->height() / row.height(), 15);
                      EXPECT_TRUE(list.viewport()->rect().contains(row));
                      Type(dialog, Qt::Key_Up);
                      Type(dialog, Qt::Key_Return);
                  }),
              "37");
}

TEST(ChoiceList, FollowsWhatIsTypedAndStoresItAsTyped) {
    const ChoiceQuestion question{.Choices = kTowns, .LimitToList = false, .ValueColumn = 2, .Current = "5000"};
    EXPECT_EQ(Ask(question,
                  [](QDialog& dialog) {
                      EXPECT_THAT(RowsOf(ListOf(dialog)),
                                  ElementsAre("kolding", "Korsør", "Odense", "Ærø", "Øster", "Århus"));
                      EXPECT_EQ(ListOf(dialog).currentIndex().row(), 2);
                      Type(dialog, "KORx");
                      EXPECT_EQ(ListOf(dialog).currentIndex().row(), 1);
                      Type(dialog, Qt::Key_Return);
                  }),
              "KORx");
    EXPECT_EQ(Ask(question, [](QDialog& dialog) { Press(dialog, "OKButton"); }), "5000");
}

TEST(ChoiceList, GivesTheValueOfAClickedRowUnlessTheUserTypesAfterwards) {
    const ChoiceQuestion question{.Choices = kTowns, .LimitToList = false, .ValueColumn = 2};
    EXPECT_EQ(Ask(question, [](QDialog& dialog) { DoubleClickRow(ListOf(dialog), 0); }), "6000");
    EXPECT_EQ(Ask(question,
                  [](QDialog& dialog) {
                      ClickRow(ListOf(dialog), 2);
                      QTest::keyClicks(&ControlOf(dialog, "fEdit"), " C");
                      Press(dialog, "OKButton");
                  }),
              "Odense C");
}

}  // namespace
}  // namespace tavolin
