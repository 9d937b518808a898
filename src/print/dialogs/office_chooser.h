#pragma once

#include <array>

#include <QWidget>

class QComboBox;
class QLabel;

namespace tavolin {

class TPrintOptions;

/// The address part of the print options: the language and the office of the letter-head, and that office's texts.
class OfficeChooser : public QWidget {
public:
    /// It keeps `OfficeLanguageID` and `OfficeID` of the options at what it shows, from the start.
    explicit OfficeChooser(TPrintOptions& options);

    /// Whether some language has several offices.
    bool HasChoice() const;

private:
    QWidget* MakeOfficePart();
    void FillOfficeList();
    void ShowAddressLines();

    TPrintOptions& fOptions;
    QComboBox* fLanguages;
    QComboBox* fOffices;
    std::array<QLabel*, 3> fAddresses{};
    QWidget* fOfficePart;
};

}  // namespace tavolin
