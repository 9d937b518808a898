#pragma once

#include <vector>

#include "print/word_printout.h"

namespace tavolin {

class Desktop;

/// Makes the documents of the requests under a progress window, and prints them or leaves them open.
/// Nothing is delivered unless all of them could be made.
class TWordPrintoutImpl final : public TWordPrintout {
public:
    TWordPrintoutImpl(const WordJob& job, Desktop& desktop) : fJob(job), fDesktop(desktop) {}

    void AddPrint(WordRequest request) override { fRequests.push_back(std::move(request)); }
    Error Print() override;

private:
    WordJob fJob;
    Desktop& fDesktop;
    std::vector<WordRequest> fRequests;
};

/// The desktop must outlive the factory and its printouts.
WordPrintoutFactory WordPrintouts(Desktop& desktop);

}  // namespace tavolin
