#pragma once

#include <gtest/gtest.h>

#include "config/year/tax_year.h"
#include "core/files/read_file.h"
#include "support/errors.h"
#include "support/windowless_document.h"

namespace tavolin {

/// The script of a year, opened as one of its documents does.
struct YearScript {
    explicit YearScript(const TTavoXMLScriptFile& year) : File(year.OpenScript()) { EXPECT_TRUE(Document.Open()); }

    TTavoMemoryFile File;
    EReadFile Reader{File};
    WindowlessDocument Document{Reader};
};

}  // namespace tavolin
