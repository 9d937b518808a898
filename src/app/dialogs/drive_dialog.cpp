#include "app/dialogs/drive_dialog.h"

#include <algorithm>
#include <chrono>

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>

#include "platform/drawing/qt_fonts.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kRefreshInterval(500);

bool IsRemovable(const QStorageInfo& volume) {
    if (volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf") return true;
    const QString device = "/sys/class/block/" + QFileInfo(QFile::decodeName(volume.device())).fileName();
    // A partition has no flag of its own; its disk is the folder above it.
    QFile flag(device + (QFile::exists(device + "/partition") ? "/../removable" : "/removable"));
    return flag.open(QFile::ReadOnly) && flag.read(1) == "1";
}

class TParamFileSearchForm : public ModalDialog {
public:
    explicit TParamFileSearchForm(const DriveLister& listDrives)
        : ModalDialog(nullptr, "ParamFileSearchForm", "Angiv placeringen af Tavolin parameterfilen (Tavolin.xml)"),
          fListDrives(listDrives),
          fDriveBox(new QComboBox(this)) {
        fDriveBox->setObjectName("DriveBox");
        fDriveBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

        auto* const buttons = new QVBoxLayout;
        buttons->addWidget(MakeOkButton());
        buttons->addWidget(MakeCancelButton());
        auto* const row = new QHBoxLayout;
        row->addLayout(MakeQuestion());
        row->addLayout(buttons);
        Stack({row});

        FillDriveBox();
        ConnectGuarded(&fRefresh, &QTimer::timeout, this, "TParamFileSearchForm::FillDriveBox",
                       [this] { FillDriveBox(); });
        fRefresh.start(kRefreshInterval);
    }

    /// Empty when there is none.
    fs::path Drive() const { return fDriveBox->currentIndex() < 0 ? fs::path() : fDrives[fDriveBox->currentIndex()]; }

private:
    QLayout* MakeQuestion() {
        auto* const column = new QVBoxLayout;
        for (const char* line : {"Filen \"Tavolin.xml\" blev ikke fundet!",
                                 "Indsæt disketten eller CD-ROMmen fra Tavolin. ", "Klik på OK når dette er gjort."}) {
            QLabel* const label = MakeLabel(line);
            label->setFont(ToQFont({.Name = "Arial", .Size = 10}));
            column->addWidget(label);
        }
        auto* const row = new QHBoxLayout;
        row->addWidget(MakeLabel("Angiv det benyttede diskette/CD-ROM drev:"));
        row->addWidget(fDriveBox);
        column->addLayout(row);
        return column;
    }

    void FillDriveBox() {
        std::vector<fs::path> drives = fListDrives();
        if (drives == fDrives) return;
        const fs::path chosen = Drive();
        fDrives = std::move(drives);
        fDriveBox->clear();
        for (const fs::path& drive : fDrives) {
            fDriveBox->addItem(PathToQString(drive));
            if (drive == chosen) fDriveBox->setCurrentIndex(fDriveBox->count() - 1);
        }
    }

    const DriveLister& fListDrives;
    std::vector<fs::path> fDrives;
    QComboBox* fDriveBox;
    QTimer fRefresh;
};

}  // namespace

std::vector<fs::path> RemovableDrives() {
    std::vector<fs::path> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (IsRemovable(volume)) drives.push_back(PathFromQString(volume.rootPath()));
    }
    std::ranges::sort(drives);
    return drives;
}

std::optional<fs::path> AskForDrive(const DriveLister& listDrives) {
    TParamFileSearchForm form(listDrives);
    return form.Run() ? std::optional(form.Drive()) : std::nullopt;
}

}  // namespace tavolin
