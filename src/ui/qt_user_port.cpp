#include "ui/qt_user_port.h"

#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "qtgui/qt_surface.h"

namespace velmora::ui {

namespace {
// A long loop lets the window in at about the screen's pace: the panels are mirrored, the
// drawing shown and the buttons and keys answered every 15 ms, and not more often, since each
// visit costs far more than a step of the run.
constexpr qint64 kYieldIntervalMs = 15;
}  // namespace

QStringList toNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        out << (description.contains('(') ? description.section('(', 0, 0).trimmed()
                                          : description) +
                   " (" + patterns + ")";
    }
    return out;
}

QStringList filterExtensions(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString first = parts[i + 1].section(';', 0, 0).trimmed();
        const bool plain = first.startsWith(QLatin1String("*.")) && first.size() > 2 &&
                           first.indexOf('*', 1) < 0 && !first.contains('?');
        out << (plain ? first.mid(2) : QString());
    }
    return out;
}

QWidget* QtUserPort::dialogParent() const {
    // A dialog belongs to the window the user is working in: the main window or one of its child
    // windows (graphs, energies, θ(t), video, trajectory). Owned by that window, the dialog is
    // stacked in front of it; owned by the main window, it could open under a child window.
    QWidget* active = QApplication::activeWindow();
    for (QWidget* w = active; w != nullptr; w = w->parentWidget()) {
        if (w == m_parent) return active;
    }
    return m_parent;
}

QtUserPort::QtUserPort(QWidget* parent) : m_parent(parent) {
    m_clock.start();
    m_lateMirror.setSingleShot(true);
    m_lateMirror.callOnTimeout([this] { mirror(); });
}

Answer QtUserPort::message(const std::string& text, const std::string& title, MessageIcon icon,
                           MessageButtons buttons) {
    ++m_eventRounds;
    QMessageBox box(dialogParent());
    box.setWindowTitle(QString::fromStdString(title));
    // The message texts separate their lines with CR LF or a lone CR, the line ends of the
    // program's files; a Qt label breaks lines only on LF.
    box.setText(QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n'));
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    // French captions: the buttons are the system's own in the program's language.
    struct Button {
        Answer answer;
        const char* caption;
        QMessageBox::ButtonRole role;
    };
    std::vector<Button> list;
    switch (buttons) {
        case MessageButtons::Ok:
            list = {{Answer::Ok, "OK", QMessageBox::AcceptRole}};
            break;
        case MessageButtons::OkCancel:
            list = {{Answer::Ok, "OK", QMessageBox::AcceptRole},
                    {Answer::Cancel, "Annuler", QMessageBox::RejectRole}};
            break;
        case MessageButtons::YesNo:
            list = {{Answer::Yes, "&Oui", QMessageBox::YesRole},
                    {Answer::No, "&Non", QMessageBox::NoRole}};
            break;
        case MessageButtons::YesNoCancel:
            list = {{Answer::Yes, "&Oui", QMessageBox::YesRole},
                    {Answer::No, "&Non", QMessageBox::NoRole},
                    {Answer::Cancel, "Annuler", QMessageBox::RejectRole}};
            break;
        case MessageButtons::RetryCancel:
            list = {{Answer::Retry, "&Réessayer", QMessageBox::AcceptRole},
                    {Answer::Cancel, "Annuler", QMessageBox::RejectRole}};
            break;
        case MessageButtons::AbortRetryIgnore:
            list = {{Answer::Abort, "&Abandonner", QMessageBox::RejectRole},
                    {Answer::Retry, "&Réessayer", QMessageBox::AcceptRole},
                    {Answer::Ignore, "&Ignorer", QMessageBox::ActionRole}};
            break;
        case MessageButtons::SaveDiscardCancel:
            list = {{Answer::Yes, "&Enregistrer", QMessageBox::AcceptRole},
                    {Answer::No, "&Ne pas enregistrer", QMessageBox::DestructiveRole},
                    {Answer::Cancel, "Annuler", QMessageBox::RejectRole}};
            break;
    }
    std::vector<QAbstractButton*> made;
    for (const auto& b : list) made.push_back(box.addButton(QString::fromUtf8(b.caption), b.role));
    box.setDefaultButton(qobject_cast<QPushButton*>(made.front()));
    if (buttons != MessageButtons::AbortRetryIgnore && buttons != MessageButtons::YesNo) {
        box.setEscapeButton(made.back());
    }
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (box.clickedButton() == made[i]) return list[i].answer;
    }
    return list.back().answer;
}

std::string QtUserPort::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    ++m_eventRounds;
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Annuler");
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

std::optional<FileDialogResult> QtUserPort::fileDialog(const FileDialogRequest& request,
                                                       bool save) {
    ++m_eventRounds;
    QFileDialog dialog(dialogParent(), QString::fromStdString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = toNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    if (!request.directory.empty()) dialog.setDirectory(QString::fromStdString(request.directory));
    if (!request.proposedName.empty())
        dialog.selectFile(QString::fromStdString(request.proposedName));
    if (save) {
        // Qt's dialog gives the typed name the extension of the file type chosen; the extension
        // added to a name typed without one follows that type too.
        const QStringList extensions = filterExtensions(request.filter);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, filters, extensions](const QString& chosen) {
                             const auto i = filters.indexOf(chosen);
                             if (i < 0 || i >= extensions.size() || extensions[i].isEmpty()) return;
                             dialog.setDefaultSuffix(extensions[i]);
                         });
    }
    // Overwriting is asked by the program itself, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    FileDialogResult result;
    result.path = dialog.selectedFiles().front().toStdString();
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1) result.filterIndex = request.filterIndex;
    return result;
}

std::optional<FileDialogResult> QtUserPort::openFile(const FileDialogRequest& request) {
    return fileDialog(request, false);
}

std::optional<FileDialogResult> QtUserPort::saveFile(const FileDialogRequest& request) {
    return fileDialog(request, true);
}

std::optional<Colour> QtUserPort::chooseColour(Colour initial) {
    ++m_eventRounds;
    const QColor c = QColorDialog::getColor(toQColor(initial), dialogParent(), "Couleur");
    if (!c.isValid()) return {};
    return fromQColor(c);
}

std::optional<FontChoice> QtUserPort::chooseFont(const FontSpec& initial, Colour initialColour) {
    ++m_eventRounds;
    // Qt's font dialog has no colour: it is embedded in a dialog of our own, with the colour of
    // the text chosen beside it, so that "Police" sets the font and its colour together.
    QDialog dialog(dialogParent());
    dialog.setWindowTitle("Police");
    auto* fonts = new QFontDialog(toQFont(initial), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);
    QColor colour = toQColor(initialColour);
    auto* swatch = new QLabel(&dialog);
    swatch->setObjectName("fontColourSwatch");
    swatch->setFixedSize(48, 20);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    const auto showColour = [swatch, &colour] {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, colour);
        swatch->setPalette(palette);
    };
    showColour();
    auto* colourButton = new QPushButton("C&ouleur...", &dialog);
    colourButton->setObjectName("fontColourButton");
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(colour, &dialog, "Couleur");
        if (!c.isValid()) return;
        colour = c;
        showColour();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Cancel)->setText("Annuler");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel("Couleur :", &dialog));
    colourRow->addWidget(swatch);
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QFont f = fonts->currentFont();
    FontChoice choice;
    choice.font.name = f.family().toStdString();
    choice.font.size = f.pointSizeF();
    choice.font.bold = f.bold();
    choice.font.italic = f.italic();
    choice.font.underline = f.underline();
    choice.font.strikeOut = f.strikeOut();
    choice.colour = fromQColor(colour);
    return choice;
}

void QtUserPort::beep() { QApplication::beep(); }

bool QtUserPort::displayDue() { return m_clock.elapsed() - m_lastMirror >= kYieldIntervalMs; }

void QtUserPort::mirror() {
    m_lateMirror.stop();
    m_lastMirror = m_clock.elapsed();
    ++m_mirrors;
    if (onProcessEvents) onProcessEvents();
}

void QtUserPort::processEvents() {
    m_wokeAt = kLongAgo;
    // Called at every step of a run: between two visits of the window it only reads the clock.
    const qint64 now = m_clock.elapsed();
    if (now - m_lastYield < kYieldIntervalMs) return;
    m_lastYield = now;
    ++m_eventRounds;
    if (now - m_lastMirror >= kYieldIntervalMs) mirror();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtUserPort::waitForEvents() {
    // The window shows the state the loop waits in. When it was mirrored a moment ago the mirror
    // comes once the interval is over, not at every tick of a fast pacing timer. A loop that
    // only checked its condition since the previous wait (a paused run, back within a
    // millisecond) changed nothing since the mirror made during that wait: it sleeps without
    // one, or the mirror itself would keep waking it.
    constexpr qint64 kConditionCheckNs = 1'000'000;
    const bool unchanged =
        m_mirrors > m_mirrorsBeforeSleep && m_clock.nsecsElapsed() - m_wokeAt < kConditionCheckNs;
    const qint64 sinceMirror = m_clock.elapsed() - m_lastMirror;
    if (!unchanged && sinceMirror >= kYieldIntervalMs) {
        mirror();
    } else if (!unchanged && !m_lateMirror.isActive()) {
        m_lateMirror.start(static_cast<int>(kYieldIntervalMs - sinceMirror));
    }
    m_mirrorsBeforeSleep = m_mirrors;
    m_lastYield = m_clock.elapsed();
    ++m_eventRounds;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_wokeAt = m_clock.nsecsElapsed();
}

void QtUserPort::pause(double seconds) {
    // The window shows the state before the wait; the wait sleeps between the events it
    // processes, in a loop of its own that a timer ends.
    ++m_eventRounds;
    mirror();
    QEventLoop loop;
    QTimer::singleShot(std::max(0, static_cast<int>(seconds * 1000)), &loop, &QEventLoop::quit);
    loop.exec();
    m_lastYield = m_clock.elapsed();
}

double QtUserPort::clockSeconds() { return m_clock.nsecsElapsed() / 1e9; }

CalendarDate QtUserPort::today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

}  // namespace velmora::ui
