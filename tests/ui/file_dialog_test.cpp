// The file dialogs the program asks for through QtUserPort: where they open, what they propose,
// and the extension that follows the file type chosen in them.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "ui/qt_user_port.h"

using velmora::FileDialogRequest;
using velmora::FileDialogResult;
using velmora::ui::QtUserPort;

namespace {

// Runs `inspect` on the dialog once it is shown and waits for its answer.
std::optional<FileDialogResult> withDialog(const FileDialogRequest& request, bool save,
                                           const std::function<void(QFileDialog&)>& inspect) {
    QtUserPort port;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTest::qFail("no file dialog shown", __FILE__, __LINE__);
            return;
        }
        inspect(*dialog);
        // A check that failed half-way leaves the dialog open: close it, so the test ends.
        if (dialog->isVisible()) dialog->reject();
    });
    return save ? port.saveFile(request) : port.openFile(request);
}

QString typedName(QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QFileInfo(files.front()).fileName();
}

const char* const kSaveFilter =
    "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra";

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void filterExtensionsNameOneExtensionPerType() {
        QCOMPARE(velmora::ui::filterExtensions(kSaveFilter), (QStringList{"dat", "tra"}));
        QCOMPARE(velmora::ui::filterExtensions("Images (*.bmp;*.gif)|*.bmp;*.gif|Tous (*.*)|*.*"),
                 (QStringList{"bmp", ""}));
    }

    // Save opens in the folder asked for, with the proposed name; choosing the data files' type
    // turns "s3.tra" into "s3.dat", and the answer is that file with the type's index.
    void saveDialogOpensInTheFolderAndTheNameFollowsTheType() {
        QTemporaryDir dir;
        FileDialogRequest request;
        request.filter = kSaveFilter;
        request.filterIndex = 2;
        request.defaultExtension = ".tra";
        request.proposedName = "s3.tra";
        request.directory = dir.path().toStdString();
        QString shownFolder;
        QString proposed;
        QString afterTypeChange;
        QString suffix;
        const auto result = withDialog(request, true, [&](QFileDialog& dialog) {
            shownFolder = dialog.directory().absolutePath();
            proposed = typedName(dialog);
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(types != nullptr);
            QCOMPARE(types->currentIndex(), 1);
            QTest::keyClick(types, Qt::Key_Up);  // the user picks "Fichiers données"
            afterTypeChange = typedName(dialog);
            suffix = dialog.defaultSuffix();
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(proposed, QString("s3.tra"));
        QCOMPARE(afterTypeChange, QString("s3.dat"));
        QCOMPARE(suffix, QString("dat"));
        QVERIFY(result.has_value());
        QCOMPARE(QString::fromStdString(result->path), dir.filePath("s3.dat"));
        QCOMPARE(result->filterIndex, 1);
    }

    // A name typed without an extension takes the one of the type chosen in the dialog, not the
    // one the program asked for first.
    void aNameWithoutExtensionTakesTheChosenTypes() {
        QTemporaryDir dir;
        FileDialogRequest request;
        request.filter = kSaveFilter;
        request.filterIndex = 2;
        request.defaultExtension = ".tra";
        request.proposedName = "s3";
        request.directory = dir.path().toStdString();
        const auto result = withDialog(request, true, [&](QFileDialog& dialog) {
            QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Up);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        QVERIFY(result.has_value());
        QCOMPARE(QString::fromStdString(result->path), dir.filePath("s3.dat"));
        QCOMPARE(result->filterIndex, 1);
    }

    // Open opens in the folder asked for too.
    void openDialogOpensInTheFolder() {
        QTemporaryDir dir;
        FileDialogRequest request;
        request.filter = kSaveFilter;
        request.directory = dir.path().toStdString();
        QString shownFolder;
        const auto result = withDialog(request, false, [&](QFileDialog& dialog) {
            shownFolder = dialog.directory().absolutePath();
            dialog.reject();
        });
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QVERIFY(!result.has_value());
    }
};

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
