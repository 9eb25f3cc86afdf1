/*
 * Builds the help window, the model page window and the about box over the main window. It also
 * gives the help module a desktop shell that uses Qt to start processes and open addresses and
 * files. installHelpWindows sets up the module and adds a sync hook. When the presentation model's
 * helpRequested flag is set, that hook clears the flag and shows the help, then mirrors the model
 * page and the about box. The help window takes its topics once, from the controller's command
 * number at creation. Its command list, see-also names and guide link all go through showTopic.
 */
#include "ui/help_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "help/guide_location.h"
#include "help/help_module.h"
#include "help/model_page.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/widget_units.h"

namespace velmora::ui {

namespace {

// Help texts separate their lines with a carriage return alone.
QString shownText(const std::string& text) { return qs(text).replace('\r', '\n'); }

// A function-local static made on first use. It lives for the whole program, so the pointer handed
// to the help module stays valid.
QtDesktopShell& desktopShell() {
    static QtDesktopShell shell;
    return shell;
}

// At most one visible help window. An open one is brought to the front with its old topic;
// otherwise a fresh one is built for the current command.
void showHelp(MainWindow& main) {
    if (HelpWindow* open = openHelpWindow(main)) {
        // Shown again, it keeps the topic it was created with.
        open->raise();
        open->activateWindow();
        return;
    }
    auto* help = new HelpWindow(main.controller().interaction().commandNumber,
                                main.controller().help(), &main);
    // Closing the window deletes it, so the next request rebuilds it from the command number of
    // that moment.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    help->raise();
    help->activateWindow();
}

}  // namespace

// The program runs as its own detached process. False means it could not be started.
bool QtDesktopShell::startDetached(const std::string& program,
                                   const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << qs(a);
    return QProcess::startDetached(qs(program), list);
}

bool QtDesktopShell::openUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(qs(url)));
}

// fromLocalFile turns the path into a file URL, so the desktop's default program for that file
// type opens it.
bool QtDesktopShell::openLocalFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path)));
}

HelpWindow::HelpWindow(int commandNumber, HelpModule& help, QWidget* parent)
    : QWidget(parent, Qt::Window), m_topics(commandNumber), m_help(help) {
    // openHelpWindow finds the window among the main window's children by this object name.
    setObjectName(kHelpWindow);
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    resize(760, 560);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Commandes :"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName("ListeModifiable1");
    for (const auto& name : m_topics.listNames()) m_list->addItem(qs(name));
    m_list->setMaximumWidth(220);
    left->addWidget(m_list);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* menuRow = new QHBoxLayout;
    menuRow->addWidget(new QLabel(QStringLiteral("Menu :"), this));
    m_menuName = new QLabel(this);
    m_menuName->setObjectName("lblnommenu");
    m_menuName->setFrameShape(QFrame::Box);
    QFont bold = m_menuName->font();
    bold.setBold(true);
    m_menuName->setFont(bold);
    menuRow->addWidget(m_menuName, 1);
    right->addLayout(menuRow);

    m_text = new QLabel(this);
    m_text->setObjectName("lblaid");
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setMargin(6);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_text);
    scroll->setWidgetResizable(true);
    right->addWidget(scroll, 2);

    right->addWidget(new QLabel(QStringLiteral("Voir aussi :"), this));
    m_seeAlso = new QListWidget(this);
    m_seeAlso->setObjectName("Listevoiraussi");
    right->addWidget(m_seeAlso, 1);

    // The guide's page about the topic's menu, for more than the help's few lines.
    auto* bottom = new QHBoxLayout;
    m_guide = new QLabel(this);
    m_guide->setObjectName("lblguide");
    m_guide->setWordWrap(true);
    m_guide->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    bottom->addWidget(m_guide, 1);
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName("cmdfermer");
    bottom->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
    right->addLayout(bottom);
    layout->addLayout(right, 1);

    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_guide, &QLabel::linkActivated, this, [this] {
        // Opens the page through the module's shell. If that fails, the link is replaced by a
        // message naming the path, which is HTML-escaped because the label shows rich text.
        if (!m_help.shell->openLocalFile(m_guidePage)) {
            m_guide->setText(QStringLiteral("Aucun navigateur n'a pu ouvrir le guide : %1")
                                 .arg(qs(m_guidePage).toHtmlEscaped()));
        }
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 comes from an empty or cleared list. The row already selected is skipped, so the
        // shown topic is not rebuilt.
        if (row < 0 || row == m_topics.selectedRow()) return;
        m_topics.choose(row);
        showTopic();
    });
    // A name of the see-also list leads to its topic.
    connect(m_seeAlso, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (m_topics.chooseName(item->text().toStdString())) showTopic();
    });
    // A single click leads to the topic too, not only activation.
    connect(m_seeAlso, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_topics.chooseName(item->text().toStdString())) showTopic();
    });
    showTopic();
}

void HelpWindow::showTopic() {
    {
        // Blocked so that selecting the row does not come back through currentRowChanged as a new
        // choice.
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(m_topics.selectedRow());
    }
    // Scrolled only as far as needed to show it: a list that moved under the pointer of a click
    // would hand the highlight to whatever entry came under it.
    m_list->scrollToItem(m_list->currentItem(), QAbstractItemView::EnsureVisible);
    m_text->setText(shownText(m_topics.text()));
    m_menuName->setText(qs(m_topics.menuName()));
    m_seeAlso->clear();
    for (const auto& name : m_topics.seeAlso()) m_seeAlso->addItem(qs(name));
    // An empty result means no guide was found, and the label then says so.
    m_guidePage = guidePageForMenu(m_help.place.installedPage, m_topics.menuName());
    if (m_guidePage.empty()) {
        m_guide->setText(
            QStringLiteral("Guide de l'utilisateur : introuvable à côté du programme"));
    } else {
        const QString path = qs(m_guidePage);
        // The href is fully encoded, so spaces and accented letters in the path survive. The
        // visible path is escaped.
        m_guide->setText(
            QStringLiteral("Guide de l'utilisateur : <a href=\"%1\">%2</a>")
                .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), path.toHtmlEscaped()));
    }
}

// Each paragraph becomes a wrapped label named Label1(i). Paragraphs 0 and 2 are bold.
ModelPageWindow::ModelPageWindow(MainWindow& main) : QWidget(&main, Qt::Window), m_main(main) {
    setObjectName(qs(kModelPageWindow));
    setWindowTitle(QString::fromUtf8(kModelPageCaption));
    auto* layout = new QVBoxLayout(this);
    const auto& paragraphs = modelPageParagraphs();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(paragraphs[i]), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setWordWrap(true);
        if (i == 0 || i == 2) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        layout->addWidget(label);
    }
    auto* close = new QPushButton(QString::fromUtf8(kModelPageClose), this);
    close->setObjectName("mnufermer");
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setMinimumWidth(560);
}

void ModelPageWindow::mirror() {
    const bool wanted = m_main.controller().view()[kModelPageWindow].visible;
    if (wanted && !isVisible()) {
        show();
        raise();
        activateWindow();
    } else if (!wanted && isVisible()) {
        hide();
    }
}

void ModelPageWindow::closeEvent(QCloseEvent* event) {
    // The model is told here, so the next mirror does not show the page again.
    m_main.controller().view()[kModelPageWindow].visible = false;
    event->accept();
}

HelpWindow* openHelpWindow(MainWindow& main) {
    // Only a visible one counts. A closed window is deleted later, so it may still be a child at
    // this point.
    for (HelpWindow* w : main.findChildren<HelpWindow*>(kHelpWindow)) {
        if (w->isVisible()) return w;
    }
    return nullptr;
}

void installHelpWindows(MainWindow& main) {
    HelpModule& help = main.controller().help();
    help.shell = &desktopShell();
#ifdef Q_OS_WIN
    help.place.desktopBrowser = false;
#else
    help.place.desktopBrowser = true;
#endif
    // The guide is looked for beside the executable's directory.
    help.place.installedPage =
        guidePageBeside(QCoreApplication::applicationDirPath().toStdString());
    auto* page = new ModelPageWindow(main);
    auto* about = new AboutBoxWindow(main);
    // The hook uses `page` and `about` as plain pointers. Both are created with the main window
    // passed in.
    main.addSyncHook([&main, page, about] {
        Presentation& view = main.controller().view();
        if (view.helpRequested) {
            view.helpRequested = false;
            showHelp(main);
        }
        page->mirror();
        about->mirror();
    });
}

}  // namespace velmora::ui
