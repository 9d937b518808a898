#include "office/word/docx/bookmarks.h"

#include <algorithm>

#include "core/text.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"
#include "office/word/docx/word_document.h"

namespace tavolin {

namespace {

struct Bookmark {
    pugi::xml_node Start;
    pugi::xml_node End;

    std::string_view Name() const { return Start.attribute("w:name").value(); }
};

std::vector<Bookmark> AllBookmarks(pugi::xml_node story) {
    std::vector<Bookmark> bookmarks;
    std::map<std::string_view, pugi::xml_node> open;
    ForEachElement(story, [&](pugi::xml_node element) {
        if (Is(element, "w:bookmarkStart")) {
            open[element.attribute("w:id").value()] = element;
        } else if (Is(element, "w:bookmarkEnd")) {
            if (const auto start = open.extract(element.attribute("w:id").value()))
                bookmarks.push_back({start.mapped(), element});
        }
    });
    return bookmarks;
}

/// Word stores a text box twice, for newer and for older readers, and so the bookmarks in it.
std::vector<Bookmark> Named(pugi::xml_node story, std::string_view name) {
    std::vector<Bookmark> bookmarks = AllBookmarks(story);
    std::erase_if(bookmarks, [&](const Bookmark& bookmark) { return !EqualsIgnoreCase(bookmark.Name(), name); });
    return bookmarks;
}

void Label(const Bookmark& bookmark, std::string_view name, int id) {
    EnsureAttribute(bookmark.Start, "w:id") = id;
    EnsureAttribute(bookmark.Start, "w:name") = std::string(name).c_str();
    EnsureAttribute(bookmark.End, "w:id") = id;
}

/// A bookmark that takes in a paragraph's end stands between paragraphs or rows: the place after it is the start of
/// the next paragraph.
pugi::xml_node MoveIntoParagraph(pugi::xml_node end) {
    for (pugi::xml_node holder = end.parent(); holder && !Is(holder, "w:txbxContent"); holder = holder.parent()) {
        if (Is(holder, "w:p")) return end;
    }
    while (Is(end.parent(), "w:tr") || Is(end.parent(), "w:tbl"))
        end.parent().parent().insert_move_after(end, end.parent());
    pugi::xml_node next = end.next_sibling();
    while (IsMarker(next)) next = next.next_sibling();
    if (!Is(next, "w:p")) next = end.parent().insert_child_after("w:p", end);
    return next.insert_move_after(end, Properties(next));
}

void InsertAfter(pugi::xml_node end, std::string_view text) {
    pugi::xml_node previous = MoveIntoParagraph(end);
    while (previous && !Is(previous, "w:r")) previous = previous.previous_sibling();
    const pugi::xml_node format = (previous ? previous : Enclosing(end, "w:p").child("w:pPr")).child("w:rPr");
    pugi::xml_node run = end.parent().insert_child_after("w:r", end);
    CopyProperties(format, run);

    const pugi::xml_node cursor = run.append_child("w:t");
    const std::vector<std::string_view> lines = SplitParagraphs(text);
    for (const std::string_view& line : lines) {
        WriteText(run, cursor, ToUtf8(line));
        if (&line != &lines.back()) SplitParagraphBefore(cursor);
    }
    RemoveFromRun(cursor);
}

}  // namespace

void AddBookmark(WordDocument& document, std::string_view name, const DocxRow& row) {
    pugi::xml_node paragraph = row.Node().find_node([](pugi::xml_node node) { return Is(node, "w:p"); });
    if (!paragraph) return;
    const pugi::xml_node start = paragraph.insert_child_after("w:bookmarkStart", Properties(paragraph));
    Label({start, paragraph.insert_child_after("w:bookmarkEnd", start)}, name, document.NewId());
}

void InsertAfterBookmark(WordDocument& document, std::string_view name, std::string_view text) {
    for (const std::string& story : document.Stories()) {
        for (const Bookmark& bookmark : Named(document.Contents().Xml(story), name)) {
            document.Contents().Edit(story);
            InsertAfter(bookmark.End, text);
        }
    }
}

pugi::xml_node FindBookmarkEnd(WordDocument& document, std::string_view name) {
    const std::vector<Bookmark> bookmarks = Named(document.Body(), name);
    return bookmarks.empty() ? pugi::xml_node() : MoveIntoParagraph(bookmarks.front().End);
}

void MoveBookmarkTo(WordDocument& document, std::string_view name, pugi::xml_node run) {
    for (const Bookmark& old : Named(run.root(), name)) {
        Remove(old.Start);
        Remove(old.End);
    }
    pugi::xml_node parent = run.parent();
    Label({parent.insert_child_before("w:bookmarkStart", run), parent.insert_child_after("w:bookmarkEnd", run)}, name,
          document.NewId());
}

std::map<std::string, std::string> BookmarkTexts(const WordDocument& document) {
    std::map<std::string, std::string> texts;
    for (const Bookmark& bookmark : AllBookmarks(document.Body())) {
        if (bookmark.Start.parent() != bookmark.End.parent() || !Is(bookmark.Start.parent(), "w:p")) continue;
        std::string text;
        for (pugi::xml_node node = bookmark.Start; node != bookmark.End; node = node.next_sibling()) {
            if (Is(node, "w:del")) continue;
            ForEachElement(node, [&](pugi::xml_node element) { text += NodeText(element); });
        }
        if (!text.empty()) texts[UpperText(bookmark.Name())] = text;
    }
    return texts;
}

}  // namespace tavolin
