#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

// What a user sees of a window and does to it. Controls are found by their object names.

namespace tavolin {

template <typename Control = QWidget>
Control& ControlOf(const QObject& window, const QString& name) {
    Control* const control = window.findChild<Control*>(name);
    if (!control) throw std::runtime_error("There is no control " + name.toStdString());
    return *control;
}

inline void Press(const QWidget& window, const QString& button) {
    ControlOf<QAbstractButton>(window, button).click();
}

/// Sends a key, or the keys of a text, to the control of the window that has the focus.
template <typename Keys>
void Type(QWidget& window, Keys keys) {
    QWidget* const focused = window.focusWidget() ? window.focusWidget() : &window;
    if constexpr (std::is_enum_v<Keys>) {
        QTest::keyClick(focused, keys);
    } else {
        QTest::keyClicks(focused, keys);
    }
}

/// The texts of the labels or buttons in a window, in UTF-8. Empty ones are left out.
template <typename Control>
std::vector<std::string> TextsOf(const QWidget& window) {
    std::vector<std::string> texts;
    for (const Control* control : window.findChildren<Control*>()) {
        if (!control->text().isEmpty()) texts.push_back(control->text().toStdString());
    }
    return texts;
}

/// The first column of a list.
inline std::vector<std::string> RowsOf(const QAbstractItemView& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        rows.push_back(list.model()->index(row, 0).data().toString().toStdString());
    return rows;
}

inline void ClickRow(QAbstractItemView& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 0)).center());
}

inline void DoubleClickRow(QAbstractItemView& list, int row) {
    ClickRow(list, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 0)).center());
}

}  // namespace tavolin
