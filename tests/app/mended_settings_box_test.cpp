#include <algorithm>
#include <cstdlib>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/running_app.h"
#include "core/encoding.h"
#include "platform/qt_messages.h"
#include "platform/qt_text.h"
#include "support/child_process.h"
#include "support/modal_dialogs.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;

/// The size of the screen that a run of the test is given, as "1280x800".
constexpr const char* kScreenSize = "TAVOLIN_TEST_SCREEN";

/// Every option stored with a type of its own, so that a document names each of its own in one long box.
struct MendedSettingsBox : testing::Test, RunningApp {
    void SetUp() override {
        for (const auto& [key, name] : DefaultOptions().Names()) {
            const bool isText = std::holds_alternative<std::string>(Stored.Get(key, name));
            Stored.Put(key, name, isText ? MemorySettings::Value(7) : "roed");
        }
        // The main window's few are told of here, in a box of their own.
        Start();
    }
};

/// The area of its text, which lies within the box, and the box with its buttons within the screen. The text wraps
/// within the area, and a text taller than the area shows the scroll bar.
QScrollArea* ExpectWithinScreen(QMessageBox& box) {
    const QRect screen = box.screen()->availableGeometry();
    if (const char* size = std::getenv(kScreenSize)) {
        EXPECT_EQ(fmt::format("{}x{}", screen.width(), screen.height()), size);
    }
    EXPECT_TRUE(screen.contains(box.frameGeometry()));
    QAbstractButton* const ok = box.button(QMessageBox::Ok);
    EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
    const auto inBox = [&](const QWidget& part) {
        return box.rect().contains(QRect(part.mapTo(&box, QPoint()), part.size()));
    };
    auto* const area = box.findChild<QScrollArea*>("MessageArea");
    if (!area) return nullptr;
    EXPECT_TRUE(inBox(*area));
    const auto* const label = qobject_cast<QLabel*>(area->widget());
    if (!label) return nullptr;
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(label->width(), area->viewport()->width());
    const QScrollBar& bar = *area->verticalScrollBar();
    EXPECT_EQ(bar.isVisible(), label->height() > area->viewport()->height());
    EXPECT_TRUE(!bar.isVisible() || inBox(bar));
    return area;
}

TEST_F(MendedSettingsBox, FitsTheScreenWrapsItsLinesAndScrollsByTheKeys) {
    QtMessages messages;
    const ScopedMessageSink onScreen(messages);
    bool shown = false;
    NextDialog user([&](QMessageBox& box) {
        shown = true;
        const QScopeGuard close([&] {
            if (box.isVisible()) box.reject();
        });
        EXPECT_GE(box.text().count('\n'), 128);
        QScrollArea* const area = ExpectWithinScreen(box);
        ASSERT_TRUE(area);
        QScrollBar& bar = *area->verticalScrollBar();
        EXPECT_TRUE(bar.isVisible());

        // The keys go where the user's would, to the widget with the focus.
        QWidget* const focus = box.focusWidget();
        ASSERT_TRUE(focus);
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(focus, key, Qt::NoModifier, 150);
            return bar.value();
        };
        ASSERT_GT(bar.maximum(), bar.singleStep());
        const auto within = [&](int value) { return std::clamp(value, 0, bar.maximum()); };
        EXPECT_EQ(press(Qt::Key_Down), bar.singleStep());
        EXPECT_EQ(press(Qt::Key_PageDown), within(bar.singleStep() + bar.pageStep()));
        EXPECT_EQ(press(Qt::Key_Up), within(bar.singleStep() + bar.pageStep()) - bar.singleStep());
        EXPECT_EQ(press(Qt::Key_PageUp), 0);
        QAbstractButton* const ok = box.button(QMessageBox::Ok);
        EXPECT_EQ(box.defaultButton(), ok);
        const QAbstractButton* pressed = nullptr;
        QObject::connect(&box, &QMessageBox::buttonClicked, [&](const QAbstractButton* button) { pressed = button; });
        press(Qt::Key_Return);
        EXPECT_EQ(pressed, ok);
    });
    Space->NewDocument(2023, {});
    EXPECT_TRUE(shown);
}

/// Lines as long as those of the box of mended print fonts, and so few that the text would fit the screen unwrapped:
/// wrapped as narrowly as a box makes itself for a long text, they would be taller than the screen.
TEST(LongLinesBox, KeepsItsButtonsOnTheScreenWhenItsLinesWrap) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::string text = "Disse indstillinger kunne ikke bruges, og hver er sat tilbage til sin standardværdi:"_dk;
    while (QFontMetrics(QApplication::font("QLabel")).boundingRect(QRect(), 0, ToQString(text)).height() <
           screen.height() / 2) {
        const int line = static_cast<int>(std::ranges::count(text, '\n'));
        text += fmt::format(
            "\nUdskriftsskrifttyper: Kolonneoverskrift niveau {0} / Kolonneoverskrift noter, skrifttype "
            "(Print\\CH{0}\\FontName) er gemt med en forkert type",
            line);
    }
    QtMessages messages;
    NextDialog user([&](QMessageBox& box) {
        const QScopeGuard close([&] { box.button(QMessageBox::Ok)->click(); });
        EXPECT_TRUE(ExpectWithinScreen(box));
    });
    EXPECT_EQ(messages.Show({.Text = text, .Icon = MessageIcon::Warning}), Answer::Ok);
}

/// Qt has one screen size in a process, so the tests above run in a process of its own on each screen.
TEST(MendedSettingsBoxOnScreens, FitsEveryCommonScreen) {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const PrivateFolder folder;
    for (const std::string size : {"1024x768", "1152x864", "1280x800", "1280x1024", "1366x768", "1920x1080"}) {
        SCOPED_TRACE(size);
        const std::size_t by = size.find('x');
        const fs::path screen = WriteTestFile(
            folder / (size + ".json"),
            fmt::format(R"({{"screens": [{{"width": {}, "height": {}}}]}})", size.substr(0, by), size.substr(by + 1)));
        ChildProcess run({"env", std::string(kScreenSize) + '=' + size, program.string(),
                          "--gtest_filter=MendedSettingsBox.*:LongLinesBox.*", "-platform",
                          "offscreen:configfile=" + screen.string()});
        EXPECT_TRUE(run.Succeeded());
        EXPECT_THAT(run.Output(), testing::HasSubstr("[  PASSED  ] 2 tests."));
    }
}

}  // namespace
}  // namespace tavolin
