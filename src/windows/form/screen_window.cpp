#include "windows/form/screen_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "core/messages.h"
#include "document/document.h"
#include "forms/form.h"
#include "platform/qt_text.h"
#include "script/document/document_api.h"
#include "windows/fields/entry_field.h"
#include "windows/form/status_line.h"
#include "windows/form/window_keys.h"
#include "windows/window_set.h"

namespace tavolin {

ScreenWindow::ScreenWindow(WindowSet& windows, std::unique_ptr<TTavoForm> form, const FormRequest& request)
    : fWindows(windows), fForm(std::move(form)), fDocuments(request.Documents), fInitialField(request.Field) {
    setObjectName(ToQString(windows.Document().Script().GetName(Definition().Id())));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* const rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(0);
    if (!fForm->IsViewOnly()) {
        fMenuBar = new QMenuBar(this);
        windows.Menu().ShowIn(*fMenuBar);
        rows->setMenuBar(fMenuBar);
    }
    fArea = new FormArea(*this);
    rows->addWidget(fArea);

    if (!windows.MainForm()) fArea->Sheet().MeasureProgramFont();
    fArea->CalculateLayout();
    FitToContents();
    UpdateCaption();
}

ScreenWindow::~ScreenWindow() {
    // The widgets refer to the form, which would otherwise go first.
    fOpen = false;
    delete fArea;
}

EForm& ScreenWindow::Definition() {
    return fForm->Definition();
}

void ScreenWindow::BringUp(Symbol field) {
    if (!fOpen) return;
    const bool appears = !isVisible();
    if (appears) RefreshFields();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();

    const bool activated = fWindows.Focus().Activate(*this);
    if (appears) WidenForBars();
    if (EntryField* const wanted = activated ? FindField(field) : nullptr) FocusField(*wanted, true);
}

void ScreenWindow::RunYearDialog() {
    delete std::exchange(fMenuBar, nullptr);
    delete std::exchange(fStatusStrip, nullptr);
    FitToContents();
    setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    Present();

    QEventLoop loop;
    fModalLoop = &loop;
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    fModalLoop = nullptr;
}

void ScreenWindow::Retire() {
    fOpen = false;
    hide();
    // A running modal loop would carry out the deletion itself, and return into a window that is gone.
    if (!fModalLoop) deleteLater();
}

void ScreenWindow::Handle(std::string_view handlerName, const std::function<void()>& body) const {
    if (fOpen) Guarded(handlerName, body);
}

void ScreenWindow::PostClose() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool ScreenWindow::PassOnTypedAhead(QKeyEvent& key) {
    // An activation or a close that is under way came before the key.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    const InputFocus& focus = fWindows.Focus();
    if (!focus.Window() || focus.Window() == this) return !isVisible();
    if (isVisible() && !isActiveWindow()) return false;
    QCoreApplication::sendEvent(focus.Field() ? static_cast<QWidget*>(focus.Field()) : focus.Window(), &key);
    return true;
}

EntryField* ScreenWindow::FindField(Symbol id) const {
    const TTavoField* const wanted = id != 0 ? fForm->FindFieldById(id) : nullptr;
    for (EntryField* field : fArea->Sheet().Fields()) {
        if (&field->Model() == wanted) return field;
    }
    return nullptr;
}

EntryField* ScreenWindow::FieldToResume() const {
    if (fLastField) return fLastField;
    if (EntryField* const initial = FindField(fInitialField)) return initial;
    for (EntryField* field : fArea->Sheet().Fields()) {
        if (field->Model().IsSelectable()) return field;
    }
    return nullptr;
}

void ScreenWindow::FocusField(EntryField& field, bool force) {
    if (fWindows.Focus().Enter(field)) fArea->ScrollToField(field, force);
}

void ScreenWindow::OnActivated() {
    if (isModal()) return;
    if (!fForm->Fields().empty()) Definition().Activate();
    fWindows.BringFormToFront(*this);
}

void ScreenWindow::OnFieldEntered(EntryField& field) {
    fLastField = &field;
    fArea->Sheet().MarkActiveField(&field);
}

void ScreenWindow::SetStatusLine(StatusLine& line) {
    if (fForm->IsViewOnly()) return;
    fStatusStrip = line.CreateStrip(*this);
    layout()->addWidget(fStatusStrip);
    resize(width(), height() + fStatusStrip->height());
}

void ScreenWindow::UpdateCaption() {
    setWindowTitle(ToQString(fForm->GetCaption()));
}

void ScreenWindow::FitToContents() {
    const int bars = (fMenuBar ? fMenuBar->sizeHint().height() : 0) + (fStatusStrip ? fStatusStrip->height() : 0);
    resize(fArea->sizeHint() + QSize(0, bars));
}

/// The script's menus are known only once the form has been activated.
void ScreenWindow::WidenForBars() {
    if (!fOpen || !fMenuBar) return;
    const int wanted = std::max(fMenuBar->sizeHint().width(), fStatusStrip ? fStatusStrip->sizeHint().width() : 0);
    const int room = screen()->availableGeometry().right() - x();
    resize(std::max(width(), std::min(wanted, room)), height());
}

void ScreenWindow::FollowDesktop() {
    const QWidget* const modal = QApplication::activeModalWidget();
    if (QApplication::activeWindow() != this || !isVisible() || (modal && modal != this)) return;
    const TTavoDoc* const mainDocument = fWindows.Document().Parent();
    if (mainDocument && !dynamic_cast<WindowSet&>(mainDocument->View()).Focus().YieldToDesktop()) return;
    InputFocus& focus = fWindows.Focus();
    if (focus.Window() == this || !focus.YieldToDesktop()) return;
    // The click that activates a window may still be on its way, and must meet the field that it was aimed at.
    focus.Activate(*this, !fArea->rect().contains(fArea->mapFromGlobal(QCursor::pos())));
}

/// A key that no field has had: the form has none to type in, or a tap on Alt has put the focus in the menu bar.
void ScreenWindow::OnKey(QKeyEvent& key) {
    if (!fWindows.Focus().Activate(*this)) return;
    EntryField* const field = fWindows.Focus().Field();
    if (field && !key.text().isEmpty()) {
        field->setFocus();
        QCoreApplication::sendEvent(field, &key);
    } else {
        HandleWindowKey(*this, key);
    }
}

bool ScreenWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The commit may open a box, which Qt cannot take in the middle of changing windows.
        const auto follow = [this] { Handle("TTavoScreenForm::FormActivate", [this] { FollowDesktop(); }); };
        QMetaObject::invokeMethod(this, follow, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (!PassOnTypedAhead(key)) Handle("TTavoScreenForm::FormKeyDown", [&] { OnKey(key); });
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    Handle("TTavoScreenForm::FormClose", [this] { fWindows.RequestClose(*this); });
    event->setAccepted(!isVisible());
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    if (fModalLoop && !event->spontaneous()) fModalLoop->quit();
}

}  // namespace tavolin
