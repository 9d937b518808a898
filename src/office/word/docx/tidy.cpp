#include "office/word/docx/tidy.h"

#include <algorithm>
#include <map>

#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"

namespace tavolin {

namespace {

/// Is shown the elements in document order and keeps those that turn out to be unpaired.
class Unpaired {
public:
    void See(pugi::xml_node element, std::string_view name) {
        constexpr std::string_view kStart = "Start";
        constexpr std::string_view kEnd = "End";
        if (name == "w:fldChar" || name == "w:instrText") {
            SeeFieldMark(element);
        } else if (name.ends_with(kStart) && element.attribute("w:id")) {
            fOpenRanges.emplace(RangeKey(element, kStart), element);
        } else if (name.ends_with(kEnd) && element.attribute("w:id")) {
            if (!fOpenRanges.extract(RangeKey(element, kEnd))) fStrays.push_back(element);
        }
    }

    void RemoveAll() {
        for (const auto& range : fOpenRanges) Remove(range.second);
        for (const auto& field : fOpenFields) std::ranges::for_each(field, RemoveFromRun);
        std::ranges::for_each(fStrays, RemoveFromRun);
    }

private:
    using Key = std::pair<std::string_view, std::string_view>;

    static Key RangeKey(pugi::xml_node element, std::string_view suffix) {
        std::string_view kind = element.name();
        kind.remove_suffix(suffix.size());
        return {kind, element.attribute("w:id").value()};
    }

    void SeeFieldMark(pugi::xml_node element) {
        const std::string_view type = element.attribute("w:fldCharType").value();
        if (type == "begin")
            fOpenFields.push_back({element});
        else if (fOpenFields.empty())
            fStrays.push_back(element);
        else if (type == "end")
            fOpenFields.pop_back();
        else
            fOpenFields.back().push_back(element);
    }

    std::multimap<Key, pugi::xml_node> fOpenRanges;
    std::vector<std::vector<pugi::xml_node>> fOpenFields;
    std::vector<pugi::xml_node> fStrays;
};

bool IsParagraphOrControl(pugi::xml_node block) {
    return Is(block, "w:p") || (Is(block, "w:sdt") && Is(block.child("w:sdtContent").last_child(), "w:p"));
}

}  // namespace

void Tidy(pugi::xml_node body) {
    Unpaired unpaired;
    ForEachElement(body, [&](pugi::xml_node element) {
        const std::string_view name = element.name();
        unpaired.See(element, name);
        if (name == "w:tc") {
            const pugi::xml_node last = element.last_child();
            if (!IsParagraphOrControl(IsMarker(last) ? PreviousBlock(last) : last)) element.append_child("w:p");
        }
    });
    unpaired.RemoveAll();
    if (!IsParagraphOrControl(PreviousBlock(body.last_child()))) body.insert_child_before("w:p", body.last_child());
}

}  // namespace tavolin
