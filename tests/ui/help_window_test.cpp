// The help windows are wired: F1 and "&Aide contextuelle" open the help on the last command's
// topic, a list click changes the topic, the model page and the about box open from their menus,
// and the about box's buttons reach the desktop.
#include "ui/help_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "help/help_module.h"
#include "support/main_window_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::ui::HelpWindow;
using velmora::ui::MainWindow;

namespace {

// Records each link and local file the program asks the desktop to open and reports success, so
// tests can check them without opening anything. Any launch through startDetached is refused by
// returning false.
struct RecordingShell : velmora::DesktopShell {
    // Links passed to openUrl, in call order.
    std::vector<std::string> urls;
    bool startDetached(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    // Paths passed to openLocalFile, in call order.
    std::vector<std::string> files;
    bool openLocalFile(const std::string& path) override {
        files.push_back(path);
        return true;
    }
};

// The texts of every row in display order, so a list can be compared with a QStringList in one
// check.
QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh settings folder and a shown main window. The shell is hooked into the
    // controller's help afterwards, so links opened from help or the about box land in m_shell.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = velmora::test::shownMainWindow(*m_dir, QSize(1000, 700));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->controller().help().shell = &m_shell;
    }

    // The window goes first, while its settings folder still exists.
    void cleanup() {
        m_window.reset();
        m_dir.reset();
    }

    // Escape follows the drawing command, yet F1 still opens the help on that command's topic,
    // "Courbe" in the "Dessin" menu.
    void f1OpensTheHelpOnTheLastCommandAndKeepsIt() {
        m_window->menuAction(key::mnucourbes)->trigger();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        HelpWindow* help = velmora::ui::openHelpWindow(*m_window);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Aide de Velmora"));
        // The topic list holds 58 entries.
        QCOMPARE(help->list()->count(), 58);
        QCOMPARE(help->list()->currentItem()->text(), QStringLiteral("Courbe"));
        QCOMPARE(help->menuName()->text(), QStringLiteral("Dessin"));
        QCOMPARE(items(help->seeAlso()),
                 QStringList({"Echelle", "Ligne", "Rectangle", "Cercle", "Texte", "Couleur",
                              "Arrière-plan", "Police", "Gomme"}));
        QVERIFY(help->text()->text().startsWith(QStringLiteral("Permet de tracer une courbe")));
        // The topic text reaches the label with its carriage returns removed.
        QVERIFY(!help->text()->text().contains('\r'));

        // A click in the list changes the topic.
        const auto found = help->list()->findItems(QStringLiteral("Redessiner"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const QRect where = help->list()->visualItemRect(found[0]);
        // Clicks at the centre of the item's on-screen rectangle, so the selection comes from a
        // real mouse click on the viewport.
        QTest::mouseClick(help->list()->viewport(), Qt::LeftButton, {}, where.center());
        QCOMPARE(items(help->seeAlso()), QStringList({"Supprimer (contrôle)"}));

        // Shown again, the open window keeps its topic; closed and opened, it starts afresh.
        m_window->menuAction(key::mnunouveau)->trigger();
        // Asked for again while still open, help returns the same window with its topic unchanged,
        // not the topic of the newer command.
        m_window->menuAction(key::mnuaide)->trigger();
        QCOMPARE(velmora::ui::openHelpWindow(*m_window), help);
        QCOMPARE(help->menuName()->text(), QStringLiteral("Dessin"));
        help->close();
        // Closing schedules the window's deletion. Flushing deferred deletes destroys it now, so
        // the next request builds a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window->menuAction(key::mnuaide)->trigger();
        help = velmora::ui::openHelpWindow(*m_window);
        QVERIFY(help);
        // The new window starts on the last command, "Nouveau".
        QCOMPARE(help->list()->currentItem()->text(), QStringLiteral("Nouveau"));
        help->close();
    }

    // The entry clicked is the one shown and highlighted, even when the list must scroll to
    // show it and the pointer moves a little before the button goes up.
    void aClickedEntryStaysTheHighlightedOne() {
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        HelpWindow* help = velmora::ui::openHelpWindow(*m_window);
        QVERIFY(help);
        QListWidget* list = help->list();
        const auto found = list->findItems(QStringLiteral("Pendule simple"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Scrolling the entry to the bottom edge makes the click land on a list that has just
        // scrolled.
        list->scrollToItem(found[0], QAbstractItemView::PositionAtBottom);
        const QPoint at = list->visualItemRect(found[0]).center();
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        const QPoint moved = at + QPoint(1, 1);
        // A one-pixel move with the left button held imitates a hand that drifts before releasing.
        // The entry must still be the one selected.
        QMouseEvent drag(QEvent::MouseMove, moved, viewport->mapToGlobal(moved), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drag);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, moved);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Pendule simple"));
        QVERIFY(list->currentItem()->isSelected());
        // Exactly one row stays selected after the drag.
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(help->menuName()->text(), QStringLiteral("Forces"));
        help->close();
    }

    void modelPageAndAboutBoxOpenFromTheirMenus() {
        // The model page opens as a child of the main window, found by object name, and its close
        // button hides it.
        m_window->menuAction(key::mnualgorithmes)->trigger();
        auto* page = m_window->findChild<QWidget*>("velmoralgorithme");
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("Modèle, algorithme et simulation"));
        QCOMPARE(page->findChild<QLabel*>("Label1(2)")->text(),
                 QStringLiteral("Algorithme utilisé pour résoudre les systèmes d'équations "
                                "différentielles : Runge-Kutta d'ordre 4 (RK4)."));
        QTest::mouseClick(page->findChild<QPushButton*>("mnufermer"), Qt::LeftButton);
        QVERIFY(!page->isVisible());

        m_window->menuAction(key::mnuapropos)->trigger();
        auto* about = m_window->findChild<velmora::ui::AboutBoxWindow*>("apropos");
        QVERIFY(about && about->isVisible());
        QVERIFY(about->findChild<QLabel*>("Lblversion")->text().contains("2.53"));
        QTest::mouseClick(about->button(velmora::AboutLink::Faq), Qt::LeftButton);
        QTest::mouseClick(about->button(velmora::AboutLink::Message), Qt::LeftButton);
        // Two buttons clicked give two links. The second is "mailto:" followed by the address that
        // aboutInfo() gives.
        QCOMPARE(m_shell.urls.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(m_shell.urls[1]),
                 QStringLiteral("mailto:") + velmora::aboutInfo().email);
        QTest::mouseClick(about->findChild<QPushButton*>("CmdOk"), Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QCOMPARE(m_window->controller().interaction().commandNumber, 10);
    }

    // The help leads to the guide's page about the shown topic's menu, which the desktop opens;
    // without a guide beside the program it says so.
    void helpLeadsToTheGuidePageOfTheTopicsMenu() {
        // The installed guide page sets the folder in which each menu's page sits: a "Dessin"
        // topic leads to dessin.htm beside it, a "Forces" topic to forces.htm.
        const std::string guide = VELMORA_SOURCE_DIR "/data/doc/DocVelmora.htm";
        m_window->controller().help().place.installedPage = guide;
        m_window->menuAction(key::mnucourbes)->trigger();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        HelpWindow* help = velmora::ui::openHelpWindow(*m_window);
        QVERIFY(help);
        const std::string dessin = VELMORA_SOURCE_DIR "/data/doc/dessin.htm";
        QCOMPARE(help->guidePage(), dessin);
        QVERIFY(help->guide()->text().contains(QString::fromStdString(dessin)));
        // Emits the label's linkActivated signal directly, as a click on its link would. The guide
        // page then goes to the shell's openLocalFile.
        QMetaObject::invokeMethod(help->guide(), "linkActivated", Q_ARG(QString, QString()));
        QCOMPARE(m_shell.files, std::vector<std::string>{dessin});

        // Another topic, another menu, another page.
        help->list()->setCurrentRow(
            help->list()->row(help->list()->findItems("Ajouter", Qt::MatchExactly).at(0)));
        QCOMPARE(help->guidePage(), std::string(VELMORA_SOURCE_DIR "/data/doc/forces.htm"));
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // With no installed page, help has no guide page and its guide label says the guide is not
        // found.
        m_window->controller().help().place.installedPage.clear();
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        help = velmora::ui::openHelpWindow(*m_window);
        QVERIFY(help);
        QCOMPARE(help->guidePage(), std::string());
        QVERIFY(help->guide()->text().contains(QStringLiteral("introuvable")));
        help->close();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Lives as long as the test object. Each window pointing at it is destroyed in cleanup.
    RecordingShell m_shell;
};

// Builds the application object and runs each private slot, with init and cleanup around each.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
