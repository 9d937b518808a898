#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/messages.h"

namespace tavolin {

/// The message sink while it lives. Questions get the queued answers, and then Cancel.
class RecordedMessages : public Messages {
public:
    std::vector<MessageBox> Boxes;
    std::deque<Answer> Answers;
    int Beeps = 0;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const MessageBox& box : Boxes) texts.push_back(box.Text);
        return texts;
    }

    Answer Show(const MessageBox& box) override {
        Boxes.push_back(box);
        if (box.Buttons == MessageButtons::Ok) return Answer::Ok;
        if (Answers.empty()) return Answer::Cancel;
        const Answer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void Beep() override { ++Beeps; }

private:
    ScopedMessageSink fInstalled{*this};
};

}  // namespace tavolin
