// The launcher window is wired: the main window's Tableur command shows it, a real click on a
// picture starts its program (through a recording starter) and closes it, "&Fermer" closes it.
#include "ui/launcher_window.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/control_keys.h"
#include "exchange/export_commands.h"
#include "exchange/launcher.h"
#include "ui/main_window.h"

namespace key = velmora::key;

using velmora::AnalysisProgram;
using velmora::ui::LauncherWindow;
using velmora::ui::MainWindow;

namespace {

// Records each program and argument list passed to startDetached, starting nothing, and reports
// success so the launcher goes on as if the program had started.
struct RecordingStarter : velmora::ProgramStarter {
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    bool startDetached(const std::string& program, const std::vector<std::string>& args) override {
        calls.emplace_back(program, args);
        return true;
    }
};

}  // namespace

class LauncherWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs every test function on this one object, so each gets a fresh settings folder,
    // main window and launcher here; the launcher is found by its object name "multitab" and given
    // the recording starter, so a click on a picture lands in m_starter.calls.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window =
            std::make_unique<MainWindow>(velmora::iniLocationIn(m_dir->path().toStdString()));
        velmora::ui::installLauncherWindow(*m_window);
        m_window->load();
        m_window->resize(1000, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_launcher = m_window->findChild<LauncherWindow*>("multitab");
        QVERIFY(m_launcher);
        m_launcher->setProgramStarter(m_starter);
    }

    void cleanup() {
        m_window.reset();
        m_dir.reset();
        // m_starter is a member that lives across test functions, so its recorded calls are
        // cleared; otherwise the size check of 1 in the next test would count earlier clicks.
        m_starter.calls.clear();
    }

    void tableurShowsTheLauncherAndAPictureClickStartsItsProgram() {
        // An empty file at the configured Regressi path, so a file exists where regressiPath
        // points.
        const QString program = m_dir->filePath("regressi.exe");
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_window->controller().state().ini.regressiPath = program.toStdString();
        m_window->controller().document().files.exportFileName = "/tmp/chute.rrr";
        QVERIFY(!m_launcher->isVisible());

        m_window->menuAction(key::mnutableur)->trigger();
        // QTRY_VERIFY polls until the condition holds or times out, since showing the window may
        // need the event loop to run.
        QTRY_VERIFY(m_launcher->isVisible());
        QCOMPARE(m_launcher->windowTitle(), QString("Tableur"));
        QVERIFY(!m_launcher->action(key::mnufichmesures)->isEnabled());
        velmora::ui::ProgramPicture* picture = m_launcher->picture(AnalysisProgram::Regressi);
        QCOMPARE(picture->toolTip(), QString("Cliquer pour lancer Regressi"));
        QCOMPARE(m_launcher->picture(AnalysisProgram::Synchronie)->toolTip(),
                 QString("Cliquer pour lancer Synchroniel"));

        // The click must land on the Regressi picture, so it goes to the picture widget's centre.
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        QCOMPARE(m_starter.calls.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(m_starter.calls[0].first), program);
        // Opened by the Tableur command: the program starts without the file.
        QVERIFY(m_starter.calls[0].second.empty());
        QTRY_VERIFY(!m_launcher->isVisible());
    }

    void fermerAndTheTitleBarCloseTheLauncher() {
        velmora::Presentation& view = m_window->controller().view();
        m_window->menuAction(key::mnutableur)->trigger();
        QTRY_VERIFY(m_launcher->isVisible());
        m_launcher->action(key::mnufermer)->trigger();
        QTRY_VERIFY(!m_launcher->isVisible());
        // Closing by "&Fermer" also clears the launcher's visible flag in the model, not only the
        // widget.
        QVERIFY(!view[velmora::kLauncherWindow].visible);

        m_window->menuAction(key::mnutableur)->trigger();
        QTRY_VERIFY(m_launcher->isVisible());
        // close() takes the title-bar path; the model is updated the same way, and Tableur must
        // still show the window afterwards.
        m_launcher->close();
        QVERIFY(!view[velmora::kLauncherWindow].visible);
        m_window->menuAction(key::mnutableur)->trigger();
        QTRY_VERIFY(m_launcher->isVisible());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    LauncherWindow* m_launcher = nullptr;
    RecordingStarter m_starter;
};

QTEST_MAIN(LauncherWindowTest)
#include "launcher_window_test.moc"
