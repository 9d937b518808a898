#include "platform/qt_text.h"

#include <algorithm>

#include <QFile>

#include "core/encoding.h"

namespace tavolin {

QString ToQString(std::string_view text) {
    QString result(std::ssize(text), Qt::Uninitialized);
    std::ranges::transform(text, result.data(), [](char character) { return QChar(ToUnicode(character)); });
    return result;
}

std::string FromQString(QStringView text) {
    std::string result;
    result.reserve(text.size());
    for (const QChar character : text) {
        if (!character.isLowSurrogate()) result += FromUnicode(character.unicode()).value_or('?');
    }
    return result;
}

bool FitsWindows1252(QStringView text) {
    return std::ranges::all_of(text, [](QChar character) { return FromUnicode(character.unicode()).has_value(); });
}

QString PathToQString(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

std::filesystem::path PathFromQString(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace tavolin
