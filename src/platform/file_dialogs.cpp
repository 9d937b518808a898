#include "platform/file_dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>

#include "core/files/paths.h"
#include "core/text.h"
#include "platform/qt_messages.h"
#include "platform/qt_text.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

/// Qt takes the patterns from the last parentheses of a filter's text.
QStringList NameFilters(std::string_view filter) {
    QStringList filters;
    const std::vector<std::string_view> pieces = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const std::string_view description = Trim(pieces[i].substr(0, pieces[i].rfind("(*")));
        const std::string patterns = ReplaceAll(ReplaceAll(LowerText(pieces[i + 1]), "*.*", "*"), ";", " ");
        filters << ToQString(description) + " (" + ToQString(patterns) + ')';
    }
    return filters;
}

/// A name with a wildcard, such as the "*.tvk" that the dialogs for documents start with, picks files to show and is
/// never a file to make or to open.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList files = selectedFiles();
        const bool isPattern = std::ranges::any_of(files, [](const QString& file) {
            const QString name = QFileInfo(file).fileName();
            return name.contains('*') || name.contains('?');
        });
        if (!isPattern) QFileDialog::accept();
    }
};

std::optional<fs::path> Ask(QWidget* parent, const FileQuestion& question, QFileDialog::FileMode fileMode) {
    FileDialog dialog(parent ? parent : DialogParent());
    dialog.setObjectName("FileDialog");
    // The desktop's own dialog would match patterns by case and speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly, fileMode == QFileDialog::Directory);
    dialog.setFileMode(fileMode);
    dialog.setAcceptMode(fileMode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(ToQString(question.DefaultExtension));
    if (!question.Title.empty()) dialog.setWindowTitle(ToQString(question.Title));
    if (!question.Filter.empty()) dialog.setNameFilters(NameFilters(question.Filter));
    if (FolderExists(question.Folder)) dialog.setDirectory(PathToQString(question.Folder));
    if (!question.FileName.empty()) dialog.selectFile(PathToQString(question.FileName));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return PathFromQString(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<fs::path> AskFileToOpen(QWidget* parent, const FileQuestion& question) {
    return Ask(parent, question, QFileDialog::ExistingFile);
}

std::optional<fs::path> AskFileToSave(QWidget* parent, const FileQuestion& question) {
    return Ask(parent, question, QFileDialog::AnyFile);
}

std::optional<fs::path> BrowseForFolder(QWidget* parent, std::string_view title, const fs::path& startFolder) {
    return Ask(parent, {.Title = std::string(title), .Folder = startFolder}, QFileDialog::Directory);
}

std::optional<fs::path> PromptFileNameSave(const fs::path& presentName) {
    FileQuestion question{.Filter = "XML files (*.xml)|*.XML", .DefaultExtension = "XML"};
    if (FileExists(presentName)) {
        question.Folder = presentName.parent_path();
        question.FileName = presentName;
    }
    return AskFileToSave(nullptr, question);
}

}  // namespace tavolin
