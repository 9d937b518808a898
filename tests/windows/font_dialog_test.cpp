#include "windows/dialogs/font_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QRadioButton>
#include <gmock/gmock.h>

#include "core/encoding.h"
#include "core/params/param_file.h"
#include "forms/fonts/color_schemes.h"
#include "forms/fonts/fonts.h"
#include "support/modal_dialogs.h"
#include "support/recorded_messages.h"
#include "support/widgets.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

constexpr Color kYellow = Color::FromRgb(255, 255, 0);

void PickYellow(QAbstractButton& button) {
    const NextDialog picker([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::yellow);
        dialog.accept();
    });
    button.click();
}

QAbstractButton& RoleButton(const QDialog& dialog, StyleRole role) {
    return *dialog.findChildren<QAbstractButton*>("AppButton").at(static_cast<int>(role));
}

QComboBox& SchemeBox(const QDialog& dialog) {
    return ControlOf<QComboBox>(dialog, "SchemeSelectBox");
}

void SaveAs(QDialog& dialog, const char* name) {
    const NextDialog input([name](QDialog& form) {
        Type(form, name);
        Type(form, Qt::Key_Return);
    });
    Press(dialog, "SaveAsButton");
}

struct FontDialog : testing::Test {
    FontDialog() { Schemes.LoadText("<ScreenFonts><Default><NegSign>0</NegSign></Default></ScreenFonts>"); }

    FontChange Edit(const std::function<void(QDialog&)>& user, const char* lastButton = "OKButton") {
        const NextDialog next([&](QDialog& dialog) {
            user(dialog);
            Press(dialog, lastButton);
        });
        return EditFonts(nullptr, Fonts, Schemes);
    }

    TFonts Fonts{false};
    TParamFile Schemes;
    RecordedMessages Shown;
};

TEST_F(FontDialog, TellsTheMostFarReachingChange) {
    const auto parentheses = [](QDialog& dialog) { dialog.findChild<QRadioButton*>()->click(); };
    EXPECT_EQ(Edit([](QDialog&) {}), FontChange::None);
    EXPECT_EQ(Edit(parentheses), FontChange::Negatives);
    EXPECT_FALSE(Fonts.NegSign);

    EXPECT_EQ(Edit([](QDialog& dialog) {
                  PickYellow(RoleButton(dialog, StyleRole::WBG));
                  PickYellow(ControlOf<QAbstractButton>(dialog, "NegColorButton"));
                  EXPECT_EQ(ControlOf(dialog, "SampleHL1").palette().color(QPalette::Window), Qt::yellow);
              }),
              FontChange::Colours);
    EXPECT_EQ(Fonts.GetBGColor(StyleRole::HL1), kYellow);
    EXPECT_EQ(Fonts.NegColor, kYellow);

    EXPECT_EQ(Edit([](QDialog& dialog) { Press(dialog, "DefaultButton"); }), FontChange::Fonts);
    EXPECT_EQ(Fonts.GetBGColor(StyleRole::HL1), kWhite);
    EXPECT_FALSE(Fonts.NegSign);

    Fonts = TFonts(true);
    EXPECT_EQ(Edit(parentheses), FontChange::None);
    EXPECT_FALSE(Fonts.NegSign);
}

TEST_F(FontDialog, ChangesSizeAndColourOfAFontWithoutRenamingItsFace) {
    EXPECT_EQ(Edit([](QDialog& dialog) {
                  const NextDialog picker([](QFontDialog& fonts) {
                      QFont font = fonts.currentFont();
                      EXPECT_EQ(font.pointSize(), 10);
                      font.setPointSize(14);
                      fonts.setCurrentFont(font);
                      PickYellow(ControlOf<QAbstractButton>(fonts, "FontColorButton"));
                      fonts.accept();
                  });
                  RoleButton(dialog, StyleRole::HL1).click();
                  EXPECT_EQ(ControlOf<QLabel>(dialog, "SampleHL1").text(), "Courier new 14");
              }),
              FontChange::Fonts);
    EXPECT_EQ(Fonts.FontOf(StyleRole::HL1), (Font{.Name = "Courier new", .Size = 14, .TextColor = kYellow}));
}

TEST_F(FontDialog, CancellingRestoresTheSetButKeepsASavedScheme) {
    const auto user = [](QDialog& dialog) {
        PickYellow(ControlOf<QAbstractButton>(dialog, "FGColorButton"));
        SaveAs(dialog, " Min gule ");
        EXPECT_EQ(SchemeBox(dialog).currentText(), "Min_gule");
    };
    EXPECT_EQ(Edit(user, "CancelButton"), FontChange::None);
    EXPECT_EQ(Fonts, TFonts(false));

    Edit([](QDialog& dialog) {
        QTest::keyClick(&SchemeBox(dialog), Qt::Key_End);
        Press(dialog, "DeleteButton");
        EXPECT_EQ(SchemeBox(dialog).count(), 1);
    });
    EXPECT_EQ(Fonts.GetFGColorValue(StyleRole::RO), kYellow);
    EXPECT_THAT(SchemeNames(Fonts, Schemes), ElementsAre("Default"));
}

TEST_F(FontDialog, EscCancelsAsAnnullerDoes) {
    const NextDialog user([](QDialog& dialog) {
        PickYellow(ControlOf<QAbstractButton>(dialog, "FGColorButton"));
        Type(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        if (dialog.isVisible()) Press(dialog, "OKButton");
    });
    EXPECT_EQ(EditFonts(nullptr, Fonts, Schemes), FontChange::None);
    EXPECT_EQ(Fonts, TFonts(false));
}

TEST_F(FontDialog, APickedNameThatNamesNoSchemeBecomesTheSetsOwn) {
    Schemes.LoadText(
        "<ScreenFonts><Default><NegSign>0</NegSign></Default><NONE><NegSign>0</NegSign></NONE></ScreenFonts>");
    Fonts.SchemeName = "Væk"_dk;
    Edit([](QDialog& dialog) {
        EXPECT_EQ(SchemeBox(dialog).currentIndex(), -1);
        QTest::keyClick(&SchemeBox(dialog), Qt::Key_End);
        EXPECT_EQ(SchemeBox(dialog).currentIndex(), -1);
    });
    EXPECT_EQ(Fonts.SchemeName, "NONE");
}

TEST_F(FontDialog, ProtectsStandardSchemesAndAsksBeforeOverwritingOthers) {
    SaveToXML(Fonts, Schemes, "Egen");
    Schemes.ClearModified();
    Edit([](QDialog& dialog) {
        for (const char* name : {"NONE", "a>b", "Default", "Egen"}) SaveAs(dialog, name);
        QTest::keyClick(&SchemeBox(dialog), Qt::Key_Home);
        Press(dialog, "DeleteButton");
    });
    EXPECT_FALSE(Schemes.Modified());
    EXPECT_THAT(Shown.Texts(),
                ElementsAre("Navnet 'NONE' kan ikke benyttes!", "Navnet 'a>b' kan ikke benyttes!",
                            "Dette navn er allerede i brug til en standardindstilling, der ikke må ændres!"_dk,
                            "Der findes allerede en indstilling med dette navn!\nOverskriv denne indstilling?",
                            "Denne indstilling er en standardindstilling, der ikke må slettes!"_dk));

    Shown.Answers = {Answer::Ok};
    Edit([](QDialog& dialog) { SaveAs(dialog, "Egen"); });
    EXPECT_TRUE(Schemes.Modified());
}

TEST_F(FontDialog, TheNameOfASchemeMayNotBeBlank) {
    Edit([](QDialog& dialog) {
        const NextDialog input([](QDialog& form) {
            Type(form, "  ");
            Type(form, Qt::Key_Return);
            Type(form, Qt::Key_Escape);
            EXPECT_TRUE(form.isVisible());
            Press(form, "CancelButton");
        });
        Press(dialog, "SaveAsButton");
    });
    EXPECT_THAT(Shown.Texts(), ElementsAre("Der er ikke indtastet noget!"));
    EXPECT_FALSE(Schemes.Modified());
}

}  // namespace
}  // namespace tavolin
