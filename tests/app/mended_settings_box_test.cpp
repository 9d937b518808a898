#include <algorithm>
#include <cstdlib>

#include <QAbstractButton>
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
#include "platform/qt_messages.h"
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

TEST_F(MendedSettingsBox, FitsTheScreenWrapsItsLinesAndScrollsByTheKeys) {
    QtMessages messages;
    const ScopedMessageSink onScreen(messages);
    bool shown = false;
    NextDialog user([&](QMessageBox& box) {
        shown = true;
        const QScopeGuard close([&] {
            if (box.isVisible()) box.reject();
        });
        const QRect screen = box.screen()->availableGeometry();
        if (const char* size = std::getenv(kScreenSize)) {
            EXPECT_EQ(fmt::format("{}x{}", screen.width(), screen.height()), size);
        }
        EXPECT_GE(box.text().count('\n'), 128);
        EXPECT_TRUE(screen.contains(box.frameGeometry()));
        const auto inBox = [&](const QWidget& part) {
            return box.rect().contains(QRect(part.mapTo(&box, QPoint()), part.size()));
        };
        auto* const area = box.findChild<QScrollArea*>("MessageArea");
        ASSERT_TRUE(area);
        EXPECT_TRUE(inBox(*area));
        QScrollBar& bar = *area->verticalScrollBar();
        EXPECT_TRUE(bar.isVisible());
        EXPECT_TRUE(inBox(bar));
        const auto* const label = qobject_cast<QLabel*>(area->widget());
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_LE(label->width(), area->viewport()->width());
        QAbstractButton* const ok = box.button(QMessageBox::Ok);
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));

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
        EXPECT_EQ(box.defaultButton(), ok);
        const QAbstractButton* pressed = nullptr;
        QObject::connect(&box, &QMessageBox::buttonClicked, [&](const QAbstractButton* button) { pressed = button; });
        press(Qt::Key_Return);
        EXPECT_EQ(pressed, ok);
    });
    Space->NewDocument(2023, {});
    EXPECT_TRUE(shown);
}

/// Qt has one screen size in a process, so the test above runs in a process of its own on each screen.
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
                          "--gtest_filter=MendedSettingsBox.*", "-platform",
                          "offscreen:configfile=" + screen.string()});
        EXPECT_TRUE(run.Succeeded());
        EXPECT_THAT(run.Output(), testing::HasSubstr("[  PASSED  ] 1 test."));
    }
}

}  // namespace
}  // namespace tavolin
