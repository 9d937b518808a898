#include "platform/qt_desktop.h"

#include <algorithm>
#include <chrono>

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/files/paths.h"
#include "core/files/private_folder.h"
#include "platform/qt_text.h"
#include "platform/run_program.h"

namespace tavolin {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kQueryTime = 10s;
constexpr std::chrono::milliseconds kConverterStartTime = 120s;
constexpr std::chrono::milliseconds kTimePerFile = 30s;

bool HasProgramFor(const QString& fileName) {
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty()) return false;
    const QString type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
    return !RunProgram(query, {"query", "default", type}, kQueryTime).value_or(QByteArray()).trimmed().isEmpty();
}

}  // namespace

bool QtDesktop::OpenFile(const fs::path& file) {
    const QString name = PathToQString(FullPath(file));
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty() || !HasProgramFor(name)) return false;
    QProcess process;
    process.setProgram(opener);
    // A URL is ASCII, so that no locale can spoil the name on its way.
    process.setArguments({QString::fromLatin1(QUrl::fromLocalFile(name).toEncoded())});
    process.setProcessEnvironment(ProgramEnvironment());
    // The opener may run for as long as the user works on the file, so its result cannot be waited for.
    return process.startDetached();
}

Desktop::Conversion QtDesktop::Convert(const std::vector<fs::path>& files, std::string_view extension,
                                       const fs::path& folder, const std::function<bool()>& keepWaiting) {
    const QString converter = QStandardPaths::findExecutable("soffice");
    if (converter.isEmpty()) return Conversion::NoConverter;

    // With the user's own profile the work would be handed to a LibreOffice that is already open.
    const PrivateFolder profile;
    QStringList arguments = {
        "-env:UserInstallation=" + QUrl::fromLocalFile(PathToQString(profile.Path())).toString(QUrl::FullyEncoded),
        "--headless",
        "--norestore",
        "--convert-to",
        ToQString(extension),
        "--outdir",
        PathToQString(FullPath(folder))};
    for (const fs::path& file : files) arguments << PathToQString(FullPath(file));

    const auto converted = [&](const fs::path& file) {
        return FileExists(folder / file.filename().replace_extension(extension));
    };
    const std::chrono::milliseconds limit = kConverterStartTime + kTimePerFile * std::ssize(files);
    const bool ended = RunProgram(converter, arguments, limit, keepWaiting).has_value();
    return ended && std::ranges::all_of(files, converted) ? Conversion::Done : Conversion::Failed;
}

}  // namespace tavolin
