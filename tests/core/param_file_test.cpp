#include "core/params/param_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "support/errors.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

class ParamFile : public testing::Test {
protected:
    PrivateFolder folder;
    std::filesystem::path path = folder / "tree.xml";
    TParamFile file;
};

TEST_F(ParamFile, SavesItsLayoutAndLoadsItBack) {
    TTavoParamNode& top = file.RootNode().CreateNode("A");
    top.SetAttribute("x", "1");
    top.SetAttribute("y", "MS Sans Serif");
    top.CreateNode("B", "5");
    top.CreateNode("C", "Courier new");
    top.CreateNode("D").SetAttribute("z", "");
    file.Save(path);

    EXPECT_FALSE(file.Modified());
    EXPECT_EQ(ReadTestFile(path),
              "  <A x=1 y=\"MS Sans Serif\">\r\n"
              "    <B> 5 </B>\r\n"
              "    <C> \"Courier new\" </C>\r\n"
              "    <D z=\" \"> </D>\r\n"
              "  </A>\r\n");
    TParamFile loaded;
    loaded.Load(path);
    EXPECT_EQ(loaded.FindNode({"A"})->GetAttribute("Y"), "MS Sans Serif");
    EXPECT_EQ(loaded.FindNode({"A", "", "C"})->Value(), "Courier new");
    EXPECT_EQ(loaded.FindNode({"A", "D"})->GetAttribute("z"), " ");
}

TEST_F(ParamFile, ALongAttributeListKeepsItsLinesAndFirstValues) {
    TTavoParamNode& node = file.RootNode().CreateNode("A");
    std::vector<std::string> pieces;
    for (int i = 0; i < 250; ++i) {
        const bool repeated = i % 10 == 9;
        node.AppendAttribute(
            {fmt::format("{}{:03}", repeated ? 'N' : 'n', repeated ? i - 9 : i), fmt::format("v{:03}", i)});
        pieces.push_back(fmt::format(" n{0:03}=v{0:03}", repeated ? i - 9 : i));
        if (repeated) pieces.back()[1] = 'N';
    }
    node.AppendAttribute({"æble"_dk, "et \"rødt\""_dk});
    node.AppendAttribute({"ÆBLE"_dk, "grønt"_dk});
    node.AppendAttribute({"tom", ""});
    file.Save(path);

    const auto join = [&](std::size_t from, std::size_t to) {
        return fmt::format("{}", fmt::join(pieces.begin() + from, pieces.begin() + to, ""));
    };
    EXPECT_EQ(ReadTestFile(path), "  <A" + join(0, 101) + "\r\n" + join(101, 202) + "\r\n" + join(202, 250) +
                                      " æble=\"et \"\"rødt\"\"\" ÆBLE=\"et \"\"rødt\"\"\" tom=\" \"> </A>\r\n"_dk);
}

TEST_F(ParamFile, AwkwardValuesReadBack) {
    for (const std::string& value :
         {std::string("\"a"), {"a<b"}, {"<"}, {"sig \"hej\" &amp;"}, {"a\"/"}, std::string(3000, '\xE6')}) {
        TTavoParamNode& node = file.RootNode().GetNode("Et navn");
        node.SetValue(value);
        node.SetAttribute("a", value);
        node.SetAttribute("b", value);
        file.Save(path);
        file.Load(path);
        EXPECT_EQ(file.FindNode({"Et_navn"})->Value(), value);
        EXPECT_EQ(file.FindNode({"Et navn"})->GetAttribute("b"), value);
    }
}

TEST_F(ParamFile, WhatCouldNotBeReadBackIsNotWritten) {
    WriteTestFile(path, "old");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a>b", "", "1"}, {"/a", "", "1"}, {"", "", "1"}, {"a", "x\ty", "1"}, {"a", "x > y", "1"}, {"a", "", "x>y"}};
    for (const auto& [name, value, attribute] : cases) {
        file.Clear();
        file.RootNode().CreateNode(name, value).SetAttribute("n", attribute);
        EXPECT_EQ(Raised([&] { file.Save(path); }).Index(), Error::Write) << name << value << attribute;
    }
    EXPECT_EQ(ReadTestFile(path), "old");
}

TEST_F(ParamFile, AFailedSaveKeepsTheOldFileAndTheMark) {
    WriteTestFile(path, "old");
    file.RootNode().CreateNode("A", "1");
    for (std::size_t room = 0; room < std::string_view("  <A> 1 </A>\r\n").size(); ++room) {
        const Error result = Raised([&] {
                                 const FileSizeLimit limit(room);
                                 file.Save(path);
                             }).Index();
        EXPECT_EQ(result, Error::Write);
        EXPECT_TRUE(file.Modified());
        EXPECT_EQ(ReadTestFile(path), "old");
    }
    EXPECT_EQ(NamesInFolder(folder.Path()), std::vector<std::string>{"tree.xml"});
}

TEST_F(ParamFile, AMissingFolderAsksForAnotherName) {
    file.Save(path);
    EXPECT_FALSE(exists(path)) << "an empty tree is not written";

    file.RootNode().CreateNode("A");
    file.Save(folder / "gone/tree.xml", [](const auto&) { return std::nullopt; });
    EXPECT_TRUE(file.Modified());
    file.Save(folder / "gone/tree.xml", [&](const auto&) { return path; });
    EXPECT_TRUE(exists(path));
}

TEST_F(ParamFile, SiblingsOfOneNameMerge) {
    file.LoadText("<A x=1><B>1</b><C>\"\"</C></A><a></a>");
    file.LoadText("<A x=\"2\"y=3\n><B>2</B><B></B></A>", false);

    const TTavoParamNode& merged = *file.FindNode({"A"});
    EXPECT_EQ(file.RootNode().Children().size(), 2U);
    EXPECT_EQ(merged.Attributes().size(), 3U);
    EXPECT_EQ(merged.GetAttribute("x"), "1");
    EXPECT_EQ(merged.Children().size(), 2U);
    EXPECT_EQ(merged.FindNode("B")->Value(), "2");
}

TEST_F(ParamFile, ABrokenFileNamesItselfAndItsLine) {
    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "<a>";
    const std::tuple<std::string, Error, int> cases[] = {{"<A>\r\n to ord </A>", Error::TagExpected, 2},
                                                         {"<A></A>\n\n</A>", Error::TagExpected, 3},
                                                         {"<A><B></B>x</A>", Error::TagExpected, 1},
                                                         {"< A>", Error::TagWithoutName, 1},
                                                         {"<A x=1\n", Error::UnterminatedTag, 1},
                                                         {"<A =1>", Error::UnterminatedTag, 1},
                                                         {"<A>\n<B></B>", Error::MissingEndTag, 2},
                                                         {"<A>\n</B>\n", Error::OverlappingTags, 2},
                                                         {"<?xml version=\"1.0\"?>", Error::AttributeWithoutValue, 1},
                                                         {"<A>\"x\n\"</A>", Error::UnterminatedText, 1},
                                                         {nested, Error::UnexpectedTag, 1}};
    for (const auto& [text, index, line] : cases) {
        const ETavoExcpt failure = Raised([&] { file.Load(WriteTestFile(path, text)); });
        EXPECT_EQ(failure.Index(), index) << text.substr(0, 40);
        EXPECT_EQ(failure.Message(), path.string() + " linie " + std::to_string(line));
    }
    EXPECT_EQ(Raised([&] { file.Load(folder / "none.xml"); }).Index(), Error::Read);
}

TEST_F(ParamFile, OnlyRealChangesMarkItModified) {
    file.LoadText("<A x=1><B>1</B><C><B>2</B></C></A>");
    file.FindNode({"A"})->SetAttribute("X", "1");
    file.FindNode({"A", "B"})->SetValue("1");
    EXPECT_FALSE(file.DeleteNode({"A", "D"}));
    EXPECT_FALSE(file.Modified());

    EXPECT_TRUE(file.DeleteNode({"A", "C", "", "B", ""}));
    EXPECT_TRUE(file.Modified());
    EXPECT_FALSE(file.FindNode({"A", "C", "B"}));
    EXPECT_TRUE(file.FindNode({"A", "B"}));
}

}  // namespace
}  // namespace tavolin
