#include "window_fixture.h"

#include <algorithm>

#include <QMenuBar>
#include <QPointer>

#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::string_view kForms = R"(
text Format.Box = "Talfejl"
text Date.Box = "Datofejl"
text Limit.Box = "Listefejl"
button Ret cancel "Ret"
box Talfejl "Tal" { "Ikke et tal"; buttons Ret }
box Datofejl "Dato" { "Ikke en dato"; buttons Ret }
box Listefejl "Liste" { "Ikke tilladt"; buttons Ret }

number Loen; number Bonus; number Boern; number Renter; number Gebyr; number Gave; number Uden; number Klik = 0
text Navn; text Dato; text Gift = "Nej"; text Partner; text Farve = "Gul"; text Lang = "En meget lang tekst"
text By; text Notat
number Belob:2; number Pct:3; number Sats:2
formula Sum = Loen + Bonus + Renter
key Loen art=12 principal; key Sum art=13 principal
texts JaNej { "Ja" "Nej" }
texts Farver { "Gul" "Hvid" "Sort" }
texts Satser { "1.5" "2.250" "3" }
texts Byer { "Aalborg" "Aarhus" "Odense" "Aabenraa" }
number NextYear; number NytYear.Opdater; text NytYear.MedNoter
texts NytAarsTal
procedure EjerSkift { }
procedure GrundOpdater { }

item VisSide "Sider" open list Sider
item Naeste "Frem" next
item Forrige "Tilbage" previous
item Streg "-"
item Tael "Klik" { inc Klik; enable Skjult }
item Skjult "Skjult" disabled { }
item VisLang "Lang" open LangForm
item SkiftAar "Skift" open NytYear
menu Mere "Mere" { VisLang SkiftAar }
menu Beregning "Beregning" { VisSide Naeste Forrige Streg Tael Skjult menu Mere }
menulist Hovedmenu { Beregning }
namelist Sider menus Hovedmenu { Side1 Side2 }

form Hoved "Indkomst" menus Hovedmenu {
    "Løn"     field Loen 12 12 input; field Bonus 30 12 input
    "Sum"     field Sum 12 12;        field Klik 30 12
    "Navn"    field Navn 12 12 input; field Lang 30 10 input
    "Dato"    field Dato 12 12 input format "D"
    "Børn"    field Boern 12 12 input legal (0..9)
    "Gift"    field Gift 12 12 input choices JaNej
    "Partner" field Partner 12 12 display when Gift ("Ja": input)
    "Farve"   field Farve 12 12 input choices Farver legal choices "Yndlingsfarve"; field By 50 12 input choices Byer
    "Renter"  field Renter 12 12 link Under:Gebyr; field Notat 50 12 input format "A"
    "Uden"    field Uden 12 12 input format "B"
}
form Under "Renter & gebyrer" {
    "Renter" field Renter 12 12 input
    "Gebyr"  field Gebyr 12 12 input
    "Gave"   field Gave 12 12 link Dyb
}
form Beloeb "Beløb" {
    "Beløb" field Belob 12 14 input format "2"
    "Pct"   field Pct 12 12 input format "3"
    "Renter" field Renter 12 12 link Under
    "Sats"  field Sats 12 12 input choices Satser
}
form Dyb "Gaver" { "Gave" field Gave 12 12 input }
form Side1 "Side 1" menus Hovedmenu { "Løn" field Loen 12 12 input }
form Side2 "Side 2" menus Hovedmenu { "Bonus" field Bonus 12 12 input }
form GrundOplys "Grund" { "Navn" field Navn 12 12 input }
form NytYear "Skift år" { "Opdater" field NytYear.Opdater 12 2 input }
form Aarsskift "Årsskift" { "Skift" field AarsTal 12 6 link NytYear }
)";

/// "LangForm" is higher than the screen, and has the fields R0 to R99.
std::string Year() {
    std::string variables;
    std::string longForm = "form LangForm \"Lang\" menus Hovedmenu {\n";
    for (int row = 0; row < 100; ++row) {
        const std::string name = "R" + std::to_string(row);
        variables += "number " + name + "\n";
        longForm += "\"Linje\" field " + name + " 12 12 input\n";
    }
    return ReplaceAll(kYearFrame, "field AarsTal 10 6", "field AarsTal 10 6; field Sum 20 12") + std::string(kForms) +
           variables + longForm + "}\n";
}

}  // namespace

WindowTest::WindowTest() : Host(Year()), Document(Host.NewDocument()) {
    Settle();
}

void WindowTest::Settle() {
    static QPointer<QWidget> lastForm;
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // There is no window manager to go back to the form when a dialog or a pop-up has closed.
        QWidget* const active = QApplication::activeWindow();
        if (dynamic_cast<FormWindow*>(active)) lastForm = active;
        if ((!active || !active->isVisible()) && lastForm && lastForm->isVisible()) lastForm->activateWindow();
    }
}

std::vector<std::string> WindowTest::OpenWindows() {
    std::vector<std::string> names;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) names.push_back(window->objectName().toStdString());
    }
    std::ranges::sort(names);
    return names;
}

QWidget& WindowTest::Window(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name) return *window;
    }
    throw std::runtime_error("There is no window " + name.toStdString());
}

QLineEdit& WindowTest::Field(const QString& name, const QString& window) {
    return ControlOf<QLineEdit>(Window(window), name);
}

std::string WindowTest::Focused() {
    const QWidget* const focused = QApplication::focusWidget();
    return focused ? focused->objectName().toStdString() : "";
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!QApplication::focusWidget()) throw std::runtime_error("Nothing has the focus");
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    Settle();
}

void WindowTest::Keys(const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, character, {});
    }
}

void WindowTest::Click(QWidget& widget) {
    widget.activateWindow();
    QTest::mouseClick(&widget, Qt::LeftButton);
    Settle();
}

void WindowTest::TypeInto(const QString& name, const QString& text) {
    Click(Field(name));
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(text);
}

QAction& WindowTest::MenuEntry(const QStringList& path) {
    const QWidget* menu = QApplication::activeWindow()->findChild<QMenuBar*>();
    QAction* entry = nullptr;
    for (const QString& caption : path) {
        const QList<QAction*> entries = menu ? menu->actions() : QList<QAction*>();
        const auto found = std::ranges::find(entries, caption, &QAction::text);
        if (found == entries.end()) throw std::runtime_error("There is no menu entry " + caption.toStdString());
        entry = *found;
        menu = entry->menu();
    }
    return *entry;
}

void WindowTest::Choose(const QStringList& path) {
    MenuEntry(path).trigger();
    Settle();
}

std::vector<std::string> WindowTest::Captions(const QWidget& menu, bool onlyEnabled) {
    std::vector<std::string> captions;
    for (const QAction* entry : menu.actions()) {
        if (onlyEnabled && (entry->isSeparator() || !entry->isEnabled())) continue;
        captions.push_back(entry->isSeparator() ? "-" : entry->text().toStdString());
    }
    return captions;
}

NextDialog WindowTest::ExpectBox(const QString& caption) {
    return NextDialog([caption](QDialog& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), caption.toStdString());
        // On a desktop the box has been active by the time that it is answered.
        Settle();
        Type(box, Qt::Key_Return);
    });
}

}  // namespace tavolin
