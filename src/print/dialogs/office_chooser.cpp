#include "print/dialogs/office_chooser.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "config/print_options.h"
#include "core/text.h"
#include "platform/guarded_slot.h"
#include "platform/modal_dialog.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

constexpr int kAddressLines = 3;
constexpr int kDroppedOffices = 12;
constexpr int kLeastWidth = 200;

struct AddressPart {
    const char* Name;
    const char* Caption;
    std::string Office::* Text;
};

constexpr std::array<AddressPart, 3> kAddressParts = {{{"Off1Addr", "Kontor", &Office::Address1},
                                                       {"Off2Addr", "Post", &Office::Address2},
                                                       {"Off3Addr", "Tele", &Office::Address3}}};

struct ListedOffice {
    QString Name;
    int Number;
};

/// The offices that have a name, by number.
std::vector<ListedOffice> ListedOffices(const TAddresses& set) {
    std::vector<ListedOffice> listed;
    for (int number = 1; const Office& office : set.Offices) {
        if (const std::string_view name = Trim(office.Name); !name.empty()) listed.push_back({ToQString(name), number});
        ++number;
    }
    return listed;
}

}  // namespace

OfficeChooser::OfficeChooser(TPrintOptions& options)
    : fOptions(options), fLanguages(new QComboBox(this)), fOffices(new QComboBox(this)), fOfficePart(MakeOfficePart()) {
    fLanguages->setObjectName("AddressLanguageBox");
    for (const TAddresses& set : options.GetAddressCollection().Sets()) fLanguages->addItem(ToQString(set.Language));
    if (options.OfficeLanguageID < 0 || options.OfficeLanguageID >= fLanguages->count()) options.OfficeLanguageID = 0;
    fLanguages->setCurrentIndex(options.OfficeLanguageID);
    if (fLanguages->count() > 0) FillOfficeList();

    fLanguages->setMinimumWidth(kLeastWidth);
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(MakeLabel("Adressesprog:"));
    layout->addWidget(fLanguages);
    layout->addWidget(fOfficePart);
    layout->addStretch();

    ConnectGuarded(fLanguages, &QComboBox::currentIndexChanged, this, "TPrintOptionsWin::AddressLanguageBoxChange",
                   [this](int index) {
                       fOptions.OfficeLanguageID = index;
                       FillOfficeList();
                   });
    ConnectGuarded(fOffices, &QComboBox::currentIndexChanged, this, "TPrintOptionsWin::OfficeListChange", [this] {
        fOptions.OfficeID = fOffices->currentData().toInt();
        ShowAddressLines();
    });
}

bool OfficeChooser::HasChoice() const {
    return std::ranges::any_of(fOptions.GetAddressCollection().Sets(),
                               [](const TAddresses& set) { return ListedOffices(set).size() > 1; });
}

QWidget* OfficeChooser::MakeOfficePart() {
    fOffices->setObjectName("OfficeList");
    fOffices->setMaxVisibleItems(kDroppedOffices);
    auto* const part = new QWidget(this);
    auto* const layout = new QVBoxLayout(part);
    layout->setContentsMargins({});
    layout->addWidget(MakeLabel("Kontor:"));
    layout->addWidget(fOffices);
    for (std::size_t i = 0; i < kAddressParts.size(); ++i) {
        QLabel* const label = fAddresses[i] = MakeLabel({});
        label->setObjectName(kAddressParts[i].Name);
        label->setAlignment(Qt::AlignTop);
        label->setMinimumHeight(kAddressLines * label->fontMetrics().lineSpacing());
        auto* const group = new QGroupBox(kAddressParts[i].Caption);
        (new QVBoxLayout(group))->addWidget(label);
        layout->addWidget(group);
    }
    return part;
}

void OfficeChooser::FillOfficeList() {
    std::vector<ListedOffice> offices =
        ListedOffices(fOptions.GetAddressCollection().Sets()[fOptions.OfficeLanguageID]);
    if (std::ranges::count(offices, fOptions.OfficeID, &ListedOffice::Number) == 0) {
        fOptions.OfficeID = offices.empty() ? 0 : offices.back().Number;
    }
    std::ranges::stable_sort(offices, QCollator(QLocale(QLocale::Danish)), &ListedOffice::Name);

    const QSignalBlocker unheard(fOffices);
    fOffices->clear();
    for (const ListedOffice& office : offices) fOffices->addItem(office.Name, office.Number);
    fOffices->setCurrentIndex(fOffices->findData(fOptions.OfficeID));
    fOfficePart->setHidden(offices.size() < 2);
    ShowAddressLines();
}

void OfficeChooser::ShowAddressLines() {
    const Office office = fOptions.GetOfficeAddress().value_or(OfficeAddress());
    for (std::size_t i = 0; i < kAddressParts.size(); ++i) {
        const QStringList lines = ToQString(office.*kAddressParts[i].Text).split(QChar(kAddressLineBreak));
        fAddresses[i]->setText(lines.mid(0, kAddressLines).join('\n'));
    }
}

}  // namespace tavolin
