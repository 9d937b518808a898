#include <cstdlib>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/artwork.h"
#include "app/dialogs/drive_dialog.h"
#include "app/main_window.h"
#include "app/workspace.h"
#include "config/parameter_file.h"
#include "core/files/paths.h"
#include "core/heap.h"
#include "platform/qt_messages.h"
#include "platform/registry.h"

namespace tavolin {
namespace {

void SpeakDanish(QApplication& application) {
    QLocale::setDefault({QLocale::Danish, QLocale::Denmark});
    auto* const translator = new QTranslator(&application);
    if (translator->load("qtbase_da", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

void RunProgram(const CommandLine& commandLine) {
    const auto parameters = GetParameters(ExecutableFolder(), [] { return AskForDrive(); });
    if (!parameters) return;

    TZQRegistry settings;
    Workspace workspace(*parameters, settings);
    TZQMainWindow window(workspace);
    window.Start(commandLine);
    QApplication::exec();
}

}  // namespace
}  // namespace tavolin

int main(int argc, char** argv) {
    using namespace tavolin;

    KeepFreedMemory();
    // Qt sees only the program's name, or it would take a notes file such as "-style" for an option of its own.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    QApplication::setApplicationName("Tavolin");
    QApplication::setWindowIcon(ProgramIcon());
    SpeakDanish(application);

    QtMessages messages;
    const ScopedMessageSink sink(messages);
    const bool ended = Guarded("main", [&] { RunProgram(ParseCommandLine({argv + 1, argv + argc})); });
    return ended ? EXIT_SUCCESS : EXIT_FAILURE;
}
