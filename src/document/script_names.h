#pragma once

#include <array>
#include <string_view>

#include "core/encoding.h"

/// Names in a tax year's script that several parts of the document rely on.
namespace tavolin::script_names {

inline constexpr std::string_view kTaxYear = "AarsTal";
inline constexpr std::string_view kStartDate = "StartDato";
inline constexpr std::string_view kEndDate = "SlutDato";
inline constexpr std::string_view kFacilityLevel = "Facil";
inline constexpr std::string_view kFullFacility = "2";

inline constexpr std::string_view kAfterLoading = "DocInit1";
inline constexpr std::string_view kAfterYearIsSet = "DocInit2";
inline constexpr std::string_view kOwnerChange = "EjerSkift";

/// A municipality variable, and the field of the main form whose input check derives the rates from its name.
struct Municipality {
    std::string_view Variable;
    std::string_view NameField;
};

inline constexpr std::array kMunicipalities = {Municipality{"HP.Kommune", "S10Ind.HP.KomNavn"},
                                               Municipality{"ÆF.Kommune"_dk, "S10Ind.ÆF.KomNavn"_dk}};

}  // namespace tavolin::script_names
