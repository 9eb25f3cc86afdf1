/*
 * Builds the about window as a grid: version, author and e-mail labels, a row for each link with
 * its explanation and button, and an OK button. Whether the window is wanted lives in the
 * controller's view state. mirror() shows or hides the widget to match that state, and closing the
 * window clears it, so the two stay in step. Link buttons reach the desktop through the help
 * module.
 */
#include "ui/about_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "help/help_module.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

struct LinkRow {
    AboutLink link;
    const char* button;
    const char* caption;
    const char* explanation;
};

// Each link's enum value indexes m_buttons, which has three entries.
const LinkRow kLinks[] = {
    {AboutLink::Download, "Cmdtelecharger", "Télécharger",
     "Télécharger la dernière version de Velmora"},
    {AboutLink::Faq, "Cmdfaq", "F.A.Q.", "Consulter les questions fréquentes sur Velmora"},
    {AboutLink::Message, "Cmdmessage", "Message", "Ecrire à l'auteur par courrier électronique"},
};

QLabel* valueLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setMargin(3);
    // The values can be selected with the mouse, so the user can copy the version or the address.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

AboutBoxWindow::AboutBoxWindow(MainWindow& main) : QWidget(&main, Qt::Window), m_main(main) {
    setObjectName(qs(kAboutWindow));
    setWindowTitle(QString::fromUtf8(kAboutCaption));
    const AboutInfo& info = aboutInfo();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Version :"), this), 0, 0);
    grid->addWidget(valueLabel(QString::fromStdString(aboutVersionText()), "Lblversion", this), 0,
                    1);
    grid->addWidget(new QLabel(QStringLiteral("Auteur :"), this), 1, 0);
    grid->addWidget(valueLabel(QString::fromUtf8(info.author), "Lblauteur", this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("e-mail :"), this), 2, 0);
    grid->addWidget(valueLabel(QString::fromUtf8(info.email), "Lblemail", this), 2, 1);
    // Row 3 stays empty as a gap between the details and the links.
    grid->setRowMinimumHeight(3, 12);
    int row = 4;
    for (const auto& l : kLinks) {
        auto* text = new QLabel(QString::fromUtf8(l.explanation), this);
        text->setWordWrap(true);
        grid->addWidget(text, row, 0, 1, 2);
        auto* button = new QPushButton(QString::fromUtf8(l.caption), this);
        button->setObjectName(l.button);
        grid->addWidget(button, row, 2);
        m_buttons[static_cast<int>(l.link)] = button;
        // Each button captures its own link by value; the help module is looked up at click time,
        // not at construction.
        connect(button, &QPushButton::clicked, this, [this, link = l.link] {
            HelpModule& help = m_main.controller().help();
            aboutLinkButton(help.about, link, *help.shell, m_main.userPort());
        });
        ++row;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("CmdOk");
    ok->setDefault(true);
    grid->addWidget(ok, row, 1, 1, 1, Qt::AlignHCenter);
    // OK closes the box and gives focus back to the main window.
    connect(ok, &QPushButton::clicked, this, [this] {
        close();
        m_main.raise();
        m_main.activateWindow();
    });
}

QPushButton* AboutBoxWindow::button(AboutLink link) const {
    return m_buttons[static_cast<int>(link)];
}

void AboutBoxWindow::mirror() {
    // The widget is shown or hidden only when the wanted state differs from its own, so a repeated
    // mirror() does nothing.
    const bool wanted = m_main.controller().view()[kAboutWindow].visible;
    if (wanted && !isVisible()) {
        show();
        raise();
        activateWindow();
    } else if (!wanted && isVisible()) {
        hide();
    }
}

void AboutBoxWindow::closeEvent(QCloseEvent* event) {
    // Clearing the flag keeps the next mirror() from reopening a window the user has closed.
    m_main.controller().view()[kAboutWindow].visible = false;
    event->accept();
}

}  // namespace velmora::ui
