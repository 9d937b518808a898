#pragma once

#include "mkyear/source_reader.h"

namespace tavolin::mkyear {

class VariableTable {
public:
    /// Each reads what follows its keyword.
    void ReadVersion(SourceReader& in);
    void ReadRecord(SourceReader& in);

    std::string Bytes() const;

private:
    std::string fVersion{1, 0};
    std::string fRecords;
};

}  // namespace tavolin::mkyear
