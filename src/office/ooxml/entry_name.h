#pragma once

#include <string>
#include <string_view>

// An entry is named by its path in the package, without a leading slash: "xl/workbook.xml".

namespace tavolin {

/// Stands for the package itself as the source of relationships.
inline constexpr std::string_view kPackageRoot;

/// Equal for names of the same entry, which may differ in case, slashes and percent escapes.
std::string EntryKey(std::string_view name);
/// Whether an archive's name stays inside the package: it neither starts at a root or a drive nor steps up a folder.
/// Unpacked by another program, any other name would land outside the folder that it unpacks to.
bool StaysInPackage(std::string_view name);
/// "word/" for "word/document.xml".
std::string_view EntryFolder(std::string_view name);
/// "png" for "word/media/image1.png"; empty when there is none.
std::string_view EntryExtension(std::string_view name);
/// The entry that lists the relationships of `source`.
std::string RelationshipsEntry(std::string_view source);

/// The entry that a relationship of `source` means by `target`.
std::string ResolveTarget(std::string_view source, std::string_view target);
/// The target by which a relationship of `source` names `entry`.
std::string RelativeTarget(std::string_view source, std::string_view entry);

}  // namespace tavolin
